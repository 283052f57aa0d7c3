#include "corvane/core/context/qm_run_action_throttle_queue.h"

#include <utility>

#include "corvane/core/log/qm_logger.h"
#include "corvane/core/time/qm_time_utils.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger =
      QMLogger::GetLogger<QMRunActionThrottleQueue>()->WithPrefixTag("CorVane");
  return s_logger;
}

}  // namespace

void QMRunActionThrottleQueue::Enqueue(Action action) { actionQueue.Enqueue(std::move(action)); }

void QMRunActionThrottleQueue::Clear() { CollectionExtensions::Clear(actionQueue); }

void QMRunActionThrottleQueue::ExecuteTimeAtMost(int64_t throttleRunningTimeMs) {
  const int64_t start = QMTimeUtils::CurrentUnixMs();
  Action action;
  while (actionQueue.TryDequeue(action)) {
    try {
      if (action) std::exchange(action, nullptr)();
    } catch (const std::exception& error) {
      Logger()->Error(error);
      continue;
    }
    if (QMTimeUtils::CurrentUnixMs() - start > throttleRunningTimeMs) break;
  }
}

}  // namespace QuenMoor::CorVane::Core

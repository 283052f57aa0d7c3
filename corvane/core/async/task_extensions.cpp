#include "corvane/core/async/task_extensions.h"

#include "corvane/core/log/qm_logger.h"
#include "platform/base/tasks/threads.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger("Task")->WithPrefixTag("CorVane");
  return s_logger;
}

void LogEnd(const base::AnyTask& task) {
  const base::TaskStatus status = task.Status();
  if (status == base::TaskStatus::Cancelled) {
    Logger()->Log(QMLogLevel::DEBUG, {}, task.Failure());
  } else if (status == base::TaskStatus::Failed) {
    Logger()->Log(QMLogLevel::ERROR, {}, task.Failure());
  }
}

}  // namespace

void TaskExtensions::CaptureErrors(const base::AnyTask& task) {
  const bool onMain = base::IsMainThread();
  task.OnDone([task, onMain] {
    if (task.Status() == base::TaskStatus::Succeeded) return;
    try {
      if (onMain && !base::IsMainThread()) {
        base::PostToMain([task] { LogEnd(task); });
      } else {
        LogEnd(task);
      }
    } catch (...) {  // NOLINT(bugprone-empty-catch)
      // A failing log output must not break whoever ended the task.
    }
  });
}

void TaskExtensions::WrapErrors(const base::AnyTask& task) { task.LogFailure(); }

engine::Routine TaskExtensions::AsIEnumerator(base::AnyTask task) {
  while (!task.IsDone()) co_await engine::NextFrame();
  task.ThrowIfFailed();
}

}  // namespace QuenMoor::CorVane::Core

/*
 * Measures how promptly the main thread runs posted jobs, from a detector thread of its own.
 * StartWatchDog launches Detect, which posts a job that sets a flag and checks that flag between
 * sleeps. The sleeps wait on _wake, so StopWatchDog can clear _isRunning, wake the detector and
 * join it without waiting out the interval.
 */
#include "corvane/core/network/qm_thread_monitor.h"

#include <chrono>

#include "corvane/core/log/qm_logger.h"
#include "platform/base/system/global.h"
#include "platform/base/tasks/threads.h"
#include "platform/engine/scene/scene_object.h"

namespace QuenMoor::CorVane::Core {
namespace {

const std::shared_ptr<IQMLogger>& Logger() {
  static const auto s_logger = QMLogger::GetLogger<QMThreadMonitor>()->WithPrefixTag("CorVane");
  return s_logger;
}

struct MonitorSlot {
  base::Ref<QMThreadMonitor> instance;  // main thread only
};

}  // namespace

base::Ref<QMThreadMonitor> QMThreadMonitor::Instance() {
  MonitorSlot& slot = base::Global<MonitorSlot>();
  if (!slot.instance) {
    const auto holder = engine::SceneObject::Create("QMThreadMonitorHolder");
    holder->KeepAcrossScenes();
    slot.instance = holder->AddComponent<QMThreadMonitor>();
  }
  return slot.instance;
}

QMThreadMonitor::~QMThreadMonitor() { StopWatchDog(); }

void QMThreadMonitor::StartWatchDog() {
  std::lock_guard lock(_lock);
  // A detector that has not been stopped is still joinable, so a second start does nothing.
  if (_detector.joinable()) return;
  _isRunning = true;
  _detector = std::thread([this] { Detect(); });
}

void QMThreadMonitor::StopWatchDog() {
  std::thread detector;
  {
    std::lock_guard lock(_lock);
    _isRunning = false;
    // Moved out under the lock but joined outside it: Sleep needs the same lock to return, so
    // joining while holding it would deadlock.
    detector = std::move(_detector);
  }
  _wake.notify_all();
  if (detector.joinable()) detector.join();
}

bool QMThreadMonitor::Sleep(int milliseconds) {
  std::unique_lock lock(_lock);
  // The predicate filters out spurious wake-ups and also catches a stop made before the wait
  // began.
  return !_wake.wait_for(lock, std::chrono::milliseconds(milliseconds),
                         [this] { return !_isRunning; });
}

void QMThreadMonitor::Detect() {
  Logger()->Info("Thread detector started");
  try {
    while (_isRunning) {
      if (!_isAppFocused) {
        if (!Sleep(1000)) break;
        continue;
      }
      // Shared with the job, which may run long after the detector has moved on to another round.
      const auto ran = std::make_shared<std::atomic<bool>>(false);
      base::PostToMain([ran] { *ran = true; });
      bool stopped = false;
      // With the main thread blocked throughout, this logs at 500, 1000 and 1500 ms, then pauses
      // 5000 ms before posting a new job.
      for (int waited = 500; waited <= 1500 && !*ran; waited += 500) {
        if (!Sleep(500)) {
          stopped = true;
          break;
        }
        if (!*ran) {
          Logger()->Debug("main thread has not run a job for " + std::to_string(waited) +
                          " ms: the job is waiting");
        }
      }
      if (stopped) break;
      if (!*ran && !Sleep(5000)) break;
    }
  } catch (const std::exception& error) {
    Logger()->Warn(error);
  }
  Logger()->Info("Thread detector stopped");
}

}  // namespace QuenMoor::CorVane::Core

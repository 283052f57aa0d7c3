// A watchdog of the main thread: while the application has the focus, a detector thread posts an
// empty job to the main thread and logs how long it waits for it to run. Nothing starts it unless
// asked to.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/base/types/ref.h"
#include "platform/engine/scene/behaviour.h"

namespace QuenMoor::CorVane::Core {

class QMThreadMonitor : public engine::Behaviour {
 public:
  // Made once, on a hidden object kept across scenes. Main thread.
  static base::Ref<QMThreadMonitor> Instance();

  ~QMThreadMonitor() override;

  void StartWatchDog();
  // Ends the detector promptly, also in the middle of a sleep.
  void StopWatchDog();

  bool isRunning() const { return _isRunning; }
  bool isAppFocused() const { return _isAppFocused; }

 protected:
  void OnFocus(bool focused) override { _isAppFocused = focused; }
  void OnQuit() override { StopWatchDog(); }
  void OnDestroy() override { StopWatchDog(); }

 private:
  void Detect();
  // False when stopped meanwhile.
  bool Sleep(int milliseconds);

  std::mutex _lock;
  std::condition_variable _wake;
  std::thread _detector;
  std::atomic<bool> _isRunning = false;
  std::atomic<bool> _isAppFocused = true;
};

}  // namespace QuenMoor::CorVane::Core

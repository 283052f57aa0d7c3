// A promise that counts the time of the "nb_timer" ticks, fires a callback every interval and
// settles after a number of firings. The timer module owns the live ones.
#pragma once

#include "kq/core/gid.h"
#include "kq/core/util.h"
#include "kq/promise/promise.h"
#include "kq/promise/runnable.h"
#include "platform/base/types/value.h"

namespace kq {

class Timer : public Promise<>, public IRunnable {
 public:
  // onOnce(elapsed ms since the last firing, firings so far); onComplete().
  Timer(double interval, int count, double rate, base::Function onOnce, base::Function onComplete);

  // Advances by `time` ms of real time, firing what is owed.
  void Update(double time);

  bool IsFinished() const { return Count > 0 && counted >= Count; }
  bool IsPaused() const override { return _paused; }
  bool IsStopped() const override { return _stopped; }
  Timer& Pause() override;
  Timer& Resume() override;
  // Only the first call acts: rejects the promise without a reason.
  Timer& Stop(bool trigger = false) override;

  const double Interval;  // ms; 0 or less fires on every tick
  const int Count;        // 0 or less never finishes
  double Rate;
  base::Function OnOnce;
  base::Function OnComplete;

 private:
  friend class MTimer;

  int counted = 0;
  double time = 0;
  double lastTime = 0;
  bool _paused = false;
  bool _stopped = false;
};

namespace Util {

// Each returns the new timer, or null when no timer module answers.
std::shared_ptr<Timer> Delay(double time, const base::Function& handler = nullptr);
std::shared_ptr<Timer> Later(const base::Function& handler = nullptr);
std::shared_ptr<Timer> Loop(const base::Function& onOnce, double interval = 0, int count = 0,
                            const base::Function& onComplete = nullptr);

}  // namespace Util
}  // namespace kq

// The steps that drive no member: loops, callbacks, waits and changes of the tween's own speed.
#pragma once

#include <cstdint>

#include "kq/tween/tween_step_base.h"
#include "platform/base/types/value.h"

namespace kq {

// Stands after its body and jumps back to the body's first step until it has run `Count` passes.
class TweenLoopStep final : public TweenStepBase {
 public:
  void Update(double time, double& remain, int& stepDelta) override;

  int Count = 0;     // passes of the body; 0 or less is endless
  int PreCount = 0;  // body steps to jump back over
  int counted = 0;

 private:
  // Where the last jump back was made, which tells whether the pass since then used any time.
  uint64_t _jumpUpdate = 0;
  double _jumpTime = -1;
};

class TweenCallbackStep final : public TweenStepBase {
 public:
  void Update(double time, double& remain, int& stepDelta) override;
  void Clear() override { Handler = nullptr; }

  base::Function Handler;  // not called once the tween is stopped
};

// Holds the program for `Count` updates, taking all of their time.
class TweenFrameStep final : public TweenStepBase {
 public:
  void Update(double time, double& remain, int& stepDelta) override;

  int Count = 1;  // 0 or less waits for ever
  int counted = 0;
};

// Changes the tween's rate, from its next update on.
class TweenRateStep final : public TweenStepBase {
 public:
  void Update(double time, double& remain, int& stepDelta) override;

  bool IsTo = true;  // sets the rate, or adds to it
  double Rate = 1;
};

class TweenSleepStep final : public TweenStepBase {
 public:
  void Update(double time, double& remain, int& stepDelta) override;

  double Duration = 0;  // ms
  double time = 0;
};

}  // namespace kq

// A promise that runs a small program of steps over the members of its targets, driven by the
// "nb_timer" ticks: timed moves, instant sets, waits, callbacks, changes of its own speed, loops
// and groups that run side by side or one after another. It is resolved when the program has run to
// its end; stopping rejects it. The tween module owns the live ones.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "kq/promise/promise.h"
#include "kq/promise/runnable.h"
#include "kq/tween/tween_properties.h"
#include "kq/tween/tween_step_base.h"

namespace kq {

class TweenGroup;
class TweenLoopStep;

class Tween final : public Promise<>, public IRunnable {
 public:
  explicit Tween(std::vector<base::Value> targets = {});
  ~Tween() override;

  // Building. Each call adds a step, or structure, and returns the tween so that calls chain.
  // `To` moves members to the values, `By` by them; a list of numbers is a Bezier curve from the
  // member's value through the points to the last one.
  Tween& To(TweenProperties properties, double duration, bool playback = false,
            EaseHandler ease = nullptr, base::Function onPlayback = nullptr);
  Tween& To(TweenBezierProperties properties, double duration, bool playback = false,
            EaseHandler ease = nullptr, base::Function onPlayback = nullptr);
  Tween& To(TweenMixProperties properties, double duration, bool playback = false,
            EaseHandler ease = nullptr, base::Function onPlayback = nullptr);
  Tween& By(TweenProperties properties, double duration, bool playback = false,
            EaseHandler ease = nullptr, base::Function onPlayback = nullptr);
  Tween& By(TweenBezierProperties properties, double duration, bool playback = false,
            EaseHandler ease = nullptr, base::Function onPlayback = nullptr);
  Tween& By(TweenMixProperties properties, double duration, bool playback = false,
            EaseHandler ease = nullptr, base::Function onPlayback = nullptr);
  Tween& SetTo(TweenProperties properties);
  Tween& SetBy(TweenProperties properties);
  Tween& RateTo(double rate);
  Tween& RateBy(double rate);
  Tween& Sleep(double time);
  Tween& Frame(int count = 1);
  Tween& Callback(base::Function handler);
  // onUpdate(value) at every update, from `from` to `to` over `duration` ms.
  Tween& Value(base::Function onUpdate, double from, double to, double duration,
               bool playback = false, EaseHandler ease = nullptr,
               base::Function onPlayback = nullptr);
  // Runs when the tween finishes, or is stopped with trigger.
  Tween& Finally(base::Function handler);
  Tween& BeginLoop(int count = 0);
  Tween& EndLoop();
  Tween& BeginConcurrent();
  Tween& EndConcurrent();
  Tween& BeginSequence();
  Tween& EndSequence();
  Tween& AddStep(std::unique_ptr<TweenStepBase> step);

  // Runs as many steps as `time` ms (times Rate) allow. Also while paused. Inline, since a tick
  // makes it for every tween.
  Tween& Update(double time = 0) {
    if (IsFinished()) return *this;
    ++_updates;
    double remain = time * Rate;
    do {
      // Held by pointer: a callback may add steps, which moves the list, never the steps.
      if (_currentIndex != StepIndex) {
        _current = Steps[StepIndex].get();
        _currentIndex = StepIndex;
      }
      int stepDelta = 0;
      _current->Run(remain, remain, stepDelta);
      if (IsHalted() || stepDelta == 0) break;
      StepIndex = StepIndex + stepDelta < 0 ? 0 : StepIndex + stepDelta;
    } while (remain > 0 && !IsFinished());
    return *this;
  }

  bool IsFinished() const { return StepIndex >= static_cast<int>(Steps.size()); }
  bool IsPaused() const override { return _paused; }
  bool IsStopped() const override { return _stopped; }
  Tween& Pause() override;
  Tween& Resume() override;
  Tween& Stop(bool trigger = false) override { return Stop(trigger, false); }
  // Only the first stop acts. `toEnd` first runs the program on for a day of tween time, writing
  // members and values but calling no callback, so that it stands where its end leaves it.
  Tween& Stop(bool trigger, bool toEnd);

  // Stopped and not running to its end: every loop over steps ends the update at once.
  bool IsHalted() const { return _stopped && !_toEnd; }
  // Counts the updates, so that a loop can tell whether a pass used any time.
  uint64_t UpdateSerial() const { return _updates; }
  // Ask the processor for the tween, its current step and what that step reads, ahead of an
  // update: a tick over many tweens would otherwise wait on memory for each. The hot fields lie
  // past the bases. The step kept may be one that the tween has passed, which costs a wasted
  // fetch, never a fault: a prefetch does not fault.
  void PrefetchSelf() const { __builtin_prefetch(&Rate); }
  void PrefetchStep() const {
    if (!_current) return;  // a tween that has passed its last step
    __builtin_prefetch(_current->HotFields());
  }
  void PrefetchStepData() const {
    if (!_current || !_current->hotData) return;  // a step that reads nothing, such as a callback
    __builtin_prefetch(_current->hotData);
    __builtin_prefetch(static_cast<const char*>(_current->hotData) + 64);
  }
  // Lets go of every callback, ease and target once the module has let the tween go, so that no
  // cycle through a script keeps it.
  void Clear();

  // What every tick reads lies in one cache line, from here to the end of Steps.
  alignas(64) double Rate = 1;
  int StepIndex = 0;

 private:
  // The step at StepIndex, kept so that an update need not look it up in the list.
  int _currentIndex = -1;
  TweenStepBase* _current = nullptr;
  uint64_t _updates = 0;
  bool _paused = false;
  bool _stopped = false;
  bool _toEnd = false;

 public:
  std::vector<std::unique_ptr<TweenStepBase>> Steps;
  std::vector<base::Value> Targets;
  std::vector<base::Function> OnCompletes;

 private:
  template <class Properties>
  Tween& AddTimed(bool isTo, Properties properties, double duration, bool playback,
                  EaseHandler ease, base::Function onPlayback);
  Tween& BeginGroup(std::unique_ptr<TweenGroup> group);
  void EndGroup(const char* groupMessage, const char* loopMessage);

  std::vector<std::unique_ptr<TweenLoopStep>> loops;  // opened and not yet closed
  int curNest = 0;
  std::vector<TweenGroup*> groups;  // opened and not yet closed
};

namespace Util {

// A new tween over the targets, from the tween module; null when no module answers.
std::shared_ptr<kq::Tween> Tween(std::vector<base::Value> targets);
template <class... Ts>
  requires(sizeof...(Ts) != 1 || !(std::is_same_v<Ts, std::vector<base::Value>> && ...))
std::shared_ptr<kq::Tween> Tween(const Ts&... targets) {
  return Tween(std::vector<base::Value>{base::Value(targets)...});
}

// The point at `percent` of a one-dimensional Bezier curve over the values; 0 when there are none.
double Bezier(double percent, std::span<const double> values);

}  // namespace Util
}  // namespace kq

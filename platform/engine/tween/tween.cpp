/*
 * Keeps a tween's clock and turns its movement into shown values and callbacks. A frame's step
 * enters through `AdvanceFully`, which uses up the delay first, while `Rewind`, `Goto` and
 * `Complete` jump. All of them end in `Move`, which clamps the time, finds the loop, has the
 * subclass show it, raises what was passed and calls `Finish` at the end. A callback or a lost
 * target can kill the tween midway, so `_killed` is read again after such steps.
 */
#include "platform/engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "platform/base/system/log.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/tween/tweens.h"

namespace engine {
namespace {

// Indexed by `Slot`, so the order must match that enum, as must the size of `Cold::callbacks`.
constexpr const char* kSlotNames[] = {"start",  "play",          "pause",    "rewind",
                                      "update", "step complete", "complete", "kill"};

// Loops a single pass of an update shows at most, besides the last: more would only repeat them.
constexpr int kShownLoops = 2;

}  // namespace

// The settings are copied now; changing them later leaves this tween as it is.
Tween::Tween()
    : _createdFrame(Time::FrameNumber()),
      _ease(Tweens::Settings().ease),
      _loopType(Tweens::Settings().loopType),
      _playing(Tweens::Settings().autoPlay),
      _autoKill(Tweens::Settings().autoKill) {}

// Once this exists, the tween no longer takes the inline paths of `Advance` and `Eased`, so it is
// made only when something has to be stored.
struct Tween::Cold {
  EaseShape shape;
  std::function<float(float)> customEase;
  Callback callbacks[8];
};

// Defined here because destroying `_cold` needs the complete type.
Tween::~Tween() = default;

// Reads `_cold` unchecked; call it only when that exists, as `Eased` does.
float Tween::EasedWithShape(float position) const {
  return Evaluate(_ease, position, _duration, _cold->shape,
                  _cold->customEase ? &_cold->customEase : nullptr);
}

Tween::Cold& Tween::Rare() {
  if (!_cold) _cold = std::make_unique<Cold>();
  return *_cold;
}

// The shared empty callback lets this return a reference even when nothing was ever stored.
const Tween::Callback& Tween::Get(Slot slot) const {
  static const Callback kNone;
  return _cold ? _cold->callbacks[static_cast<int>(slot)] : kNone;
}

Tween& Tween::SetDelay(float seconds) {
  // An infinite delay would never run out, so a value that is not finite counts as none.
  if (Accepts() && !_started) _delay = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (!Accepts() || _started) return *this;
  _loops = loops < 0 ? -1 : std::max(loops, 1);
  _loopType = type;
  return *this;
}

Tween& Tween::SetEase(::engine::Ease ease) {
  // `Unset` is resolved at the time of the call, not when the tween runs.
  if (Accepts()) _ease = ease == Ease::Unset ? Tweens::Settings().ease : ease;
  return *this;
}

Tween& Tween::SetEase(::engine::Ease ease, float overshootOrAmplitude, float period) {
  if (!Accepts()) return *this;
  SetEase(ease);
  // The final true marks the overshoot as given, so that `Evaluate` uses it instead of the
  // family's default.
  Rare().shape = {overshootOrAmplitude, std::max(period, 0.f), true};
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (!Accepts()) return *this;
  _ease = Ease::InternalCustom;
  Rare().customEase = std::move(curve);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (Accepts()) _autoKill = autoKill;
  return *this;
}

Tween& Tween::SetSpeed(float factor) {
  // A factor of 0 or less freezes the time without pausing the tween.
  if (Accepts()) _speed = std::isfinite(factor) ? std::max(factor, 0.f) : 1.f;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (Accepts()) _unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(Ref<Object> target) {
  if (!Accepts()) return *this;
  _target = std::move(target);
  // Remembers that there was a target, so that `TargetGone` can tell a lost one from none at all.
  _hasTarget = static_cast<bool>(_target);
  return *this;
}

Tween& Tween::On(Slot slot, Callback callback) {
  // Tests `_killed` rather than `Accepts`, so a tween inside a sequence still takes callbacks.
  // Clearing a slot when nothing is stored allocates nothing.
  if (!_killed && (callback || _cold))
    Rare().callbacks[static_cast<int>(slot)] = std::move(callback);
  return *this;
}

void Tween::Raise(Slot slot) {
  if (!_cold) return;
  const Callback& stored = _cold->callbacks[static_cast<int>(slot)];
  if (!stored) return;
  // A copy, so that the callback may replace itself or kill the tween while it runs.
  const Callback callback = stored;
  try {
    callback();
  } catch (const std::exception& error) {
    Log::Warning(std::string("A tween's ") + kSlotNames[static_cast<int>(slot)] +
                 " callback failed: " + error.what());
  }
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return _duration;
  // Zero length is handled apart, as infinity would be wrong for a tween that ends at once.
  if (_loops < 0) return _duration > 0 ? std::numeric_limits<float>::infinity() : 0;
  return _duration * static_cast<float>(_loops);
}

float Tween::Elapsed(bool includeLoops) const {
  if (includeLoops) return static_cast<float>(_time);
  // At the end the subtraction would give 0: three loops of 2 seconds are 6 - 3 * 2.
  if (_complete) return _duration;
  return static_cast<float>(_time - _completedLoops * static_cast<double>(_duration));
}

void Tween::Play() {
  if (!Accepts() || _playing || _complete) return;
  _playing = true;
  _playRaised = false;
  // While the delay still runs, Play is left for `AdvanceFully` to raise once it is over.
  if (_elapsedDelay >= _delay) {
    _playRaised = true;
    Raise(Slot::Play);
  }
}

void Tween::Pause() {
  if (!Accepts() || !_playing) return;
  _playing = false;
  Raise(Slot::Pause);
}

void Tween::TogglePause() {
  if (_playing) {
    Pause();
  } else {
    Play();
  }
}

void Tween::Rewind(bool includeDelay) {
  if (!Accepts()) return;
  // Taken before the state is reset; a tween that never moved raises no Rewind.
  const bool moved = _started || _elapsedDelay > 0;
  _playing = false;
  if (_started) Move(0, false, false);
  if (_killed) return;
  _complete = false;
  _completedLoops = 0;
  _time = 0;
  if (includeDelay) _elapsedDelay = 0;
  if (moved) Raise(Slot::Rewind);
}

void Tween::Restart(bool includeDelay, float changeDelayTo) {
  if (!Accepts()) return;
  if (changeDelayTo >= 0) _delay = changeDelayTo;
  // Has to come before `Play`, which ignores a complete tween. Without `includeDelay` the delay
  // already waited still counts: 1 second waited against a new delay of 3 leaves 2.
  Rewind(includeDelay);
  Play();
}

void Tween::Complete(bool withCallbacks) {
  if (!Accepts() || _complete) return;
  _elapsedDelay = _delay;
  // An endless tween ends with the loop it is in.
  if (_loops < 0) _loops = _duration > 0 ? static_cast<int>(_time / _duration) + 1 : 1;
  // The loop count is finite by now, so `Move` clamps infinity to the end. With 2-second loops and
  // a time of 5, an endless tween became one of 3 loops and stops at 6.
  Move(std::numeric_limits<double>::infinity(), withCallbacks, false);
}

void Tween::Kill(bool complete) {
  if (!Accepts()) return;
  if (complete) Complete();
  // Completing may already have killed it through auto-kill; going on would raise Kill twice.
  if (_killed) return;
  // Set before the callback, so that a nested `Kill` returns at once.
  _killed = true;
  _playing = false;
  OnKilled();
  Raise(Slot::Kill);
}

void Tween::Drop() {
  // Tests only `_killed`, so a tween driven by a sequence can be dropped too.
  if (_killed) return;
  _killed = true;
  _playing = false;
  OnKilled();
}

void Tween::Goto(float position, bool andPlay) {
  if (!Accepts()) return;
  _elapsedDelay = _delay;
  // `Play` would refuse a tween still marked complete. Past the end the mark stays, so Complete is
  // not raised again.
  if (_complete && position < Duration()) _complete = false;
  Move(std::max(position, 0.f), false, false);
  if (_killed) return;
  if (andPlay) {
    Play();
  } else {
    Pause();
  }
}

void Tween::AdvanceFully(float seconds) {
  if (_killed || !_playing || _nested) return;
  if (TargetGone()) return Drop();
  double step = static_cast<double>(seconds) * _speed;
  if (_elapsedDelay < _delay) {
    _elapsedDelay += static_cast<float>(step);
    if (_elapsedDelay < _delay) return;
    // What is left of the step after the delay goes into the motion: 0.4 waited of 0.5 and a step
    // of 0.25 leave 0.15.
    step = _elapsedDelay - _delay;
    _elapsedDelay = _delay;
  }
  if (!_playRaised) {
    _playRaised = true;
    Raise(Slot::Play);
    // The callback may have paused or killed the tween.
    if (_killed || !_playing) return;
  }
  Move(_time + step, true, true);
}

void Tween::Warn(const std::exception& error) {
  Log::Warning(std::string("A tween failed to read or write its value: ") + error.what());
}

void Tween::Move(double to, bool callbacks, bool asUpdate) {
  if (!_started) {
    // Set first, so that a failing `Startup` is not run again on the next move.
    _started = true;
    if (!Guarded([this] { Startup(); })) return;
    Raise(Slot::Start);
    if (_killed) return;
  }
  // An endless tween of zero length counts as a single loop, and so completes at once.
  const bool endless = _loops < 0 && _duration > 0;
  const int loops = endless ? 0 : std::max(_loops, 1);
  const double loop = _duration;
  const double total = endless ? std::numeric_limits<double>::infinity() : loop * loops;
  to = std::clamp(to, 0.0, total);
  const bool atEnd = !endless && to >= total;
  // The loop it is in; `to` is never negative, so the cast rounds down.
  int index = atEnd ? loops - 1 : loop > 0 ? static_cast<int>(std::min(to / loop, 1e9)) : 0;
  // Rounding in the division could reach the loop count just before the end.
  if (!atEnd && loop > 0 && endless == false) index = std::min(index, loops - 1);
  // The end shows the last loop in full, not the start of another. With 3 loops of 2 seconds, time
  // 6 is loop 2 at position 2, while time 4 is loop 2 at position 0.
  const float position =
      atEnd ? static_cast<float>(loop) : static_cast<float>(std::max(to - index * loop, 0.0));
  const int completed = atEnd ? loops : index;
  const int before = _completedLoops;

  if (_showsEveryLoop) {
    // The ends of the loops passed, each as a whole: what is placed there must happen.
    const int first = std::max(before, completed - kShownLoops);
    // Passing 10 loops in one go shows only loops 8 and 9. At the very end the last loop is left
    // to the `Show` below.
    for (int passed = first; passed < completed && passed < index; ++passed) {
      if (!Guarded([&] { Show(static_cast<float>(loop), passed, callbacks); })) return;
    }
  }
  _time = to;
  if (!Guarded([&] { Show(position, index, callbacks); })) return;
  _completedLoops = completed;
  if (!atEnd) _complete = false;
  if (callbacks && asUpdate && _cold) Raise(Slot::Update);
  if (callbacks && _cold) {
    // Raised for every loop passed, with no cap as above; moving backwards raises none.
    for (int passed = before; passed < completed && !_killed; ++passed) {
      Raise(Slot::StepComplete);
    }
  }
  if (atEnd && !_complete && !_killed) Finish();
}

void Tween::Finish() {
  _complete = true;
  Raise(Slot::Complete);
  // A tween in a sequence is left alive and unstopped, since the sequence may move it again on
  // another loop.
  if (_killed || _nested) return;
  if (_autoKill) {
    Kill();
  } else {
    _playing = false;
  }
}

}  // namespace engine

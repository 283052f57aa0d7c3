// One animation of the tween engine: its timing (delay, loops, speed), its state, the callbacks
// it raises and the calls that control it. `Tweener` animates one value, `Sequence` runs others.
//
// The engine (`Tweens`) owns every live tween and advances the playing ones once a frame, in
// the frame's tween phase; whoever else holds one holds a handle that may outlive it. A killed
// tween ignores every setting and control call and only answers questions. A tween inside a
// sequence is driven by it: its own control calls are ignored.
//
// Callbacks are called directly. One that throws is logged as a warning and the tween goes on.
// A tween whose target is gone (its `Ref` tests false, or a getter or setter meets a destroyed
// object) is dropped without callbacks at its next update.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/types/ref.h"
#include "platform/engine/tween/ease.h"

namespace engine {

class Sequence;

enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

class Tween : public Object {
 public:
  using Callback = std::function<void()>;
  // The callback slots, one function each; setting one replaces what was there.
  enum class Slot : int { Start, Play, Pause, Rewind, Update, StepComplete, Complete, Kill };

  ~Tween() override;

  // Settings; each returns the tween, so that calls chain. Delay and loops are fixed once the
  // tween has started.
  Tween& SetDelay(float seconds);
  // -1 loops for ever; 0 plays once, as 1 does.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
  Tween& SetEase(std::function<float(float)> curve);  // `InternalCustom`: fraction to fraction
  Tween& SetAutoKill(bool autoKill = true);
  Tween& SetSpeed(float factor);  // its own time scale, multiplied into the frame's
  // Whether it runs on unscaled time, ignoring the game's time scale.
  Tween& SetUnscaled(bool unscaled = true);
  // The object it animates; the tween is dropped once the object is gone.
  Tween& SetTarget(Ref<Object> target);
  Tween& On(Slot slot, Callback callback);

  Tween& OnStart(Callback callback) { return On(Slot::Start, std::move(callback)); }
  Tween& OnPlay(Callback callback) { return On(Slot::Play, std::move(callback)); }
  Tween& OnPause(Callback callback) { return On(Slot::Pause, std::move(callback)); }
  Tween& OnRewind(Callback callback) { return On(Slot::Rewind, std::move(callback)); }
  Tween& OnUpdate(Callback callback) { return On(Slot::Update, std::move(callback)); }
  Tween& OnStepComplete(Callback callback) { return On(Slot::StepComplete, std::move(callback)); }
  Tween& OnComplete(Callback callback) { return On(Slot::Complete, std::move(callback)); }
  Tween& OnKill(Callback callback) { return On(Slot::Kill, std::move(callback)); }
  const Callback& Get(Slot slot) const;

  // Control.
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start values, paused; with `includeDelay` the delay runs again on the next play.
  void Rewind(bool includeDelay = true);
  // Rewinds and plays. A `changeDelayTo` of 0 or more replaces the delay first.
  void Restart(bool includeDelay = true, float changeDelayTo = -1);
  // To the end at once, raising Complete; an endless tween ends with its current loop.
  // `withCallbacks` decides whether the callbacks placed in a sequence fire on the way.
  void Complete(bool withCallbacks = false);
  void Kill(bool complete = false);
  // To a time in seconds past the delay, loops counted; plays afterwards with `andPlay`.
  void Goto(float position, bool andPlay = false);

  // State.
  bool IsActive() const { return !_killed; }
  bool IsPlaying() const { return _playing && !_killed; }
  bool IsComplete() const { return _complete; }
  bool HasStarted() const { return _started; }
  bool IsSequenced() const { return _nested; }
  // One loop, or all of them (infinity when endless); the delay is not counted.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const { return _completedLoops; }
  int Loops() const { return _loops; }
  LoopType GetLoopType() const { return _loopType; }
  float Delay() const { return _delay; }
  float Speed() const { return _speed; }
  Ease GetEase() const { return _ease; }
  const Ref<Object>& Target() const { return _target; }

  // The engine's step: `seconds` of the frame, before this tween's own speed. Inline for what
  // most frames of most tweens are: playing inside their only loop, with nothing to raise.
  [[gnu::always_inline]] void Advance(float seconds) {
    const double to = _time + static_cast<double>(seconds) * _speed;
    if (_playing && _started && _loops == 1 && to < _duration && !_cold && !_killed && !_nested &&
        !_showsEveryLoop && !TargetGone() && _elapsedDelay >= _delay) {
      _time = to;
      Guarded([&] { Show(static_cast<float>(to), 0, true); });
      return;
    }
    AdvanceFully(seconds);
  }

 protected:
  Tween();

  // Reads the start values; called once, when the tween first moves.
  virtual void Startup() {}
  // Shows the state at `position` (0 to one loop's duration) of loop `loop` (from 0).
  // `callbacks` is false for the silent moves of Rewind and of a Complete without callbacks.
  virtual void Show(float position, int loop, bool callbacks) = 0;
  virtual void OnKilled() {}

  // The eased fraction of a loop at `position`.
  [[gnu::always_inline]] float Eased(float position) const {
    if (!_cold && _duration > 0) {
      // A product, not a quotient, for the curves that most tweens use; exact at the end.
      const double t = position >= _duration ? 1.0 : position * _perSecond;
      switch (_ease) {
        case Ease::Linear:
          return static_cast<float>(t);
        case Ease::Unset:
        case Ease::OutQuad:
          return static_cast<float>(base::ease::QuadraticOut(t, 0, 1, 1));
        case Ease::InQuad:
          return static_cast<float>(base::ease::QuadraticIn(t, 0, 1, 1));
        case Ease::InOutQuad:
          return static_cast<float>(base::ease::QuadraticInOut(t, 0, 1, 1));
        default:
          break;
      }
    }
    return _cold ? EasedWithShape(position) : Evaluate(_ease, position, _duration);
  }
  void SetDuration(float seconds) {
    _duration = seconds;
    _perSecond = seconds > 0 ? 1.0 / seconds : 0;
  }
  float EasedWithShape(float position) const;
  void Raise(Slot slot);
  // Drops the tween: a target is gone. No callback runs.
  void Drop();
  bool Accepts() const { return !_killed && !_nested; }
  // Runs a step that reads or writes the value. A destroyed target drops the tween; another
  // error is a warning. False when the tween is no longer live.
  template <class Step>
  [[gnu::always_inline]] bool Guarded(Step&& step) {
    try {
      step();
      return true;
    } catch (const NullError&) {
      Drop();
    } catch (const std::exception& error) {
      Warn(error);
    }
    return !_killed;
  }

  // What a frame reads of every tween, together at the start, so that a frame of many tweens
  // touches as few cache lines as it can.
  double _time = 0;       // past the delay, loops included
  double _perSecond = 0;  // 1 / _duration
  float _duration = 0;    // one loop
  float _delay = 0, _elapsedDelay = 0, _speed = 1;
  int _loops = 1;
  int _completedLoops = 0;
  int _createdFrame;
  ::engine::Ease _ease;
  LoopType _loopType;
  bool _playing, _autoKill, _unscaled = false, _hasTarget = false;
  bool _started = false, _complete = false, _killed = false, _playRaised = false;
  bool _nested = false;  // a sequence drives it
  // Whether an update, in which loops restart, must show the end of each one it passes: true for
  // sequences, whose children and callbacks depend on the path, not only on where it ends.
  bool _showsEveryLoop = false;
  Ref<Object> _target;
  // What few tweens have: callbacks and ease shapes, made on first use.
  struct Cold;
  std::unique_ptr<Cold> _cold;

 private:
  friend class Sequence;
  friend class Tweens;

  void AdvanceFully(float seconds);
  // Sets the time, loops included, and raises what passing there raises.
  void Move(double to, bool callbacks, bool asUpdate);
  // At the end of the last loop: complete, then killed or stopped as auto-kill says.
  void Finish();
  static void Warn(const std::exception& error);
  bool TargetGone() const { return _hasTarget && !_target; }

  Cold& Rare();
};

}  // namespace engine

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

enum class LoopType : int { Restart, Yoyo, Incremental };

class Tween : public Object {
 public:
  using Callback = std::function<void()>;
  // The callback slots, one function each; setting one replaces what was there.
  enum class Slot : int { Start, Play, Pause, Rewind, Update, StepComplete, Complete, Kill };

  ~Tween() override;

  // Settings; each returns the tween, so that calls chain.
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
  const Callback& Get(Slot slot) const { return _callbacks[static_cast<int>(slot)]; }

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
  bool Unscaled() const { return _unscaled; }
  bool AutoKill() const { return _autoKill; }
  Ease GetEase() const { return _ease; }
  const Ref<Object>& Target() const { return _target; }

  // The engine's step: `seconds` of the frame, before this tween's own speed.
  void Advance(float seconds);

 protected:
  Tween();

  // Reads the start values; called once, when the tween first moves.
  virtual void Startup() {}
  // Shows the state at `position` (0 to one loop's duration) of loop `loop` (from 0).
  // `callbacks` is false for the silent moves of Rewind and of a Complete without callbacks.
  virtual void Show(float position, int loop, bool callbacks) = 0;
  virtual void OnKilled() {}
  // Whether an update, in which loops restart, must show the end of each one it passes: true for
  // sequences, whose children and callbacks depend on the path, not only on where it ends.
  virtual bool ShowsEveryLoop() const { return false; }

  // The eased fraction of a loop at `position`.
  float Eased(float position) const {
    return Evaluate(_ease, position, _duration, _shape, _customEase ? &_customEase : nullptr);
  }
  void Raise(Slot slot);
  // Drops the tween: a target is gone. No callback runs.
  void Drop();
  bool Accepts() const { return !_killed && !_nested; }
  // Runs a step that reads or writes the value. A destroyed target drops the tween; another
  // error is a warning. False when the tween is no longer live.
  template <class Step>
  bool Guarded(Step&& step) {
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

  float _duration = 0;  // one loop

 private:
  friend class Sequence;
  friend class Tweens;

  // Sets the time, loops included, and raises what passing there raises.
  void Move(double to, bool callbacks, bool asUpdate);
  // At the end of the last loop: complete, then killed or stopped as auto-kill says.
  void Finish();
  static void Warn(const std::exception& error);
  bool TargetGone() const { return _hasTarget && !_target; }

  ::engine::Ease _ease;
  EaseShape _shape;
  std::function<float(float)> _customEase;
  LoopType _loopType;
  int _loops = 1;
  float _delay = 0, _elapsedDelay = 0, _speed = 1;
  double _time = 0;  // past the delay, loops included
  int _completedLoops = 0;
  bool _playing, _autoKill, _unscaled = false, _hasTarget = false;
  bool _started = false, _complete = false, _killed = false, _playRaised = false;
  bool _nested = false;  // a sequence drives it
  int _createdFrame;
  Ref<Object> _target;
  Callback _callbacks[8];
};

}  // namespace engine

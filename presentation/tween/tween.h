// The scripts' handles on the engine's tweens: each wraps one engine tween or sequence, and every
// setting or control call returns the handle so that calls chain. A handle owns nothing: the
// engine keeps a tween until it is killed (by default when it completes), and a handle on a
// killed tween acts on a dead one, which ignores calls. Several handles may wrap one tween.
//
// The Lua functions given to the callbacks live in the engine tween's callback slots and are
// called directly; the engine turns an error raised there into a warning.
#pragma once

#include "platform/base/types/value.h"
#include "platform/engine/tween/tweens.h"

namespace Framework {

class Tween : public base::Object {
 public:
  explicit Tween(std::shared_ptr<engine::Tween> tween);

  const std::shared_ptr<engine::Tween>& GetTween() const { return _tween; }
  float TimeScale() const { return _tween->Speed(); }
  void SetTimeScale(float factor) { _tween->SetSpeed(factor); }
  bool IsComplete() const { return _tween->IsComplete(); }
  bool IsPlaying() const { return _tween->IsPlaying(); }
  float Duration(bool includeLoops) const { return _tween->Duration(includeLoops); }
  int CompletedLoops() const { return _tween->CompletedLoops(); }

  // Each replaces the callback of its kind; none clears it.
  Tween& On(engine::Tween::Slot slot, const base::Function& function);
  // Runs the completion callback set before this call, if any, then the function.
  Tween& AddOnComplete(const base::Function& function);

  Tween& SetDelay(float seconds);
  Tween& Complete(bool withCallbacks = false);
  Tween& Rewind();
  Tween& Restart();
  // `loopType`: 0 Restart, 1 Yoyo, 2 Incremental; -1 loops for ever.
  Tween& SetLoops(int loops, int loopType = 0);
  Tween& Kill(bool complete = false);
  Tween& Play();
  Tween& Pause();
  Tween& SetEase(int ease);  // the engine's ease kinds, 0 the default
  Tween& SetAutoKill(bool autoKill = true);

 protected:
  std::shared_ptr<engine::Tween> _tween;
};

class Tweener : public Tween {
 public:
  explicit Tweener(std::shared_ptr<engine::Tweener> tweener);

  // None when the wrapped tween is no tweener.
  std::shared_ptr<engine::Tweener> GetTweener() const;
  // The target jumps to the end value and animates back to the value it had.
  Tweener& From();
};

class Sequence : public Tween {
 public:
  Sequence();  // a new empty sequence of the engine
  explicit Sequence(std::shared_ptr<engine::Sequence> sequence);

  std::shared_ptr<engine::Sequence> GetSequence() const;
  Sequence& Append(const Tween& tween);
  Sequence& AppendCallback(const base::Function& function);
  Sequence& AppendInterval(float seconds);
  Sequence& Insert(float atPosition, const Tween& tween);
  Sequence& InsertCallback(float atPosition, const base::Function& function);

 private:
  engine::Sequence& Wrapped() const;
};

}  // namespace Framework

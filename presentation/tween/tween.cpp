/*
 * Forwards the scripts' chained calls to the wrapped engine tween and hands back the same handle.
 * Lua functions pass through one adapter on their way into the engine, and numeric loop and ease
 * kinds are checked before they become engine enums. A handle's only state is its pointer to the
 * engine tween, so two handles on one tween see each other's changes.
 */
#include "presentation/tween/tween.h"

#include <string>

namespace Framework {
namespace {

// An engine callback that calls the Lua function with no arguments; none for no function.
engine::Tween::Callback Calling(const base::Function& function) {
  // An empty callback, not a lambda around none, is what lets On clear a slot and lets
  // AddOnComplete see that nothing was set earlier.
  if (!function) return nullptr;
  // The function is captured by value because the callback outlives the caller's reference.
  return [function] { function(); };
}

}  // namespace

Tween::Tween(std::shared_ptr<engine::Tween> tween) : _tween(std::move(tween)) {
  // Checks the member, since the parameter has been moved from; the other methods dereference
  // _tween without a test of their own.
  base::Require(_tween);
}

Tween& Tween::On(engine::Tween::Slot slot, const base::Function& function) {
  _tween->On(slot, Calling(function));
  return *this;
}

Tween& Tween::AddOnComplete(const base::Function& function) {
  using Slot = engine::Tween::Slot;
  // The old callback must be read before On replaces it. Setting A and then adding B and C runs A,
  // B, C, as each call wraps the chain so far; a later On for Complete drops the whole chain.
  engine::Tween::Callback earlier = _tween->Get(Slot::Complete);
  _tween->On(Slot::Complete, [earlier = std::move(earlier), function] {
    if (earlier) earlier();
    if (function) function();
  });
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  _tween->SetDelay(seconds);
  return *this;
}

Tween& Tween::Complete(bool withCallbacks) {
  _tween->Complete(withCallbacks);
  return *this;
}

Tween& Tween::Rewind() {
  _tween->Rewind(true);
  return *this;
}

Tween& Tween::Restart() {
  _tween->Restart(true);
  return *this;
}

Tween& Tween::SetLoops(int loops, int loopType) {
  // Checked before the cast, so a kind such as 3 throws and leaves the tween's loops as they were.
  if (loopType < 0 || loopType > 2) {
    throw base::ArgumentError("loop kind " + std::to_string(loopType) + " is not 0, 1 or 2");
  }
  _tween->SetLoops(loops, static_cast<engine::LoopType>(loopType));
  return *this;
}

Tween& Tween::Kill(bool complete) {
  _tween->Kill(complete);
  return *this;
}

Tween& Tween::Play() {
  _tween->Play();
  return *this;
}

Tween& Tween::Pause() {
  _tween->Pause();
  return *this;
}

Tween& Tween::SetEase(int ease) {
  if (!engine::IsEase(ease)) {
    throw base::ArgumentError("ease kind " + std::to_string(ease) + " is not one of 0 to 37");
  }
  _tween->SetEase(static_cast<engine::Ease>(ease));
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  _tween->SetAutoKill(autoKill);
  return *this;
}

Tweener::Tweener(std::shared_ptr<engine::Tweener> tweener) : Tween(std::move(tweener)) {}

std::shared_ptr<engine::Tweener> Tweener::GetTweener() const {
  return std::dynamic_pointer_cast<engine::Tweener>(_tween);
}

Tweener& Tweener::From() {
  if (auto tweener = GetTweener()) tweener->From();
  return *this;
}

Sequence::Sequence() : Tween(engine::Tweens::NewSequence()) {}

Sequence::Sequence(std::shared_ptr<engine::Sequence> sequence) : Tween(std::move(sequence)) {}

std::shared_ptr<engine::Sequence> Sequence::GetSequence() const {
  return std::dynamic_pointer_cast<engine::Sequence>(_tween);
}

// The unchecked cast relies on both constructors passing in an engine sequence, and the
// dereference on the base constructor's null check.
engine::Sequence& Sequence::Wrapped() const { return static_cast<engine::Sequence&>(*_tween); }

Sequence& Sequence::Append(const Tween& tween) {
  Wrapped().Append(tween.GetTween());
  return *this;
}

Sequence& Sequence::AppendCallback(const base::Function& function) {
  Wrapped().AppendCallback(Calling(function));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Wrapped().AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
  Wrapped().Insert(atPosition, tween.GetTween());
  return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, const base::Function& function) {
  Wrapped().InsertCallback(atPosition, Calling(function));
  return *this;
}

}  // namespace Framework

/*
 * Registers the tween handles and the tween factory with the script type registry, under the names
 * that scripts use. Handle methods that return a C++ reference are wrapped in lambdas that turn it
 * into a shared pointer to the same handle, so that calls chain in scripts too. Plain getters and
 * most factory functions are bound directly by pointer. DescribeTweens is the way in and runs the
 * separate descriptions in order, handles before the factory that returns them.
 */
#include "platform/base/types/registry.h"
#include "presentation/tween/tween_factory.h"

namespace Framework {

namespace {

using Slot = engine::Tween::Slot;

// Turns the reference returned by a chaining call into a shared pointer to that same object, not
// to a copy. T is the static type of the reference, so a call declared on Tween yields a Tween
// pointer even when the handle is a Tweener or a Sequence.
template <class T>
std::shared_ptr<T> Same(T& self) {
  return base::Shared(&self);
}

// Describes the base handle first, then the two classes that name it as their base. The braced
// values after some methods are their default arguments; they have to be given here because
// neither a member pointer nor a lambda carries the defaults of the C++ declaration. SetLoops(3)
// from a script thus passes type 0, which is Restart. When a default changes in the header, change
// it here as well.
void DescribeHandles(base::Registry& types) {
  using T = Tween;
  auto tween = types.Class<Tween>("Framework.Tween");
  tween.Constructor<std::shared_ptr<engine::Tween>>()
      .Names("tween")
      .Method("GetTween", &T::GetTween)
      .Property("timeScale", &T::TimeScale, &T::SetTimeScale)
      .Method("IsComplete", &T::IsComplete)
      .Method("IsPlaying", &T::IsPlaying)
      .Method("Duration", &T::Duration, {true})
      .Names("includeLoops")
      .Method("CompletedLoops", &T::CompletedLoops)
      .Method("AddOnComplete",
              [](T& self, const base::Function& f) { return Same(self.AddOnComplete(f)); })
      .Names("handler: fun()")
      .Doc("Runs after the completion handler already set")
      .Method("SetDelay", [](T& self, float seconds) { return Same(self.SetDelay(seconds)); })
      .Names("seconds")
      .Method("Complete", [](T& self, bool callbacks) { return Same(self.Complete(callbacks)); },
              {false})
      .Names("callbacks")
      .Method("Rewind", [](T& self) { return Same(self.Rewind()); })
      .Method("Restart", [](T& self) { return Same(self.Restart()); })
      .Method("SetLoops",
              [](T& self, int loops, int type) { return Same(self.SetLoops(loops, type)); }, {0})
      .Names("loops, type")
      .Doc("loops -1 is endless; type is an Engine.LoopType as a number")
      .Method("Kill", [](T& self, bool complete) { return Same(self.Kill(complete)); }, {false})
      .Names("complete")
      .Method("Play", [](T& self) { return Same(self.Play()); })
      .Method("Pause", [](T& self) { return Same(self.Pause()); })
      .Method("SetEase", [](T& self, int ease) { return Same(self.SetEase(ease)); })
      .Names("ease")
      .Method("SetAutoKill",
              [](T& self, bool autoKill) { return Same(self.SetAutoKill(autoKill)); }, {true})
      .Names("autoKill");
  // One row per callback slot, pairing the script method's name with the engine slot. A new slot
  // needs just a new row, as the loop below gives them the same signature and behaviour.
  const std::pair<const char*, Slot> slots[] = {{"OnUpdate", Slot::Update},
                                                {"OnComplete", Slot::Complete},
                                                {"OnStepComplete", Slot::StepComplete},
                                                {"OnStart", Slot::Start},
                                                {"OnKill", Slot::Kill},
                                                {"OnPause", Slot::Pause},
                                                {"OnPlay", Slot::Play},
                                                {"OnRewind", Slot::Rewind}};
  for (const auto& [name, slot] : slots) {
    // The slot is captured by value because the table is local and gone by the time a script calls
    // the method. These methods replace the slot's callback, so OnComplete discards handlers
    // chained with AddOnComplete, while the reverse order keeps both.
    tween.Method(name, [slot](T& self, const base::Function& f) { return Same(self.On(slot, f)); })
        .Names("handler: fun()");
  }

  // From is wrapped here with a Tweener reference, so the chain goes on with the derived type.
  types.Class<Tweener, Tween>("Framework.Tweener")
      .Constructor<std::shared_ptr<engine::Tweener>>()
      .Names("tweener")
      .Property("tweener", &Tweener::GetTweener)
      .Method("From", [](Tweener& self) { return Same(self.From()); });

  using S = Sequence;
  // The constructor without arguments makes a new engine sequence, while the other wraps one that
  // exists already. Append and Insert take any Tween handle, so a Sequence can be nested in
  // another.
  types.Class<Sequence, Tween>("Framework.Sequence")
      .Constructor<>()
      .Constructor<std::shared_ptr<engine::Sequence>>()
      .Names("sequence")
      .Property("sequence", &S::GetSequence)
      .Method("Append", [](S& self, const Tween& t) { return Same(self.Append(t)); })
      .Names("tween")
      .Method("AppendCallback",
              [](S& self, const base::Function& f) { return Same(self.AppendCallback(f)); })
      .Names("handler: fun()")
      .Method("AppendInterval", [](S& self, float s) { return Same(self.AppendInterval(s)); })
      .Names("seconds")
      .Method("Insert", [](S& self, float at, const Tween& t) { return Same(self.Insert(at, t)); })
      .Names("atPosition, tween")
      .Method("InsertCallback",
              [](S& self, float at, const base::Function& f) {
                return Same(self.InsertCallback(at, f));
              })
      .Names("atPosition, handler: fun()")
      .Doc("At atPosition seconds");
}

// Binds the factory's static functions. The strings in Names follow the order of the C++
// parameters, and nothing in the compiler ties the two together, so a reordered parameter must be
// changed in both places.
void DescribeFactory(base::Registry& types) {
  using F = TweenFactory;
  using O = engine::SceneObject&;
  // DORotate is bound through two lambdas because a plain pointer to an overloaded function would
  // be ambiguous. The overloads differ in their number of arguments, five or six, with the mode
  // placed before the duration. The snapping flags are registered without a default.
  types.Class<TweenFactory>("Framework.TweenFactory")
      .Doc("Durations and positions in time are in seconds")
      .Constructor<>()
      .Static("NoneTo", &F::NoneTo)
      .Names("duration")
      .Static("ValueTo", &F::ValueTo)
      .Names("setter: fun(value: number), start, endValue, duration")
      .Doc("Drives a value from start to endValue over duration seconds, handing each to setter")
      .Static("EasedValue", &F::EasedValue)
      .Names("from, to, normalizedTime, ease")
      .Static("DOMove", &F::DOMove)
      .Names("object, x, y, z, duration")
      .Static("DOLocalMove", &F::DOLocalMove)
      .Names("object, x, y, z, duration")
      .Static("DOAnchorPos", &F::DOAnchorPos)
      .Names("object, x, y, duration")
      .Static("DOAnchorPos3D", &F::DOAnchorPos3D)
      .Names("object, x, y, z, duration")
      .Static("DOAnchorPosX", &F::DOAnchorPosX)
      .Names("object, x, duration")
      .Static("DOAnchorPosY", &F::DOAnchorPosY)
      .Names("object, y, duration")
      .Static("DOSizeDelta", &F::DOSizeDelta)
      .Names("object, x, y, z, duration")
      .Static("DOSizeDeltaX", &F::DOSizeDeltaX)
      .Names("object, width, duration")
      .Static("DOSizeDeltaY", &F::DOSizeDeltaY)
      .Names("object, height, duration")
      .Static("DOText", &F::DOText)
      .Names("object, text, duration")
      .Static("DOScale", &F::DOScale)
      .Names("object, x, y, z, duration")
      .Static("DOScaleX", &F::DOScaleX)
      .Names("object, x, duration")
      .Static("DOScaleY", &F::DOScaleY)
      .Names("object, y, duration")
      .Static("DORotate", [](O o, float x, float y, float z,
                             float duration) { return F::DORotate(o, x, y, z, duration); })
      .Names("object, x, y, z, duration")
      .Static("DORotate", [](O o, float x, float y, float z, int mode,
                             float duration) { return F::DORotate(o, x, y, z, mode, duration); })
      .Names("object, x, y, z, mode, duration")
      .Static("DOFade", &F::DOFade)
      .Names("object, alpha, duration")
      .Static("DOCanvasGroupFade", &F::DOCanvasGroupFade)
      .Names("object, alpha, duration")
      .Static("DOMaterialFade", &F::DOMaterialFade)
      .Names("object, property, alpha, duration")
      .Static("DOColor", &F::DOColor)
      .Names("object, r, g, b, a, duration")
      .Static("DOMaterialColor", &F::DOMaterialColor)
      .Names("object, property, r, g, b, a, duration")
      .Static("DOOffsetMin", &F::DOOffsetMin)
      .Names("object, x, y, duration")
      .Static("DOOffsetMax", &F::DOOffsetMax)
      .Names("object, x, y, duration")
      .Static("DOPreferredSize", &F::DOPreferredSize)
      .Names("object, x, y, duration, snapping")
      .Static("DONormalizedPos", &F::DONormalizedPos)
      .Names("object, x, y, duration, snapping")
      .Static("DOHorizontalNormalizedPos", &F::DOHorizontalNormalizedPos)
      .Names("object, x, duration, snapping")
      .Static("DOVerticalNormalizedPos", &F::DOVerticalNormalizedPos)
      .Names("object, y, duration, snapping")
      .Static("DOFillAmount", &F::DOFillAmount)
      .Names("object, amount, duration");
}

}  // namespace

// Declared outside the unnamed namespace, since inside it this would name a different function,
// local to this source. The signature must match the definition, or linking fails.
void DescribeTweeners(base::Registry& types);

void DescribeTweens(base::Registry& types) {
  DescribeHandles(types);
  DescribeFactory(types);
  DescribeTweeners(types);
}

}  // namespace Framework

#include "platform/base/types/registry.h"
#include "presentation/tween/tween_factory.h"

namespace Framework {

namespace {

using Slot = engine::Tween::Slot;

template <class T>
std::shared_ptr<T> Same(T& self) {
  return base::Shared(&self);
}

void DescribeHandles(base::Registry& types) {
  using T = Tween;
  auto tween = types.Class<Tween>("Framework.Tween");
  tween.Constructor<std::shared_ptr<engine::Tween>>()
      .Method("GetTween", &T::GetTween)
      .Property("timeScale", &T::TimeScale, &T::SetTimeScale)
      .Method("IsComplete", &T::IsComplete)
      .Method("IsPlaying", &T::IsPlaying)
      .Method("Duration", &T::Duration, {true})
      .Method("CompletedLoops", &T::CompletedLoops)
      .Method("AddOnComplete",
              [](T& self, const base::Function& f) { return Same(self.AddOnComplete(f)); })
      .Method("SetDelay", [](T& self, float seconds) { return Same(self.SetDelay(seconds)); })
      .Method("Complete", [](T& self, bool callbacks) { return Same(self.Complete(callbacks)); },
              {false})
      .Method("Rewind", [](T& self) { return Same(self.Rewind()); })
      .Method("Restart", [](T& self) { return Same(self.Restart()); })
      .Method("SetLoops",
              [](T& self, int loops, int type) { return Same(self.SetLoops(loops, type)); }, {0})
      .Method("Kill", [](T& self, bool complete) { return Same(self.Kill(complete)); }, {false})
      .Method("Play", [](T& self) { return Same(self.Play()); })
      .Method("Pause", [](T& self) { return Same(self.Pause()); })
      .Method("SetEase", [](T& self, int ease) { return Same(self.SetEase(ease)); })
      .Method("SetAutoKill",
              [](T& self, bool autoKill) { return Same(self.SetAutoKill(autoKill)); }, {true});
  const std::pair<const char*, Slot> slots[] = {{"OnUpdate", Slot::Update},
                                                {"OnComplete", Slot::Complete},
                                                {"OnStepComplete", Slot::StepComplete},
                                                {"OnStart", Slot::Start},
                                                {"OnKill", Slot::Kill},
                                                {"OnPause", Slot::Pause},
                                                {"OnPlay", Slot::Play},
                                                {"OnRewind", Slot::Rewind}};
  for (const auto& [name, slot] : slots) {
    tween.Method(name, [slot](T& self, const base::Function& f) { return Same(self.On(slot, f)); });
  }

  types.Class<Tweener, Tween>("Framework.Tweener")
      .Constructor<std::shared_ptr<engine::Tweener>>()
      .Property("tweener", &Tweener::GetTweener)
      .Method("From", [](Tweener& self) { return Same(self.From()); });

  using S = Sequence;
  types.Class<Sequence, Tween>("Framework.Sequence")
      .Constructor<>()
      .Constructor<std::shared_ptr<engine::Sequence>>()
      .Property("sequence", &S::GetSequence)
      .Method("Append", [](S& self, const Tween& t) { return Same(self.Append(t)); })
      .Method("AppendCallback",
              [](S& self, const base::Function& f) { return Same(self.AppendCallback(f)); })
      .Method("AppendInterval", [](S& self, float s) { return Same(self.AppendInterval(s)); })
      .Method("Insert", [](S& self, float at, const Tween& t) { return Same(self.Insert(at, t)); })
      .Method("InsertCallback", [](S& self, float at, const base::Function& f) {
        return Same(self.InsertCallback(at, f));
      });
}

void DescribeFactory(base::Registry& types) {
  using F = TweenFactory;
  using O = engine::SceneObject&;
  types.Class<TweenFactory>("Framework.TweenFactory")
      .Constructor<>()
      .Static("NoneTo", &F::NoneTo)
      .Static("ValueTo", &F::ValueTo)
      .Static("EasedValue", &F::EasedValue)
      .Static("DOMove", &F::DOMove)
      .Static("DOLocalMove", &F::DOLocalMove)
      .Static("DOAnchorPos", &F::DOAnchorPos)
      .Static("DOAnchorPos3D", &F::DOAnchorPos3D)
      .Static("DOAnchorPosX", &F::DOAnchorPosX)
      .Static("DOAnchorPosY", &F::DOAnchorPosY)
      .Static("DOSizeDelta", &F::DOSizeDelta)
      .Static("DOSizeDeltaX", &F::DOSizeDeltaX)
      .Static("DOSizeDeltaY", &F::DOSizeDeltaY)
      .Static("DOText", &F::DOText)
      .Static("DOScale", &F::DOScale)
      .Static("DOScaleX", &F::DOScaleX)
      .Static("DOScaleY", &F::DOScaleY)
      .Static("DORotate", [](O o, float x, float y, float z,
                             float duration) { return F::DORotate(o, x, y, z, duration); })
      .Static("DORotate", [](O o, float x, float y, float z, int mode,
                             float duration) { return F::DORotate(o, x, y, z, mode, duration); })
      .Static("DOFade", &F::DOFade)
      .Static("DOCanvasGroupFade", &F::DOCanvasGroupFade)
      .Static("DOMaterialFade", &F::DOMaterialFade)
      .Static("DOColor", &F::DOColor)
      .Static("DOMaterialColor", &F::DOMaterialColor)
      .Static("DOOffsetMin", &F::DOOffsetMin)
      .Static("DOOffsetMax", &F::DOOffsetMax)
      .Static("DOPreferredSize", &F::DOPreferredSize)
      .Static("DONormalizedPos", &F::DONormalizedPos)
      .Static("DOHorizontalNormalizedPos", &F::DOHorizontalNormalizedPos)
      .Static("DOVerticalNormalizedPos", &F::DOVerticalNormalizedPos)
      .Static("DOFillAmount", &F::DOFillAmount);
}

}  // namespace

void DescribeTweeners(base::Registry& types);

void DescribeTweens(base::Registry& types) {
  DescribeHandles(types);
  DescribeFactory(types);
  DescribeTweeners(types);
}

}  // namespace Framework

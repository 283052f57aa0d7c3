// The tween engine: makes tweens, owns the live ones and advances them once a frame, in the
// frame loop's tween phase (after the update and the routines, before the late update). A tween
// made during a frame first moves in the next one.
//
//   auto tween = Tweens::To<Vector3>([t = Ref(&transform)] { return t->LocalPosition(); },
//                                    [t = Ref(&transform)](Vector3 v) { t->SetLocalPosition(v); },
//                                    {0, 100, 0}, 0.5f);
//   tween->SetTarget(Ref<Object>(&transform)).SetEase(Ease::OutBack).OnComplete(done);
//
// Main thread only. Every tween starts from the engine's defaults.
#pragma once

#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/tweener.h"

namespace engine {

class Material;

// What every new tween starts with.
struct TweenDefaults {
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  bool autoKill = true;  // killed once complete
  bool autoPlay = true;  // playing once made
};

class Tweens {
 public:
  using Defaults = TweenDefaults;

  // Hooks the engine into the frame loop with these defaults. Making a tween does it too.
  static void Initialize(const Defaults& defaults = {});
  static Defaults& Settings();

  template <class T>
  static std::shared_ptr<ValueTweener<T>> To(typename ValueTweener<T>::Getter getter,
                                             typename ValueTweener<T>::Setter setter, T end,
                                             float duration) {
    return Adopt(
        std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration));
  }
  static std::shared_ptr<RotationTweener> ToRotation(RotationTweener::Getter getter,
                                                     RotationTweener::Setter setter,
                                                     Vector3 endAngles, float duration,
                                                     RotateMode mode = RotateMode::Fast);
  static std::shared_ptr<TextTweener> ToText(TextTweener::Getter getter, TextTweener::Setter setter,
                                             std::string end, float duration, bool richText = true);
  // The colour `property` of a material (its main colour "_Color" by default), targeting it.
  static std::shared_ptr<ValueTweener<Color>> ToMaterialColor(
      const std::shared_ptr<Material>& material, Color end, float duration,
      const std::string& property = "_Color");
  // Only the alpha of that colour.
  static std::shared_ptr<ValueTweener<float>> ToMaterialAlpha(
      const std::shared_ptr<Material>& material, float end, float duration,
      const std::string& property = "_Color");
  static std::shared_ptr<Sequence> NewSequence();

  // Kills every live tween, or those whose target is `target`; returns how many.
  static int KillAll(bool complete = false);
  static int Kill(const Object& target, bool complete = false);
  // The live tweens that no sequence drives.
  static int Count();

  // One step of every live tween: the frame's scaled and unscaled seconds. The frame loop calls it.
  static void Update(float seconds, float unscaledSeconds);

 private:
  template <class T>
  static std::shared_ptr<T> Adopt(std::shared_ptr<T> tween) {
    Add(tween);
    return tween;
  }
  static void Add(std::shared_ptr<Tween> tween);
};

}  // namespace engine

// The scripts' way to make tweens: a timer, a value that calls back into Lua, an eased value,
// and shortcuts that animate a property of a scene object's component. Each shortcut takes the
// component from the object and raises an error when the object has none (the canvas group
// fade alone adds its group); each returns a new handle on a new engine tween, which targets
// the component, so that it is dropped once the component is gone.
#pragma once

#include "platform/engine/scene/scene_object.h"
#include "presentation/tween/tween.h"

namespace Framework {

class TweenFactory : public base::Object {
 public:
  using Object = engine::SceneObject;
  using TweenerHandle = std::shared_ptr<Tweener>;

  // Serves nothing: everything is static.
  TweenFactory() = default;

  // A float from 0 to 1 whose setter does nothing: a timer for callbacks.
  static TweenerHandle NoneTo(float duration);
  // A 64-bit float from `start` to `end`, each value handed to `setter`, which may be none.
  static TweenerHandle ValueTo(const base::Function& setter, double start, double end,
                               float duration);
  // from + (to - from) x ease(normalizedTime), without a tween.
  static float EasedValue(float from, float to, float normalizedTime, int ease);

  static TweenerHandle DOMove(Object& object, float x, float y, float z, float duration);
  static TweenerHandle DOLocalMove(Object& object, float x, float y, float z, float duration);
  static TweenerHandle DOAnchorPos(Object& object, float x, float y, float duration);
  static TweenerHandle DOAnchorPos3D(Object& object, float x, float y, float z, float duration);
  static TweenerHandle DOAnchorPosX(Object& object, float x, float duration);
  static TweenerHandle DOAnchorPosY(Object& object, float y, float duration);
  static TweenerHandle DOSizeDelta(Object& object, float x, float y, float z, float duration);
  // The other side keeps the size it has now.
  static TweenerHandle DOSizeDeltaX(Object& object, float width, float duration);
  static TweenerHandle DOSizeDeltaY(Object& object, float height, float duration);
  static TweenerHandle DOText(Object& object, const std::string& text, float duration);
  static TweenerHandle DOScale(Object& object, float x, float y, float z, float duration);
  static TweenerHandle DOScaleX(Object& object, float x, float duration);
  static TweenerHandle DOScaleY(Object& object, float y, float duration);
  static TweenerHandle DORotate(Object& object, float x, float y, float z, float duration);
  static TweenerHandle DORotate(Object& object, float x, float y, float z, int rotateMode,
                                float duration);
  static TweenerHandle DOFade(Object& object, float alpha, float duration);
  static TweenerHandle DOCanvasGroupFade(Object& object, float alpha, float duration);
  static TweenerHandle DOColor(Object& object, float r, float g, float b, float a, float duration);
  // Every shared material of the renderer at once, side by side in one sequence.
  static std::shared_ptr<Sequence> DOMaterialFade(Object& object, const std::string& property,
                                                  float alpha, float duration);
  static std::shared_ptr<Sequence> DOMaterialColor(Object& object, const std::string& property,
                                                   float r, float g, float b, float a,
                                                   float duration);
  static TweenerHandle DOOffsetMin(Object& object, float x, float y, float duration);
  static TweenerHandle DOOffsetMax(Object& object, float x, float y, float duration);
  static TweenerHandle DOPreferredSize(Object& object, float x, float y, float duration,
                                       bool snapping);
  static TweenerHandle DONormalizedPos(Object& object, float x, float y, float duration,
                                       bool snapping);
  static TweenerHandle DOHorizontalNormalizedPos(Object& object, float x, float duration,
                                                 bool snapping);
  static TweenerHandle DOVerticalNormalizedPos(Object& object, float y, float duration,
                                               bool snapping);
  static TweenerHandle DOFillAmount(Object& object, float amount, float duration);
};

}  // namespace Framework

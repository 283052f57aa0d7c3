/*
 * Builds engine tweens from getter and setter lambdas and wraps them in script handles. Most
 * shortcuts find a component through Need or NeedRect, then pass it to Animate with the pair that
 * reads and writes one property. Text, rotation and materials use engine calls of their own, so
 * the text and rotation shortcuts set the tween's target themselves. The lambdas outlive the call
 * that makes them and therefore capture by value. Failed lookups and bad kinds throw before a
 * tween is made.
 */
#include "presentation/tween/tween_factory.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/engine/ui/text.h"
#include "runtime/host/game_object_extensions.h"

namespace Framework {

using base::Color;
using base::Ref;
using base::Vector2;
using base::Vector3;
using engine::RectTransform;
using engine::Transform;
using engine::Tweens;

namespace {

// Being noreturn, it lets Need and NeedRect dereference right after their checks. For an object
// called Icon the message reads: TweenFactory.DOFade: "Icon" has no Graphic.
[[noreturn]] void Missing(const engine::SceneObject& object, const char* operation,
                          const char* component) {
  throw base::Error(std::string("TweenFactory.") + operation + ": \"" + object.Name() +
                    "\" has no " + component);
}

// The operation and component names are passed as text purely for the error message; the lookup
// itself goes by C. Keep the text in step with the type when copying a call.
template <class C>
C& Need(const engine::SceneObject& object, const char* operation, const char* component) {
  Ref<C> found = object.GetComponent<C>();
  if (!found) Missing(object, operation, component);
  return *found;
}

RectTransform& NeedRect(const engine::SceneObject& object, const char* operation) {
  // The pointer form of the cast gives null for a plain Transform, which then becomes the script
  // error naming the operation; a reference cast would throw std::bad_cast instead.
  auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
  if (!rect) Missing(object, operation, "RectTransform");
  return *rect;
}

// A tween of a value of `component`, read with `get` and written with `set`, which targets it.
template <class V, class C, class Get, class Set>
std::shared_ptr<Tweener> Animate(C& component, Get get, Set set, V end, float duration,
                                 bool snapping = false) {
  // Both lambdas hold their own copy of this reference, along with copies of get and set. Callers
  // name V explicitly, since it cannot be deduced from a braced end value such as {x, y, z}.
  const Ref<C> target = &component;
  auto tween = Tweens::To<V>([target, get] { return get(*target); },
                             [target, set](V value) { set(*target, value); }, end, duration);
  // The lambdas dereference the component without a check, so they depend on the engine dropping
  // the tween once this target is gone. A tween built without Animate needs the same call.
  tween->SetTarget(Ref<base::Object>(&component));
  if (snapping) tween->SetSnapping();
  return std::make_shared<Tweener>(std::move(tween));
}

// The materials of the renderer, each tweened by `make`, side by side from time 0.
template <class Make>
std::shared_ptr<Sequence> EveryMaterial(const engine::SceneObject& object, const char* operation,
                                        Make make) {
  // Looked up before the sequence is created, so an object without a renderer throws and leaves no
  // empty sequence in the engine.
  auto& renderer = Need<engine::Renderer>(object, operation, "Renderer");
  auto sequence = std::make_shared<Sequence>();
  const auto wrapped = sequence->GetSequence();
  for (const auto& material : renderer.sharedMaterials) {
    // Empty material slots are skipped, and a renderer with no materials yields an empty sequence.
    // Position 0 for each tween makes them overlap: three materials over 2 seconds take 2 seconds,
    // not 6.
    if (material) wrapped->Insert(0, make(material));
  }
  return sequence;
}

}  // namespace

// The getter's constant 0 is the start value and 1 the end. No component is involved, so no target
// is set and the tween is not tied to the life of a scene object.
std::shared_ptr<Tweener> TweenFactory::NoneTo(float duration) {
  return std::make_shared<Tweener>(
      Tweens::To<float>([] { return 0.f; }, [](float) {}, 1, duration));
}

std::shared_ptr<Tweener> TweenFactory::ValueTo(const base::Function& setter, double start,
                                               double end, float duration) {
  // The running value lives on the heap, shared by getter and setter, because both are called
  // after this function has returned.
  auto current = std::make_shared<double>(start);
  return std::make_shared<Tweener>(Tweens::To<double>([current] { return *current; },
                                                      [current, setter](double value) {
                                                        *current = value;
                                                        // The value is stored before the script is called,
                                                        // so the getter already agrees with what the script
                                                        // is told. From 10 to 20 with a linear ease, the
                                                        // halfway step stores 15 and then calls setter(15).
                                                        if (setter) setter(value);
                                                      },
                                                      end, duration));
}

float TweenFactory::EasedValue(float from, float to, float normalizedTime, int ease) {
  if (!engine::IsEase(ease)) {
    throw base::ArgumentError("ease kind " + std::to_string(ease) + " is not one of 0 to 37");
  }
  // The time is already a fraction, hence the duration of 1. From 10 to 20, an ease result of 0.25
  // gives 10 + 10 x 0.25 = 12.5. The result is not clamped here, so an ease that goes beyond 1
  // also takes the value beyond `to`.
  return from + (to - from) * engine::Evaluate(static_cast<engine::Ease>(ease), normalizedTime, 1);
}

std::shared_ptr<Tweener> TweenFactory::DOMove(Object& object, float x, float y, float z,
                                              float duration) {
  // The transform comes as a reference straight from the object, so this shortcut has no
  // missing-component case.
  return Animate<Vector3>(
      object.GetTransform(), [](Transform& t) { return t.Position(); },
      [](Transform& t, Vector3 v) { t.SetPosition(v); }, {x, y, z}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOLocalMove(Object& object, float x, float y, float z,
                                                   float duration) {
  // Works on the local position where DOMove works on Position; the scale and rotation shortcuts
  // use local values too.
  return Animate<Vector3>(
      object.GetTransform(), [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, Vector3 v) { t.SetLocalPosition(v); }, {x, y, z}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOAnchorPos(Object& object, float x, float y,
                                                   float duration) {
  return Animate<Vector2>(
      NeedRect(object, "DOAnchorPos"), [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, {x, y}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOAnchorPos3D(Object& object, float x, float y, float z,
                                                     float duration) {
  return Animate<Vector3>(
      NeedRect(object, "DOAnchorPos3D"), [](RectTransform& r) { return r.AnchoredPosition3D(); },
      [](RectTransform& r, Vector3 v) { r.SetAnchoredPosition3D(v); }, {x, y, z}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOAnchorPosX(Object& object, float x, float duration) {
  // The setter reads the current y at each step and writes it back, so a DOAnchorPosY tween can
  // run on the same rect at the same time without either undoing the other.
  return Animate<float>(
      NeedRect(object, "DOAnchorPosX"), [](RectTransform& r) { return r.AnchoredPosition().x; },
      [](RectTransform& r, float v) { r.SetAnchoredPosition({v, r.AnchoredPosition().y}); }, x,
      duration);
}

std::shared_ptr<Tweener> TweenFactory::DOAnchorPosY(Object& object, float y, float duration) {
  return Animate<float>(
      NeedRect(object, "DOAnchorPosY"), [](RectTransform& r) { return r.AnchoredPosition().y; },
      [](RectTransform& r, float v) { r.SetAnchoredPosition({r.AnchoredPosition().x, v}); }, y,
      duration);
}

namespace {

// Shared by the three size shortcuts. It tweens both sides as one Vector2, so a step writes width
// and height together even when just one is meant to change.
std::shared_ptr<Tweener> SizeDelta(RectTransform& rect, Vector2 end, float duration) {
  return Animate<Vector2>(
      rect, [](RectTransform& r) { return r.SizeDelta(); },
      [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration);
}

}  // namespace

std::shared_ptr<Tweener> TweenFactory::DOSizeDelta(Object& object, float x, float y, float,
                                                   float duration) {
  // A size delta has two sides, so the unnamed third number does not enter the tween.
  return SizeDelta(NeedRect(object, "DOSizeDelta"), {x, y}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOSizeDeltaX(Object& object, float width, float duration) {
  RectTransform& rect = NeedRect(object, "DOSizeDeltaX");
  // The height is read once, at this call, and becomes part of the end value: a rect of 100 by 40
  // with width 200 heads for {200, 40}. A later change of height is therefore written over, unlike
  // the other axis in DOAnchorPosX.
  return SizeDelta(rect, {width, rect.SizeDelta().y}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOSizeDeltaY(Object& object, float height, float duration) {
  RectTransform& rect = NeedRect(object, "DOSizeDeltaY");
  // The mirror case: the width is fixed at this call, so a 100 by 40 rect with height 80 heads for
  // {100, 80}.
  return SizeDelta(rect, {rect.SizeDelta().x, height}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOText(Object& object, const std::string& text,
                                              float duration) {
  auto& component = Need<engine::Text>(object, "DOText", "Text");
  const Ref<engine::Text> target = &component;
  // Text has its own engine call instead of To, which is why this does not go through Animate and
  // repeats its target handling.
  auto tween = Tweens::ToText([target] { return target->GetText(); },
                              [target](const std::string& value) { target->SetText(value); }, text,
                              duration, true);
  tween->SetTarget(Ref<base::Object>(&component));
  return std::make_shared<Tweener>(std::move(tween));
}

std::shared_ptr<Tweener> TweenFactory::DOScale(Object& object, float x, float y, float z,
                                               float duration) {
  return Animate<Vector3>(
      object.GetTransform(), [](Transform& t) { return t.LocalScale(); },
      [](Transform& t, Vector3 v) { t.SetLocalScale(v); }, {x, y, z}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOScaleX(Object& object, float x, float duration) {
  return Animate<float>(
      object.GetTransform(), [](Transform& t) { return t.LocalScale().x; },
      [](Transform& t, float v) {
        // The whole scale is read again at each step and one axis replaced, so y and z keep
        // whatever other code or a DOScaleY tween has given them.
        Vector3 scale = t.LocalScale();
        scale.x = v;
        t.SetLocalScale(scale);
      },
      x, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOScaleY(Object& object, float y, float duration) {
  return Animate<float>(
      object.GetTransform(), [](Transform& t) { return t.LocalScale().y; },
      [](Transform& t, float v) {
        Vector3 scale = t.LocalScale();
        scale.y = v;
        t.SetLocalScale(scale);
      },
      y, duration);
}

std::shared_ptr<Tweener> TweenFactory::DORotate(Object& object, float x, float y, float z,
                                                float duration) {
  // Mode 0 is the default rotate mode, and it passes the range check of the longer overload.
  return DORotate(object, x, y, z, 0, duration);
}

std::shared_ptr<Tweener> TweenFactory::DORotate(Object& object, float x, float y, float z,
                                                int rotateMode, float duration) {
  // The check comes before the cast to the enum, so a mode such as 4 throws and no tween is
  // created.
  if (rotateMode < 0 || rotateMode > 3) {
    throw base::ArgumentError("rotate mode " + std::to_string(rotateMode) + " is not 0 to 3");
  }
  Transform& transform = object.GetTransform();
  const Ref<Transform> target = &transform;
  // The current rotation is read and written as a quaternion, but the end is given as three
  // numbers together with the mode. That mix does not fit Animate, which uses one type for both.
  auto tween = Tweens::ToRotation([target] { return target->LocalRotation(); },
                                  [target](base::Quaternion q) { target->SetLocalRotation(q); },
                                  {x, y, z}, duration, static_cast<engine::RotateMode>(rotateMode));
  tween->SetTarget(Ref<base::Object>(&transform));
  return std::make_shared<Tweener>(std::move(tween));
}

std::shared_ptr<Tweener> TweenFactory::DOFade(Object& object, float alpha, float duration) {
  return Animate<float>(
      Need<engine::Graphic>(object, "DOFade", "Graphic"),
      [](engine::Graphic& g) { return g.GetColor().a; },
      [](engine::Graphic& g, float a) {
        // Reads the colour afresh and replaces just the alpha, so red, green and blue may change
        // while the fade runs. DOColor writes the alpha too, so running both on one graphic makes
        // them compete for it.
        Color color = g.GetColor();
        color.a = a;
        g.SetColor(color);
      },
      alpha, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOCanvasGroupFade(Object& object, float alpha,
                                                         float duration) {
  // Adds the group when the object has none, so this shortcut does not go through Missing. Nothing
  // here removes the added group when the tween ends.
  Ref<engine::CanvasGroup> group =
      GameObjectExtensions::GetOrAddComponent<engine::CanvasGroup>(&object);
  return Animate<float>(
      *group, [](engine::CanvasGroup& g) { return g.Alpha(); },
      [](engine::CanvasGroup& g, float a) { g.SetAlpha(a); }, alpha, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOColor(Object& object, float r, float g, float b, float a,
                                               float duration) {
  // Tweens the four channels as one value, alpha included; pass the present alpha to leave it as
  // it is.
  return Animate<Color>(
      Need<engine::Graphic>(object, "DOColor", "Graphic"),
      [](engine::Graphic& graphic) { return graphic.GetColor(); },
      [](engine::Graphic& graphic, Color c) { graphic.SetColor(c); }, {r, g, b, a}, duration);
}

std::shared_ptr<Sequence> TweenFactory::DOMaterialFade(Object& object, const std::string& property,
                                                       float alpha, float duration) {
  // Capturing by reference works because EveryMaterial calls this lambda before it returns and
  // does not store it. The result is a Sequence handle, so From is not available on it.
  return EveryMaterial(object, "DOMaterialFade", [&](const auto& material) {
    return Tweens::ToMaterialAlpha(material, alpha, duration, property);
  });
}

std::shared_ptr<Sequence> TweenFactory::DOMaterialColor(Object& object, const std::string& property,
                                                        float r, float g, float b, float a,
                                                        float duration) {
  // The same scheme as DOMaterialFade, with the four channels tweened as one colour on the named
  // property.
  return EveryMaterial(object, "DOMaterialColor", [&](const auto& material) {
    return Tweens::ToMaterialColor(material, {r, g, b, a}, duration, property);
  });
}

std::shared_ptr<Tweener> TweenFactory::DOOffsetMin(Object& object, float x, float y,
                                                   float duration) {
  return Animate<Vector2>(
      NeedRect(object, "DOOffsetMin"), [](RectTransform& r) { return r.OffsetMin(); },
      [](RectTransform& r, Vector2 v) { r.SetOffsetMin(v); }, {x, y}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOOffsetMax(Object& object, float x, float y,
                                                   float duration) {
  return Animate<Vector2>(
      NeedRect(object, "DOOffsetMax"), [](RectTransform& r) { return r.OffsetMax(); },
      [](RectTransform& r, Vector2 v) { r.SetOffsetMax(v); }, {x, y}, duration);
}

std::shared_ptr<Tweener> TweenFactory::DOPreferredSize(Object& object, float x, float y,
                                                       float duration, bool snapping) {
  // The element has separate width and height accessors, so the getter joins them into one Vector2
  // and the setter splits it again. Both sides then share one duration, ease and snapping flag.
  return Animate<Vector2>(
      Need<engine::LayoutElement>(object, "DOPreferredSize", "LayoutElement"),
      [](engine::LayoutElement& e) { return Vector2{e.PreferredWidth(), e.PreferredHeight()}; },
      [](engine::LayoutElement& e, Vector2 v) {
        e.SetPreferredWidth(v.x);
        e.SetPreferredHeight(v.y);
      },
      {x, y}, duration, snapping);
}

std::shared_ptr<Tweener> TweenFactory::DONormalizedPos(Object& object, float x, float y,
                                                       float duration, bool snapping) {
  // Drives both scroll axes as one value. The two shortcuts below go through single-axis accessors
  // instead and do not pass the other axis at all.
  return Animate<Vector2>(
      Need<engine::ScrollRect>(object, "DONormalizedPos", "ScrollRect"),
      [](engine::ScrollRect& s) { return s.NormalizedPosition(); },
      [](engine::ScrollRect& s, Vector2 v) { s.SetNormalizedPosition(v); }, {x, y}, duration,
      snapping);
}

std::shared_ptr<Tweener> TweenFactory::DOHorizontalNormalizedPos(Object& object, float x,
                                                                 float duration, bool snapping) {
  return Animate<float>(
      Need<engine::ScrollRect>(object, "DOHorizontalNormalizedPos", "ScrollRect"),
      [](engine::ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
      [](engine::ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); }, x, duration,
      snapping);
}

std::shared_ptr<Tweener> TweenFactory::DOVerticalNormalizedPos(Object& object, float y,
                                                               float duration, bool snapping) {
  return Animate<float>(
      Need<engine::ScrollRect>(object, "DOVerticalNormalizedPos", "ScrollRect"),
      [](engine::ScrollRect& s) { return s.VerticalNormalizedPosition(); },
      [](engine::ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, y, duration,
      snapping);
}

std::shared_ptr<Tweener> TweenFactory::DOFillAmount(Object& object, float amount, float duration) {
  // The amount is handed on as given, with no range check here.
  return Animate<float>(
      Need<engine::Image>(object, "DOFillAmount", "Image"),
      [](engine::Image& i) { return i.GetFillAmount(); },
      [](engine::Image& i, float v) { i.SetFillAmount(v); }, amount, duration);
}

}  // namespace Framework

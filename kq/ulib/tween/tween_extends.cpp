#include "kq/ulib/tween/tween_extends.h"

#include <algorithm>
#include <map>

#include "kq/ulib/display/sprite3d.h"
#include "kq/ulib/tween/tween_bezier_info.h"
#include "platform/base/system/global.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {
namespace {

using Family = TweenExtends::Family;
using Holders = TweenExtends::Holders;
using engine::Component;
using engine::SceneObject;

constexpr Family kFamilies[] = {
    {"Move",
     {"MoveTo", "MoveBy", "MoveSetTo", "MoveSetBy"},
     {"position.x", "position.y", "position.z"},
     Holders::Transforms,
     3,
     "x, y, z"},
    {"LocalMove",
     {"LocalMoveTo", "LocalMoveBy", "LocalMoveSetTo", "LocalMoveSetBy"},
     {"localPosition.x", "localPosition.y", "localPosition.z"},
     Holders::Transforms,
     3,
     "x, y, z"},
    {"Scale",
     {"ScaleTo", "ScaleBy", "ScaleSetTo", "ScaleSetBy"},
     {"localScale.x", "localScale.y", "localScale.z"},
     Holders::Transforms,
     3,
     "scaleX, scaleY, scaleZ"},
    {"Rotate",
     {"RotateTo", "RotateBy", "RotateSetTo", "RotateSetBy"},
     {"eulerAngles.x", "eulerAngles.y", "eulerAngles.z"},
     Holders::Transforms,
     3,
     "x, y, z"},
    {"LocalRotate",
     {"LocalRotateTo", "LocalRotateBy", "LocalRotateSetTo", "LocalRotateSetBy"},
     {"localEulerAngles.x", "localEulerAngles.y", "localEulerAngles.z"},
     Holders::Transforms,
     3,
     "x, y, z"},
    {"Pivot",
     {"PivotTo", "PivotBy", "PivotSetTo", "PivotSetBy"},
     {"pivot.x", "pivot.y"},
     Holders::RectTransforms,
     2,
     "pivotX, pivotY"},
    {"AnchorMin",
     {"AnchorMinTo", "AnchorMinBy", "AnchorMinSetTo", "AnchorMinSetBy"},
     {"anchorMin.x", "anchorMin.y"},
     Holders::RectTransforms,
     2,
     "x, y"},
    {"AnchorMax",
     {"AnchorMaxTo", "AnchorMaxBy", "AnchorMaxSetTo", "AnchorMaxSetBy"},
     {"anchorMax.x", "anchorMax.y"},
     Holders::RectTransforms,
     2,
     "x, y"},
    {"OffsetMin",
     {"OffsetMinTo", "OffsetMinBy", "OffsetMinSetTo", "OffsetMinSetBy"},
     {"offsetMin.x", "offsetMin.y"},
     Holders::RectTransforms,
     2,
     "x, y"},
    {"OffsetMax",
     {"OffsetMaxTo", "OffsetMaxBy", "OffsetMaxSetTo", "OffsetMaxSetBy"},
     {"offsetMax.x", "offsetMax.y"},
     Holders::RectTransforms,
     2,
     "x, y"},
    {"Anchored",
     {"AnchoredTo", "AnchoredBy", "AnchoredSetTo", "AnchoredSetBy"},
     {"anchoredPosition.x", "anchoredPosition.y"},
     Holders::RectTransforms,
     2,
     "x, y"},
    {"SizeDelta",
     {"SizeDeltaTo", "SizeDeltaBy", "SizeDeltaSetTo", "SizeDeltaSetBy"},
     {"sizeDelta.x", "sizeDelta.y"},
     Holders::RectTransforms,
     2,
     "x, y"},
    {"Alpha",
     {"AlphaTo", "AlphaBy", "AlphaSetTo", "AlphaSetBy"},
     {"alpha", "color.a"},
     Holders::Alpha,
     1,
     "alpha"},
    {"Color",
     {"ColorTo", "ColorBy", "ColorSetTo", "ColorSetBy"},
     {"color.r", "color.g", "color.b"},
     Holders::Colors,
     3,
     "r, g, b"},
    {"FillAmount",
     {"FillAmountTo", "FillAmountBy", "FillAmountSetTo", "FillAmountSetBy"},
     {"fillAmount"},
     Holders::Images,
     1,
     "fillAmount"},
};

constexpr TweenExtends::Curve kCurves[] = {
    {"Move",
     {"BeginMoveTo", "BeginMoveBy"},
     {"BezierMoveTo", "BezierMoveBy"},
     {"EndMoveTo", "EndMoveBy"},
     {"position.x", "position.y", "position.z"},
     3},
    {"LocalMove",
     {"BeginLocalMoveTo", "BeginLocalMoveBy"},
     {"BezierLocalMoveTo", "BezierLocalMoveBy"},
     {"EndLocalMoveTo", "EndLocalMoveBy"},
     {"localPosition.x", "localPosition.y", "localPosition.z"},
     3},
    {"Anchored",
     {"BeginAnchoredTo", "BeginAnchoredBy"},
     {"BezierAnchoredTo", "BezierAnchoredBy"},
     {"EndAnchoredTo", "EndAnchoredBy"},
     {"anchoredPosition.x", "anchoredPosition.y"},
     2},
};

// The open curves by tween. Held weakly, so that a tween that was dropped with its curve open
// never hands that curve to another tween made later at the same address.
struct OpenCurves {
  std::map<std::weak_ptr<const Tween>, std::shared_ptr<TweenBezierInfo>, std::owner_less<>> infoMap;
};

std::map<std::weak_ptr<const Tween>, std::shared_ptr<TweenBezierInfo>, std::owner_less<>>&
infoMap() {
  auto& map = base::Global<OpenCurves>().infoMap;
  std::erase_if(map, [](const auto& entry) { return entry.first.expired(); });
  return map;
}

std::weak_ptr<const Tween> KeyOf(const Tween& tween) {
  return std::shared_ptr<const Tween>(tween.shared_from_this(), &tween);
}

// The live scene object that a target stands for: itself, a component's, or a sprite's.
SceneObject* ObjectOf(const base::Value& target) {
  if (auto* object = target.ObjectIf<SceneObject>()) return object;
  if (auto* component = target.ObjectIf<Component>()) return &component->Owner();
  if (auto* sprite = target.ObjectIf<Sprite3D>()) {
    return sprite->IsDestroyed() ? nullptr : sprite->GameObject().Get();
  }
  return nullptr;
}

void Append(Tween& tween, base::Value holder) {
  const void* identity = holder.Identity();
  const auto same = [&](const base::Value& target) { return target.Identity() == identity; };
  if (!std::any_of(tween.Targets.begin(), tween.Targets.end(), same)) {
    tween.Targets.push_back(std::move(holder));
  }
}

// Walks the targets as they were when the check began, so what it appends is not walked again;
// `lead` gives what a target that is not already a holder leads to, and whether it counts.
template <class Lead>
bool Walk(Tween& tween, Lead lead) {
  bool found = false;
  const size_t count = tween.Targets.size();
  for (size_t i = 0; i < count; ++i) {
    const base::Value target = tween.Targets[i];  // a copy: appending moves the list
    SceneObject* object = ObjectOf(target);
    if (object && !object->IsDestroyed()) found |= lead(tween, target, *object);
  }
  return found;
}

template <class T>
base::Value HolderOn(const SceneObject& object) {
  base::Ref<T> holder = object.GetComponent<T>();
  return holder ? base::Value(holder) : base::Value();
}

void Prepare(Tween& tween, Holders holders) {
  switch (holders) {
    case Holders::Transforms:
      return TweenExtends::CheckTransformTargets(tween);
    case Holders::RectTransforms:
      return TweenExtends::CheckRectTransformTargets(tween);
    case Holders::Images:
      return TweenExtends::CheckImageTargets(tween);
    case Holders::Colors:
      TweenExtends::CheckColorTargets(tween);
      return;
    case Holders::Alpha:
      return;  // its two checks decide its map
  }
}

TweenProperties MapOf(Tween& tween, const Family& family, const TweenExtends::Values& values) {
  if (family.holders != Holders::Alpha) {
    Prepare(tween, family.holders);
    return TweenExtends::CheckPropertiesMap(std::span(family.paths).first(family.values), values);
  }
  // Only the holders that the checks counted are driven: a tween over a group and an image
  // fades both, and one over neither still takes its time.
  const bool groups = TweenExtends::CheckAlphaTargets(tween);
  const bool colours = TweenExtends::CheckColorTargets(tween);
  TweenProperties map;
  if (const auto& value = values[0]) {
    if (groups) map.emplace(family.paths[0], *value);
    if (colours) map.emplace(family.paths[1], *value);
  }
  return map;
}

}  // namespace

std::span<const Family> TweenExtends::Families() { return kFamilies; }

const Family& TweenExtends::FamilyNamed(std::string_view name) {
  for (const Family& family : kFamilies) {
    if (family.name == name) return family;
  }
  throw base::ArgumentError("no tween family " + std::string(name));
}

std::span<const TweenExtends::Curve> TweenExtends::Curves() { return kCurves; }

Tween& TweenExtends::Step(Tween& tween, const Family& family, Form form, const Values& values,
                          Timing timing) {
  TweenProperties map = MapOf(tween, family, values);
  switch (form) {
    case Form::To:
      return tween.To(std::move(map), timing.duration, timing.playback, std::move(timing.ease),
                      std::move(timing.onPlayback));
    case Form::By:
      return tween.By(std::move(map), timing.duration, timing.playback, std::move(timing.ease),
                      std::move(timing.onPlayback));
    case Form::SetTo:
      return tween.SetTo(std::move(map));
    case Form::SetBy:
      return tween.SetBy(std::move(map));
  }
  return tween;
}

TweenExtends::Values TweenExtends::FromPacked(int64_t color) {
  return From256({static_cast<double>((color >> 16) & 0xFF),
                  static_cast<double>((color >> 8) & 0xFF), static_cast<double>(color & 0xFF)});
}

TweenExtends::Values TweenExtends::From256(const Values& channels) {
  Values fractions;
  for (size_t i = 0; i < channels.size(); ++i) {
    if (const auto& channel = channels[i]) fractions[i] = *channel / 255;
  }
  return fractions;
}

Tween& TweenExtends::Begin(Tween& tween, const Curve& curve, Timing timing) {
  auto& open = infoMap();
  const auto key = KeyOf(tween);
  if (open.contains(key)) throw base::Error("there is bezier no end");
  open.emplace(key,
               TweenBezierInfo::Instance(timing.duration, timing.playback, std::move(timing.ease),
                                         std::move(timing.onPlayback), curve.axes));
  return tween;
}

Tween& TweenExtends::Point(Tween& tween, const Values& values) {
  const std::shared_ptr<TweenBezierInfo> info = OpenCurve(tween);
  if (!info) throw base::Error("there is no bezier begin");
  // A point of a curve with fewer axes keeps only the coordinates it has room for.
  for (size_t i = 0; i < values.size() && i < info->Valueses().size(); ++i) {
    info->AddValue(i, values[i]);
  }
  return tween;
}

Tween& TweenExtends::End(Tween& tween, const Curve& curve, bool isTo) {
  auto& open = infoMap();
  const auto found = open.find(KeyOf(tween));
  if (found == open.end()) throw base::Error("there is no bezier begin");
  CheckTransformTargets(tween);
  const std::shared_ptr<TweenBezierInfo> info = found->second;
  open.erase(found);
  TweenBezierProperties map = info->ToMap(std::span(curve.paths).first(curve.axes));
  if (isTo) {
    tween.To(std::move(map), info->Duration(), info->Playback(), info->Ease(), info->OnPlayback());
  } else {
    tween.By(std::move(map), info->Duration(), info->Playback(), info->Ease(), info->OnPlayback());
  }
  info->Restore();
  return tween;
}

std::shared_ptr<TweenBezierInfo> TweenExtends::OpenCurve(const Tween& tween) {
  auto& open = infoMap();
  const auto found = open.find(KeyOf(tween));
  return found == open.end() ? nullptr : found->second;
}

void TweenExtends::CheckTransformTargets(Tween& tween) {
  Walk(tween, [](Tween& t, const base::Value& target, SceneObject& object) {
    if (!target.ObjectIf<engine::Transform>())
      Append(t, base::Value(base::Ref(&object.GetTransform())));
    return false;
  });
}

void TweenExtends::CheckRectTransformTargets(Tween& tween) {
  Walk(tween, [](Tween& t, const base::Value& target, SceneObject& object) {
    if (target.ObjectIf<engine::Transform>()) return false;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&object.GetTransform())) {
      Append(t, base::Value(base::Ref(rect)));
    }
    return false;
  });
}

void TweenExtends::CheckImageTargets(Tween& tween) {
  Walk(tween, [](Tween& t, const base::Value& target, SceneObject& object) {
    if (target.ObjectIf<engine::Image>()) return false;
    if (base::Value image = HolderOn<engine::Image>(object); !image.IsNull()) Append(t, image);
    return false;
  });
}

bool TweenExtends::CheckAlphaTargets(Tween& tween) {
  return Walk(tween, [](Tween& t, const base::Value& target, SceneObject& object) {
    if (target.ObjectIf<engine::CanvasGroup>()) return false;
    base::Value group = HolderOn<engine::CanvasGroup>(object);
    if (group.IsNull()) return false;
    Append(t, group);
    return true;
  });
}

bool TweenExtends::CheckColorTargets(Tween& tween) {
  return Walk(tween, [](Tween& t, const base::Value& target, SceneObject& object) {
    if (target.ObjectIf<engine::Graphic>() || target.ObjectIf<engine::Renderer>()) return false;
    if (base::Value graphic = HolderOn<engine::Graphic>(object); !graphic.IsNull()) {
      Append(t, graphic);
      return true;
    }
    base::Ref<engine::Renderer> renderer = object.GetComponent<engine::Renderer>();
    if (!renderer) return false;
    for (const auto& material : renderer->Materials()) Append(t, base::Value(material));
    return true;
  });
}

TweenProperties TweenExtends::CheckPropertiesMap(std::span<const std::string_view> paths,
                                                 const Values& values) {
  TweenProperties map;
  for (size_t i = 0; i < paths.size() && i < values.size(); ++i) {
    const auto& value = values[i];
    if (!paths[i].empty() && value) map.emplace(std::string(paths[i]), *value);
  }
  return map;
}

}  // namespace kq::ulib

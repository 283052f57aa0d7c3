/*
 * Computes an interface object's rectangle from its parent's rectangle, its anchors, pivot and
 * size delta, and keeps its children placed when it changes. The anchored position is not stored
 * but derived from the local position, so a change to the anchors or pivot has to write the local
 * position again. Keeping does this for the setters, then Changed compares the rectangles and
 * passes the change down through Follow. Resized tells listeners and asks for a new layout.
 */
#include "platform/engine/ui/rect_transform.h"

#include <cmath>

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/layout.h"

namespace engine {
namespace {

constexpr Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

const RectTransform* AsRect(const Ref<Transform>& transform) {
  return dynamic_cast<const RectTransform*>(transform.Get());
}

}  // namespace

// A parent that is no RectTransform counts as having no size, so the size delta alone then gives
// the rectangle's size.
Vector2 RectTransform::ParentSize() const {
  const RectTransform* parent = AsRect(Parent());
  return parent ? parent->GetRect().Size() : Vector2{};
}

Vector2 RectTransform::Reference() const {
  const RectTransform* parent = AsRect(Parent());
  if (!parent) return {};
  const Rect area = parent->GetRect();
  // With a parent from -400 to 400, anchors 0 and 0.5 and pivot 0.5, the mix is 0.25 and the point
  // lies at -400 + 800 * 0.25 = -200.
  return area.Min() + area.Size() * Lerp(_anchorMin, _anchorMax, _pivot);
}

Vector2 RectTransform::AnchoredPosition() const { return LocalPosition().XY() - Reference(); }

Vector3 RectTransform::AnchoredPosition3D() const {
  return WithZ(AnchoredPosition(), LocalPosition().z);
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + _sizeDelta * (Vector2{1, 1} - _pivot);
}

Rect RectTransform::GetRect() const {
  // Under a parent 800 wide, anchors 0 and 1 with a size delta of -20 give a width of 780; equal
  // anchors give the size delta itself.
  const Vector2 size = ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

template <class F>
void RectTransform::Keeping(F change) {
  // Both values must be read before `change` runs, as they are computed from the fields it writes.
  const Vector2 anchored = AnchoredPosition();
  const Rect before = GetRect();
  change();
  SetAnchoredPosition(anchored);
  Changed(before);
}

void RectTransform::Changed(const Rect& before) {
  const Rect after = GetRect();
  // An unchanged rectangle ends the walk down the tree, since the children depend on nothing else
  // here.
  if (after == before) return;
  // Children follow before Resized runs, so listeners on this object find them already in place.
  for (const SceneObject* child : Owner().Children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(&child->GetTransform())) rect->Follow(before);
  }
  if (after.Size() != before.Size()) {
    Resized();
    return;
  }
  // A new pivot moves the rectangle around the object's origin: what it shows is drawn anew.
  for (const auto& component : Owner().GetComponents(ClassOf<Graphic>())) {
    static_cast<Graphic*>(component.Get())->SetVerticesDirty();
  }
}

// The parent already has its new rectangle here, so AnchoredPosition and GetRect would mix old and
// new. The old values are worked out from `parentBefore` instead.
void RectTransform::Follow(const Rect& parentBefore) {
  const Vector2 anchored = LocalPosition().XY() - parentBefore.Min() -
                           parentBefore.Size() * Lerp(_anchorMin, _anchorMax, _pivot);
  const Vector2 size = parentBefore.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
  SetAnchoredPosition(anchored);
  Changed({-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y});
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  Keeping([&] { _anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  Keeping([&] { _anchorMax = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
  Keeping([&] { _pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 size) {
  Keeping([&] { _sizeDelta = size; });
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  const Vector2 local = Reference() + position;
  if (local != LocalPosition().XY()) SetLocalPosition(WithZ(local, LocalPosition().z));
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  SetAnchoredPosition(position.XY());
  if (position.z != LocalPosition().z) SetLocalPosition(WithZ(LocalPosition().XY(), position.z));
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 max = OffsetMax();
  // With offsets -40 and 60 and pivot 0.5, a new minimum of -20 makes the size delta 80. The
  // anchored position then becomes -20 + 40 = 20, and the maximum stays 20 + 40 = 60.
  Keeping([&] { _sizeDelta = max - offset; });
  SetAnchoredPosition(offset + _sizeDelta * _pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 min = OffsetMin();
  Keeping([&] { _sizeDelta = offset - min; });
  SetAnchoredPosition(offset - _sizeDelta * (Vector2{1, 1} - _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = int(axis);
  Vector2 delta = _sizeDelta;
  // The part of the size that comes from the anchors is taken off: 780 wanted under a parent 800
  // wide with anchors 0 and 1 stores -20.
  delta[i] = size - ParentSize()[i] * (_anchorMax[i] - _anchorMin[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
  const bool end = edge == Edge::Right || edge == Edge::Top;
  Keeping([&] {
    _anchorMin[i] = _anchorMax[i] = end ? 1.f : 0.f;
    _sizeDelta[i] = size;
  });
  Vector2 anchored = AnchoredPosition();
  // For the right edge with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60, which puts
  // the right side 10 inside the parent.
  anchored[i] = end ? -inset - size * (1 - _pivot[i]) : inset + size * _pivot[i];
  SetAnchoredPosition(anchored);
}

std::vector<Vector3> RectTransform::GetLocalCorners() const {
  const Rect r = GetRect();
  return {{r.x, r.y, 0},
          {r.x, r.y + r.height, 0},
          {r.x + r.width, r.y + r.height, 0},
          {r.x + r.width, r.y, 0}};
}

std::vector<Vector3> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screen,
                                                         const Ref<Camera>& camera) const {
  Vector3 origin = WithZ(screen), direction{0, 0, 1};
  if (camera) {
    const Ray ray = camera->ScreenPointToRay(WithZ(screen));
    origin = ray.origin;
    direction = ray.direction;
  }
  const Vector3 point = Position(), normal = Rotation() * Vector3{0, 0, 1};
  const float along = Dot(direction, normal);
  if (std::abs(along) < 1e-6f) return std::nullopt;
  // The distance along the ray may be negative, so without a camera a plane at a negative z is
  // still met.
  const Vector3 hit = origin + direction * (Dot(point - origin, normal) / along);
  return InverseTransformPoint(hit).XY();
}

void RectTransform::Resized() {
  for (const auto& component : Owner().GetComponents(ClassOf<Component>())) {
    if (auto* listener = dynamic_cast<RectListener*>(component.Get())) listener->OnRectResized();
  }
  onResized.Invoke();
  LayoutRebuilder::MarkLayoutForRebuild(*this);
}

}  // namespace engine

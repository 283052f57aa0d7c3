/*
 * Changes the position, scale, rotation or rectangle of a transform, often one coordinate at a
 * time. The extension classes work on a reference and do the actual reading and writing.
 * TransformUtility takes a loosely typed target, resolves it with TransformOf or RectOf, and then
 * calls an extension or the transform itself. A target that does not resolve gives null, and the
 * operation ends without effect.
 */
#include "presentation/util/transform_utility.h"

namespace Framework {

using engine::RectTransform, engine::Transform;

// Two numbers set x and y; the current z is read back and written again unchanged.
void TransformExtensions::SetScale(Transform& transform, float x, float y) {
  transform.SetLocalScale({x, y, transform.LocalScale().z});
}

// `p` is a copy, so the transform moves only when the whole vector is written back. From (1, 2,
// 3), an x of 5 gives (5, 2, 3).
void TransformExtensions::SetLocalPosX(Transform& transform, float x) {
  base::Vector3 p = transform.LocalPosition();
  p.x = x;
  transform.SetLocalPosition(p);
}

void TransformExtensions::SetLocalPosY(Transform& transform, float y) {
  base::Vector3 p = transform.LocalPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}

void TransformExtensions::SetLocalPosZ(Transform& transform, float z) {
  base::Vector3 p = transform.LocalPosition();
  p.z = z;
  transform.SetLocalPosition(p);
}

void TransformExtensions::SetLocalPos(Transform& transform, float x, float y, float z) {
  transform.SetLocalPosition({x, y, z});
}

// The anchored position has two coordinates, so only y has to be carried over.
void RectTransformExtensions::SetAnchoredPosX(RectTransform& rect, float x) {
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void RectTransformExtensions::SetAnchoredPosY(RectTransform& rect, float y) {
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void RectTransformExtensions::SetAnchoredPos(RectTransform& rect, float x, float y) {
  rect.SetAnchoredPosition({x, y});
}

// Replaces all three angles, so none of the old rotation is kept.
void RectTransformExtensions::SetLocalEulerAngles(RectTransform& rect, float x, float y, float z) {
  rect.SetLocalEulerAngles({x, y, z});
}

// A scene object always yields a transform, because GetTransform returns a reference; null
// therefore means that the target is neither kind.
Transform* TransformUtility::TransformOf(const base::Value& target) {
  if (auto* transform = target.ObjectIf<Transform>()) return transform;
  if (auto* object = target.ObjectIf<engine::SceneObject>()) return &object->GetTransform();
  return nullptr;
}

// The cast gives null both for a null transform and for a plain one, so callers need a single
// test.
RectTransform* TransformUtility::RectOf(const base::Value& target) {
  return dynamic_cast<RectTransform*>(TransformOf(target));
}

void TransformUtility::SetLocalPosX(const base::Value& target, float x) {
  if (Transform* t = TransformOf(target)) TransformExtensions::SetLocalPosX(*t, x);
}

void TransformUtility::SetLocalPosY(const base::Value& target, float y) {
  if (Transform* t = TransformOf(target)) TransformExtensions::SetLocalPosY(*t, y);
}

void TransformUtility::SetLocalPosZ(const base::Value& target, float z) {
  if (Transform* t = TransformOf(target)) TransformExtensions::SetLocalPosZ(*t, z);
}

void TransformUtility::SetLocalPos(const base::Value& target, base::Vector3 position) {
  if (Transform* t = TransformOf(target)) t->SetLocalPosition(position);
}

void TransformUtility::SetAnchoredPosX(const base::Value& target, float x) {
  if (RectTransform* r = RectOf(target)) RectTransformExtensions::SetAnchoredPosX(*r, x);
}

void TransformUtility::SetAnchoredPosY(const base::Value& target, float y) {
  if (RectTransform* r = RectOf(target)) RectTransformExtensions::SetAnchoredPosY(*r, y);
}

void TransformUtility::SetAnchoredPos(const base::Value& target, base::Vector2 position) {
  if (RectTransform* r = RectOf(target)) r->SetAnchoredPosition(position);
}

void TransformUtility::SetWidth(const base::Value& target, float width) {
  if (RectTransform* r = RectOf(target)) {
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
  }
}

void TransformUtility::SetHeight(const base::Value& target, float height) {
  if (RectTransform* r = RectOf(target)) {
    r->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
  }
}

// Two separate steps, width first, and each resolves the target again.
void TransformUtility::SetSize(const base::Value& target, base::Vector2 size) {
  SetWidth(target, size.x);
  SetHeight(target, size.y);
}

// Like the position setters, this reads the whole scale, changes one coordinate and writes it
// back, so y and z stay.
void TransformUtility::SetScaleX(const base::Value& target, float x) {
  if (Transform* t = TransformOf(target)) {
    base::Vector3 s = t->LocalScale();
    s.x = x;
    t->SetLocalScale(s);
  }
}

void TransformUtility::SetScaleY(const base::Value& target, float y) {
  if (Transform* t = TransformOf(target)) {
    base::Vector3 s = t->LocalScale();
    s.y = y;
    t->SetLocalScale(s);
  }
}

void TransformUtility::SetScaleZ(const base::Value& target, float z) {
  if (Transform* t = TransformOf(target)) {
    base::Vector3 s = t->LocalScale();
    s.z = z;
    t->SetLocalScale(s);
  }
}

void TransformUtility::SetScale(const base::Value& target, base::Vector3 scale) {
  if (Transform* t = TransformOf(target)) t->SetLocalScale(scale);
}

}  // namespace Framework

// Setters that change one part of an object's pose or layout rectangle and keep the rest. Scripts
// call the extensions as methods of transforms and layout rectangles, and TransformUtility as
// statics that take a transform or its scene object. A missing receiver does nothing; a form that
// needs a layout rectangle does nothing when the transform is a plain one.
#pragma once

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace Framework {

using base::Ref;

class TransformExtensions {
 public:
  static void SetScale(engine::Transform& transform, float x, float y);
  static void SetLocalPosX(engine::Transform& transform, float x);
  static void SetLocalPosY(engine::Transform& transform, float y);
  static void SetLocalPosZ(engine::Transform& transform, float z);
  static void SetLocalPos(engine::Transform& transform, float x, float y, float z);
};

class RectTransformExtensions {
 public:
  static void SetAnchoredPosX(engine::RectTransform& rect, float x);
  static void SetAnchoredPosY(engine::RectTransform& rect, float y);
  static void SetAnchoredPos(engine::RectTransform& rect, float x, float y);
  static void SetLocalEulerAngles(engine::RectTransform& rect, float x, float y, float z);
};

class TransformUtility {
 public:
  // Every operation takes a transform, or a scene object for its transform.
  static engine::Transform* TransformOf(const base::Value& target);
  static engine::RectTransform* RectOf(const base::Value& target);

  static void SetLocalPosX(const base::Value& target, float x);
  static void SetLocalPosY(const base::Value& target, float y);
  static void SetLocalPosZ(const base::Value& target, float z);
  static void SetLocalPos(const base::Value& target, base::Vector3 position);
  static void SetAnchoredPosX(const base::Value& target, float x);
  static void SetAnchoredPosY(const base::Value& target, float y);
  static void SetAnchoredPos(const base::Value& target, base::Vector2 position);
  // Along one axis with the current anchors, so the rectangle grows around its pivot.
  static void SetWidth(const base::Value& target, float width);
  static void SetHeight(const base::Value& target, float height);
  static void SetSize(const base::Value& target, base::Vector2 size);
  static void SetScaleX(const base::Value& target, float x);
  static void SetScaleY(const base::Value& target, float y);
  static void SetScaleZ(const base::Value& target, float z);
  static void SetScale(const base::Value& target, base::Vector3 scale);
};

}  // namespace Framework

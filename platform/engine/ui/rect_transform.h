// The layout rectangle of an interface object. Its anchors are fractions of the parent's
// rectangle (0 left or bottom, 1 right or top); its own coordinates are measured from its pivot,
// y up. Anchors, pivot, offsets, size delta and anchored position are one state: each write keeps
// the others valid, and the local position is where the anchored position puts the pivot.
#pragma once

#include <optional>

#include "platform/base/types/listeners.h"
#include "platform/engine/scene/transform.h"

namespace engine {

class Camera;

// Told when the rectangle of its object changes size.
class RectListener {
 public:
  virtual ~RectListener() = default;
  virtual void OnRectResized() = 0;
};

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  Vector2 Pivot() const { return _pivot; }
  Vector2 SizeDelta() const { return _sizeDelta; }
  // The pivot's place relative to the point of the parent that the anchors give.
  Vector2 AnchoredPosition() const;
  Vector2 OffsetMin() const;  // of the lower-left corner from the lower-left anchor
  Vector2 OffsetMax() const;
  Vector3 AnchoredPosition3D() const;

  // These keep the anchored position and the size delta.
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetPivot(Vector2 pivot);
  void SetSizeDelta(Vector2 size);
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredPosition3D(Vector3 position);
  // These keep the other corner where it is.
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);

  // In its own coordinates.
  Rect GetRect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors it to that edge of the parent, `inset` inside it, with that size along the axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Bottom-left, top-left, top-right, bottom-right.
  std::vector<Vector3> GetLocalCorners() const;
  std::vector<Vector3> GetWorldCorners() const;
  // The point of its plane under a screen point, in its own coordinates; none when the camera's
  // ray runs along the plane. Without a camera, screen pixels are world units.
  std::optional<Vector2> ScreenPointToLocal(Vector2 screen, const Ref<Camera>& camera) const;

  Listeners<> onResized;

  static void Describe(Registry& types);

 private:
  Vector2 ParentSize() const;
  // The point that the anchors and the pivot name, in the parent's coordinates.
  Vector2 Reference() const;
  // Runs `change`, keeping the anchored position, and tells of a new size.
  template <class F>
  void Keeping(F change);
  // After its rectangle may have changed from `before`: children follow, listeners hear of it.
  void Changed(const Rect& before);
  // Keeps its anchored position after the parent's rectangle changed from `parentBefore`.
  void Follow(const Rect& parentBefore);
  void Resized();

  Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100, 100};
};

}  // namespace engine

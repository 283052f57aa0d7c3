// What an event of the interface tells its handlers. The event system keeps one pointer event per
// pointer and hands the same object to every handler of that pointer, frame after frame, so a
// handler may keep it.
#pragma once

#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/base/types/ref.h"
#include "platform/engine/render/camera.h"

namespace engine {

class BaseRaycaster;
class SceneObject;

// Where a pointer's ray met a target: the nearest first once sorted.
struct RaycastResult {
  Ref<SceneObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0;
  float index = 0;  // its place in the raycaster's own list
  int depth = 0;    // the order its canvas draws it in; higher is on top
  int sortingLayer = 0, sortingOrder = 0;
  Vector3 worldPosition, worldNormal;
  Vector2 screenPosition;
  int displayIndex = 0;

  bool IsValid() const { return module && gameObject; }
  void Clear() { *this = RaycastResult(); }
  static void Describe(Registry& types);
};

class BaseEventData : public Object {
 public:
  // A handler that deals with the event for good marks it so.
  bool used = false;
  void Use() { used = true; }
  void Reset() { used = false; }
  Ref<SceneObject> SelectedObject() const;
  void SetSelectedObject(const Ref<SceneObject>& object);

  static void Describe(Registry& types);
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class PointerEventData : public BaseEventData {
 public:
  // A finger's id, or -1, -2 and -3 for the mouse's left, right and middle button.
  int pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position, delta, pressPosition;  // screen pixels, y up; delta since the last frame
  Vector2 scrollDelta;
  double clickTime = 0;  // unscaled seconds of the last press
  int clickCount = 0;    // presses in quick succession on the same object
  bool eligibleForClick = false, useDragThreshold = true, dragging = false;

  Ref<SceneObject> pointerEnter;     // what it is over
  Ref<SceneObject> pointerPress;     // what took the press
  Ref<SceneObject> rawPointerPress;  // what the ray met at the press, handler or not
  Ref<SceneObject> lastPress;        // what took the press before
  Ref<SceneObject> pointerDrag;      // what takes the drag
  Ref<SceneObject> pointerClick;     // what took the last click
  RaycastResult pointerCurrentRaycast, pointerPressRaycast;
  // What it is over, with their ancestors, as they heard of its entering.
  std::vector<Ref<SceneObject>> hovered;

  Ref<Camera> EnterEventCamera() const;
  Ref<Camera> PressEventCamera() const;
  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
  bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }

  static void Describe(Registry& types);
};

class AxisEventData : public BaseEventData {
 public:
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;

  static void Describe(Registry& types);
};

}  // namespace engine

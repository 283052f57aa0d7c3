// Turns the mouse, the touches and the keys into interface events. Each frame it casts the
// pointers' rays through every enabled raycaster and tells the objects they meet, and their
// ancestors, of entering, leaving, presses, releases, clicks, drags and scrolling; the arrow keys
// move the selection between controls, and return or space submit to the selected one. Only the
// first enabled event system (`current`) does this.
#pragma once

#include <map>

#include "platform/engine/input/event_handlers.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/raycaster.h"

namespace engine {

class EventSystem : public Behaviour {
 public:
  static Ref<EventSystem> Current();

  // Pixels a press must move before it becomes a drag.
  int pixelDragThreshold = 10;
  // Whether the keys move the selection and submit.
  bool sendNavigationEvents = true;
  // Selected when a key first moves the selection and nothing is selected.
  Ref<SceneObject> firstSelectedGameObject;

  Ref<SceneObject> CurrentSelectedGameObject() const { return _selected; }
  // The old selection hears deselect, the new one select; an object that is selected already
  // stays so. Selecting from inside a select or deselect is an error, logged.
  void SetSelectedGameObject(const Ref<SceneObject>& object);
  bool AlreadySelecting() const { return _selecting; }

  // Every raycaster's answer for the data's position, what the pointer meets first first.
  std::vector<RaycastResult> RaycastAll(PointerEventData& data);
  void RaycastAll(PointerEventData& data, std::vector<RaycastResult>& results);
  // Whether the pointer (any, for -1 with the mouse) is over an object that a raycaster found.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The data of a pointer that has been seen, or null.
  std::shared_ptr<PointerEventData> GetPointerData(int pointerId) const;

  // Seconds within which presses on the same object count as one more click.
  static constexpr double kClickSeconds = 0.3;

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  PointerEventData& Pointer(int id);
  void ProcessMouse();
  void ProcessTouches();
  void ProcessPointer(PointerEventData& data, bool pressed, bool released, bool hovers);
  void Press(PointerEventData& data, const Ref<SceneObject>& target);
  void Release(PointerEventData& data, const Ref<SceneObject>& target, bool hovers);
  void Drag(PointerEventData& data);
  void Scroll(PointerEventData& data, const Ref<SceneObject>& target);
  void EnterAndExit(PointerEventData& data, const Ref<SceneObject>& target);
  void Navigate();
  // Drops the selection when a press lands on something else than what is selected.
  void DeselectIfSelectionChanged(const Ref<SceneObject>& pressed);

  std::map<int, std::shared_ptr<PointerEventData>> _pointers;
  // Kept, so that a frame allocates no list.
  std::vector<RaycastResult> _results;
  std::vector<Ref<BaseRaycaster>> _raycasters;
  std::vector<Touch> _touches;
  Ref<SceneObject> _selected;
  bool _selecting = false;
};

}  // namespace engine

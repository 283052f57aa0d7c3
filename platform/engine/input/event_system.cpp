/*
 * Runs each frame's pointer and key handling for the enabled event system at the front of a shared
 * list. OnUpdate takes the touches, or the mouse when there are none, refreshes each pointer's
 * PointerEventData, casts its rays and puts the first hit through press, release and drag in that
 * order; the keys come last. What a pointer pressed, drags and hovers over stays in its
 * PointerEventData between frames, so later steps read what earlier ones wrote. Delivery goes
 * through ExecuteEvents, which ignores a null target, so calls here often pass one unchecked.
 */
#include "platform/engine/input/event_system.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

// Kept in the order of enabling. The front one is current, and when it is disabled the next takes
// over.
struct EventSystems {
  std::vector<Ref<EventSystem>> enabled;
};

Ref<SceneObject> ParentOf(const SceneObject& object) {
  const Ref<Transform> parent = object.GetTransform().Parent();
  return parent ? Ref<SceneObject>(&parent->Owner()) : nullptr;
}

// The deepest object that both chains share, the arguments themselves included: for two buttons in
// one panel the panel, for a button and its own label the button. Null when either is null or they
// share no ancestor.
Ref<SceneObject> CommonRoot(const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
  for (Ref<SceneObject> one = a; one; one = ParentOf(*one)) {
    for (Ref<SceneObject> other = b; other; other = ParentOf(*other)) {
      if (one == other) return one;
    }
  }
  return nullptr;
}

// What the pointer meets first, of the answers of all raycasters.
bool Before(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module) {
    const Ref<Camera> first = a.module->EventCamera(), second = b.module->EventCamera();
    if (first && second && first->depth != second->depth) return first->depth > second->depth;
    if (a.module->SortOrderPriority() != b.module->SortOrderPriority()) {
      return a.module->SortOrderPriority() > b.module->SortOrderPriority();
    }
    if (a.module->RenderOrderPriority() != b.module->RenderOrderPriority()) {
      return a.module->RenderOrderPriority() > b.module->RenderOrderPriority();
    }
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Depth is compared only within one raycaster. With equal layer and order there, a hit of depth
  // 7 comes before one of depth 3 even when it is farther away.
  if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}

// The press moves to another object; the one before is remembered, to count repeated clicks.
void SetPointerPress(PointerEventData& data, const Ref<SceneObject>& object) {
  // Release passes null, which moves the released object into lastPress, where the next press
  // looks for it.
  if (data.pointerPress == object) return;
  data.lastPress = data.pointerPress;
  data.pointerPress = object;
}

constexpr const char* kSubmitKeys[] = {"return", "keypad enter", "space"};
// In order of precedence: Navigate acts on the first that went down this frame and ignores the
// rest, so left wins over up.
constexpr std::pair<const char*, MoveDirection> kMoveKeys[] = {{"left", MoveDirection::Left},
                                                               {"up", MoveDirection::Up},
                                                               {"right", MoveDirection::Right},
                                                               {"down", MoveDirection::Down}};

}  // namespace

Ref<EventSystem> EventSystem::Current() {
  auto& list = Global<EventSystems>().enabled;
  std::erase_if(list, [](const Ref<EventSystem>& system) { return !system; });
  return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() { Global<EventSystems>().enabled.push_back(this); }

void EventSystem::OnDisable() {
  // Taken out first, so that handlers told of the leaving already find another system, or none, as
  // current.
  std::erase(Global<EventSystems>().enabled, Ref<EventSystem>(this));
  // Whatever the pointers were over hears that they left.
  for (auto& [id, data] : _pointers) EnterAndExit(*data, nullptr);
}

void EventSystem::SetSelectedGameObject(const Ref<SceneObject>& object) {
  if (_selecting) {
    Log::Error("Attempting to select " + (object ? object->Name() : std::string("nothing")) +
               " while already selecting an object.");
    return;
  }
  if (object == _selected) return;
  _selecting = true;
  BaseEventData data;
  // The old object hears deselect while it is still _selected, the new one hears select once it
  // is. A failing handler does not leave _selecting set, because Deliver guards each call.
  ExecuteEvents::Execute<IDeselectHandler>(_selected, data, &IDeselectHandler::OnDeselect);
  _selected = object;
  ExecuteEvents::Execute<ISelectHandler>(_selected, data, &ISelectHandler::OnSelect);
  _selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(PointerEventData& data) {
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  return results;
}

void EventSystem::RaycastAll(PointerEventData& data, std::vector<RaycastResult>& results) {
  results.clear();
  // A raycaster may be enabled or disabled meanwhile: walk those there were.
  _raycasters = BaseRaycaster::All();
  for (const Ref<BaseRaycaster>& raycaster : _raycasters) {
    if (raycaster && raycaster->IsActiveAndEnabled()) raycaster->Raycast(data, results);
  }
  std::sort(results.begin(), results.end(), Before);
}

// Only a pointer that hovers has a pointerEnter: for the mouse that is id -1, for a finger its
// fingerId until it lifts. The other buttons' ids, -2 and -3, give false.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const auto data = GetPointerData(pointerId);
  return data && data->pointerEnter;
}

std::shared_ptr<PointerEventData> EventSystem::GetPointerData(int pointerId) const {
  const auto found = _pointers.find(pointerId);
  return found == _pointers.end() ? nullptr : found->second;
}

PointerEventData& EventSystem::Pointer(int id) {
  auto& data = _pointers[id];
  if (!data) {
    data = std::make_shared<PointerEventData>();
    data->pointerId = id;
  }
  return *data;
}

void EventSystem::OnUpdate() {
  // Systems behind the front one do nothing. Keys are handled last, so they act on a selection
  // that a press has just changed.
  if (Current() != Ref<EventSystem>(this)) return;
  if (Input::TouchCount() > 0) {
    ProcessTouches();
  } else if (Input::MousePresent()) {
    ProcessMouse();
  }
  Navigate();
}

void EventSystem::ProcessMouse() {
  const Vector2 position = Input::MousePosition();
  PointerEventData& left = Pointer(-1);
  left.Reset();
  // Taken before the position is overwritten: from (100, 50) to (104, 47) the delta is (4, -3).
  left.delta = position - left.position;
  left.position = position;
  left.scrollDelta = Input::MouseScrollDelta();
  left.button = InputButton::Left;
  RaycastAll(left, _results);
  left.pointerCurrentRaycast = _results.empty() ? RaycastResult() : _results.front();
  ProcessPointer(left, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), true);
  for (const int button : {1, 2}) {
    // Buttons 1 and 2 get the ids -2 and -3, with press and drag state of their own. They reuse
    // the left pointer's raycast and do not hover, so a mouse move is told once and not once for
    // each button.
    PointerEventData& other = Pointer(-1 - button);
    other.Reset();
    other.delta = left.delta;
    other.position = position;
    other.scrollDelta = {};
    other.button = static_cast<InputButton>(button);
    other.pointerCurrentRaycast = left.pointerCurrentRaycast;
    ProcessPointer(other, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button),
                   false);
  }
  if (left.IsScrolling()) Scroll(left, left.pointerCurrentRaycast.gameObject);
}

void EventSystem::ProcessTouches() {
  _touches = Input::Touches();
  for (const Touch& touch : _touches) {
    PointerEventData& data = Pointer(touch.fingerId);
    data.Reset();
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    data.delta = pressed ? Vector2{} : touch.deltaPosition;
    data.position = touch.position;
    data.scrollDelta = {};
    data.button = InputButton::Left;
    RaycastAll(data, _results);
    data.pointerCurrentRaycast = _results.empty() ? RaycastResult() : _results.front();
    // A finger is over something only while it touches the screen.
    if (pressed) EnterAndExit(data, data.pointerCurrentRaycast.gameObject);
    ProcessPointer(data, pressed, released, false);
    if (released) {
      // Leaving comes after up, click and drop, whose handlers still find the finger over its
      // target. `data` must not be used once its id is erased.
      EnterAndExit(data, nullptr);
      _pointers.erase(touch.fingerId);
    } else {
      // For a finger that stays down, hovering is brought up to date after the drag step; the
      // mouse does it before.
      EnterAndExit(data, data.pointerCurrentRaycast.gameObject);
    }
  }
}

void EventSystem::ProcessPointer(PointerEventData& data, bool pressed, bool released, bool hovers) {
  const Ref<SceneObject> target = data.pointerCurrentRaycast.gameObject;
  // What the pointer is over hears so before it hears of a press.
  if (hovers) EnterAndExit(data, target);
  // A press and a release in one frame both run, in this order, and can make a full click. Release
  // clears pointerDrag, so Drag then does nothing.
  if (pressed) Press(data, target);
  if (released) Release(data, target, hovers);
  Drag(data);
}

// Records who will take the release, the click and the drag, since the pointer may be elsewhere
// when they come.
void EventSystem::Press(PointerEventData& data, const Ref<SceneObject>& target) {
  data.eligibleForClick = true;
  data.delta = {};
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  DeselectIfSelectionChanged(target);

  Ref<SceneObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      target, data, &IPointerDownHandler::OnPointerDown);
  const Ref<SceneObject> clicked = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  // An object that takes clicks but no down event still becomes the pressed one, so its repeated
  // clicks can be counted.
  if (!pressed) pressed = clicked;

  const double now = Time::UnscaledNow();
  // Measured from press to press. Mouse clicks on one button pressed at 1.0, 1.2 and 1.6 s count
  // 1, 2 and 1, as the last gap of 0.4 s is over the limit. The down event has gone out by now, so
  // its handler reads the earlier count.
  if (pressed && pressed == data.lastPress && now - data.clickTime < kClickSeconds) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  SetPointerPress(data, pressed);
  data.rawPointerPress = target;
  data.pointerClick = clicked;

  // Found by IDragHandler alone: an object with just a begin or end handler does not become the
  // dragged one.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      data.pointerDrag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(PointerEventData& data, const Ref<SceneObject>& target, bool hovers) {
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, data,
                                            &IPointerUpHandler::OnPointerUp);
  const Ref<SceneObject> clicked = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  // The click handler is looked up again from where the pointer is now, so a press on a button's
  // label and a release on its icon still click the button. A click rules out a drop.
  if (data.pointerClick && data.pointerClick == clicked && data.eligibleForClick) {
    ExecuteEvents::Execute<IPointerClickHandler>(data.pointerClick, data,
                                                 &IPointerClickHandler::OnPointerClick);
  } else if (data.pointerDrag && data.dragging) {
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(target, data, &IDropHandler::OnDrop);
  }
  // Cleared after the events above, so that their handlers can still read the press. The end of a
  // drag follows the drop.
  data.eligibleForClick = false;
  SetPointerPress(data, nullptr);
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  if (data.pointerDrag && data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag, data, &IEndDragHandler::OnEndDrag);
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
  // What took the press may have been left while it was held: tell what the pointer is over now.
  if (hovers && target != data.pointerEnter) {
    EnterAndExit(data, nullptr);
    EnterAndExit(data, target);
  }
}

void EventSystem::Drag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    // Measured from the press, so slow movement adds up, and compared as squares: with a threshold
    // of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag.
    const Vector2 moved = data.pressPosition - data.position;
    const float threshold = static_cast<float>(pixelDragThreshold);
    if (!data.useDragThreshold || Dot(moved, moved) >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag, data,
                                                &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  if (!data.dragging) return;
  // A drag is no press: what took the press hears the release now and no click follows.
  if (data.pointerPress != data.pointerDrag) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress, data,
                                              &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    // With pointerPress null, neither later drag frames nor the release send the up event again.
    SetPointerPress(data, nullptr);
    data.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, data, &IDragHandler::OnDrag);
}

void EventSystem::Scroll(PointerEventData& data, const Ref<SceneObject>& target) {
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(target, data, &IScrollHandler::OnScroll);
}

// Those that the pointer leaves hear it from the innermost out, up to what the old and the new
// target share; those that it enters hear it likewise.
void EventSystem::EnterAndExit(PointerEventData& data, const Ref<SceneObject>& target) {
  if (!target || !data.pointerEnter) {
    // From the innermost out, then whatever else heard of an entering.
    for (Ref<SceneObject> object = data.pointerEnter; object; object = ParentOf(*object)) {
      // Only objects told of entering are told of leaving; after a change of parent, some
      // ancestors may never have heard of it.
      if (std::find(data.hovered.begin(), data.hovered.end(), object) == data.hovered.end()) {
        continue;
      }
      std::erase(data.hovered, object);
      ExecuteEvents::Execute<IPointerExitHandler>(object, data,
                                                  &IPointerExitHandler::OnPointerExit);
    }
    for (const Ref<SceneObject>& object : std::exchange(data.hovered, {})) {
      ExecuteEvents::Execute<IPointerExitHandler>(object, data,
                                                  &IPointerExitHandler::OnPointerExit);
    }
    if (!target) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter == target) return;
  // From button A to button B in one panel, A hears exit, B hears enter and the panel hears
  // nothing. Moving onto a child makes the current object the root, so only what lies below it
  // hears an enter. Without a shared root both walks run to the top.
  const Ref<SceneObject> root = CommonRoot(data.pointerEnter, target);
  for (Ref<SceneObject> object = data.pointerEnter; object && object != root;
       object = ParentOf(*object)) {
    ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
    std::erase(data.hovered, object);
  }
  // Switched between the two walks: exit handlers read the old object here, enter handlers the new
  // one.
  data.pointerEnter = target;
  for (Ref<SceneObject> object = target; object && object != root; object = ParentOf(*object)) {
    ExecuteEvents::Execute<IPointerEnterHandler>(object, data,
                                                 &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(object);
  }
}

void EventSystem::DeselectIfSelectionChanged(const Ref<SceneObject>& pressed) {
  // Compares the nearest select handler, so a press on a plain child of the selected control keeps
  // the selection. A press on nothing gives null and drops it. The pressed control is not selected
  // here.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != _selected) {
    SetSelectedGameObject(nullptr);
  }
}

void EventSystem::Navigate() {
  if (_selected) {
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(_selected, data,
                                                   &IUpdateSelectedHandler::OnUpdateSelected);
    // The selection took this frame's keys for itself, as a field that is being typed in does:
    // they neither move the selection nor submit nor cancel.
    if (data.used) return;
  }
  if (!sendNavigationEvents) return;
  for (const auto& [key, direction] : kMoveKeys) {
    if (!Input::GetKeyDown(key)) continue;
    // With nothing selected, the key only picks the first object and does not also move on from
    // it.
    if (!_selected) {
      if (firstSelectedGameObject && firstSelectedGameObject->IsActiveInHierarchy()) {
        SetSelectedGameObject(firstSelectedGameObject);
      }
      break;
    }
    AxisEventData data;
    data.moveDir = direction;
    data.moveVector = direction == MoveDirection::Left    ? Vector2{-1, 0}
                      : direction == MoveDirection::Right ? Vector2{1, 0}
                      : direction == MoveDirection::Up    ? Vector2{0, 1}
                                                          : Vector2{0, -1};
    ExecuteEvents::Execute<IMoveHandler>(_selected, data, &IMoveHandler::OnMove);
    break;
  }
  // Checked again, since the move may have changed the selection: submit and cancel go to what is
  // selected now.
  if (!_selected) return;
  BaseEventData data;
  if (std::any_of(std::begin(kSubmitKeys), std::end(kSubmitKeys),
                  [](const char* key) { return Input::GetKeyDown(key); })) {
    ExecuteEvents::Execute<ISubmitHandler>(_selected, data, &ISubmitHandler::OnSubmit);
  }
  if (Input::GetKeyDown("escape")) {
    ExecuteEvents::Execute<ICancelHandler>(_selected, data, &ICancelHandler::OnCancel);
  }
}

}  // namespace engine

#include "platform/base/types/registry.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/event_trigger.h"
#include "platform/engine/input/input.h"

namespace engine {

void Input::Describe(Registry& types) {
  types.Enum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                               {"Moved", TouchPhase::Moved},
                                               {"Stationary", TouchPhase::Stationary},
                                               {"Ended", TouchPhase::Ended},
                                               {"Canceled", TouchPhase::Canceled}});
  types.Record<Touch>("Engine.Touch")
      .Field("fingerId", &Touch::fingerId)
      .Field("position", &Touch::position)
      .Field("deltaPosition", &Touch::deltaPosition)
      .Field("phase", &Touch::phase);
  types.Statics("Engine.Input")
      .StaticProperty("mousePresent", &Input::MousePresent)
      .StaticProperty("mousePosition",
                      [] {
                        const Vector2 p = Input::MousePosition();
                        return Vector3{p.x, p.y, 0};
                      })
      .StaticProperty("mouseScrollDelta", &Input::MouseScrollDelta)
      .StaticProperty("touchCount", &Input::TouchCount)
      .StaticProperty("touchSupported", &Input::TouchSupported)
      .StaticProperty("touches", [] { return Input::Touches(); })
      .StaticProperty("anyKey", &Input::AnyKey)
      .StaticProperty("anyKeyDown", &Input::AnyKeyDown)
      .StaticProperty("inputString", [] { return Input::InputString(); })
      .Static("GetTouch", &Input::GetTouch)
      .Names("index")
      .Static("GetMouseButton", &Input::GetMouseButton)
      .Names("button")
      .Static("GetMouseButtonDown", &Input::GetMouseButtonDown)
      .Names("button")
      .Static("GetMouseButtonUp", &Input::GetMouseButtonUp)
      .Names("button")
      .Static("GetKey", &Input::GetKey)
      .Names("key")
      .Static("GetKeyDown", &Input::GetKeyDown)
      .Names("key")
      .Static("GetKeyUp", &Input::GetKeyUp)
      .Names("key");
}

void RaycastResult::Describe(Registry& types) {
  using T = RaycastResult;
  types.Record<T>("Engine.RaycastResult")
      .Field("gameObject", &T::gameObject)
      .Field("module", &T::module)
      .Field("distance", &T::distance)
      .Field("index", &T::index)
      .Field("depth", &T::depth)
      .Field("sortingLayer", &T::sortingLayer)
      .Field("sortingOrder", &T::sortingOrder)
      .Field("worldPosition", &T::worldPosition)
      .Field("worldNormal", &T::worldNormal)
      .Field("screenPosition", &T::screenPosition)
      .Field("displayIndex", &T::displayIndex)
      .Property("isValid", &T::IsValid)
      .Method("Clear", &T::Clear);
}

void BaseEventData::Describe(Registry& types) {
  using T = BaseEventData;
  types.Class<T>("Engine.BaseEventData")
      .Property("used", &T::used)
      .Property("selectedObject", &T::SelectedObject, &T::SetSelectedObject)
      .Method("Use", &T::Use)
      .Method("Reset", &T::Reset);
}

void PointerEventData::Describe(Registry& types) {
  using T = PointerEventData;
  types.Enum<InputButton>("Engine.InputButton", {{"Left", InputButton::Left},
                                                 {"Right", InputButton::Right},
                                                 {"Middle", InputButton::Middle}});
  types.Class<T, BaseEventData>("Engine.PointerEventData")
      .StateField("pointerId", &T::pointerId)
      .StateField("button", &T::button)
      .StateField("position", &T::position)
      .StateField("delta", &T::delta)
      .StateField("pressPosition", &T::pressPosition)
      .StateField("scrollDelta", &T::scrollDelta)
      .StateField("clickTime", &T::clickTime)
      .StateField("clickCount", &T::clickCount)
      .StateField("eligibleForClick", &T::eligibleForClick)
      .StateField("useDragThreshold", &T::useDragThreshold)
      .StateField("dragging", &T::dragging)
      .StateField("pointerEnter", &T::pointerEnter)
      .StateField("pointerPress", &T::pointerPress)
      .StateField("rawPointerPress", &T::rawPointerPress)
      .StateField("lastPress", &T::lastPress)
      .StateField("pointerDrag", &T::pointerDrag)
      .StateField("pointerClick", &T::pointerClick)
      .StateField("pointerCurrentRaycast", &T::pointerCurrentRaycast)
      .StateField("pointerPressRaycast", &T::pointerPressRaycast)
      .Property("hovered", &T::hovered)
      .Property("enterEventCamera", &T::EnterEventCamera)
      .Property("pressEventCamera", &T::PressEventCamera)
      .Method("IsPointerMoving", &T::IsPointerMoving)
      .Method("IsScrolling", &T::IsScrolling);
}

void AxisEventData::Describe(Registry& types) {
  using T = AxisEventData;
  types.Enum<MoveDirection>("Engine.MoveDirection", {{"Left", MoveDirection::Left},
                                                     {"Up", MoveDirection::Up},
                                                     {"Right", MoveDirection::Right},
                                                     {"Down", MoveDirection::Down},
                                                     {"None", MoveDirection::None}});
  types.Class<T, BaseEventData>("Engine.AxisEventData")
      .StateField("moveVector", &T::moveVector)
      .StateField("moveDir", &T::moveDir);
}

void BaseRaycaster::Describe(Registry& types) {
  using T = BaseRaycaster;
  types.Class<T, Behaviour>("Engine.BaseRaycaster");
  ClassOf<T>().construct = nullptr;
  types.Extend<T>()
      .Property("eventCamera", &T::EventCamera)
      .Property("sortOrderPriority", &T::SortOrderPriority)
      .Property("renderOrderPriority", &T::RenderOrderPriority)
      .Method("Raycast",
              [](T& self, PointerEventData& data) {
                std::vector<RaycastResult> results;
                self.Raycast(data, results);
                return results;
              })
      .Names("data");
}

void GraphicRaycaster::Describe(Registry& types) {
  using T = GraphicRaycaster;
  types.Enum<BlockingObjects>("Engine.BlockingObjects", {{"None", BlockingObjects::None},
                                                         {"TwoD", BlockingObjects::TwoD},
                                                         {"ThreeD", BlockingObjects::ThreeD},
                                                         {"All", BlockingObjects::All}});
  types.Class<T, BaseRaycaster>("Engine.GraphicRaycaster")
      .Field("ignoreReversedGraphics", &T::ignoreReversedGraphics)
      .Field("blockingObjects", &T::blockingObjects);
}

void EventSystem::Describe(Registry& types) {
  using T = EventSystem;
  types.Class<T, Behaviour>("Engine.EventSystem")
      .StaticProperty("current", &T::Current)
      .Field("pixelDragThreshold", &T::pixelDragThreshold)
      .Field("sendNavigationEvents", &T::sendNavigationEvents)
      .Field("firstSelectedGameObject", &T::firstSelectedGameObject)
      .Property("currentSelectedGameObject", &T::CurrentSelectedGameObject)
      .Property("alreadySelecting", &T::AlreadySelecting)
      .Method("SetSelectedGameObject", &T::SetSelectedGameObject)
      .Names("object")
      .Method("RaycastAll", [](T& self, PointerEventData& data) { return self.RaycastAll(data); })
      .Names("data")
      .Method("IsPointerOverGameObject", &T::IsPointerOverGameObject, {-1})
      .Names("pointerId")
      .Method("GetPointerData", &T::GetPointerData)
      .Names("pointerId");
}

void EventTriggerEntry::Describe(Registry& types) {
  using T = EventTriggerEntry;
  types.Class<T>("Engine.EventTriggerEntry")
      .Field("eventID", &T::eventID)
      .Property("callback", [](T& self) { return static_cast<ListenerList*>(&self.callback); });
}

void EventTrigger::Describe(Registry& types) {
  using T = EventTrigger;
  types.Enum<EventTriggerType>(
      "Engine.EventTriggerType",
      {{"PointerEnter", EventTriggerType::PointerEnter},
       {"PointerExit", EventTriggerType::PointerExit},
       {"PointerDown", EventTriggerType::PointerDown},
       {"PointerUp", EventTriggerType::PointerUp},
       {"PointerClick", EventTriggerType::PointerClick},
       {"Drag", EventTriggerType::Drag},
       {"Drop", EventTriggerType::Drop},
       {"Scroll", EventTriggerType::Scroll},
       {"UpdateSelected", EventTriggerType::UpdateSelected},
       {"Select", EventTriggerType::Select},
       {"Deselect", EventTriggerType::Deselect},
       {"Move", EventTriggerType::Move},
       {"InitializePotentialDrag", EventTriggerType::InitializePotentialDrag},
       {"BeginDrag", EventTriggerType::BeginDrag},
       {"EndDrag", EventTriggerType::EndDrag},
       {"Submit", EventTriggerType::Submit},
       {"Cancel", EventTriggerType::Cancel}});
  types.Class<T, Behaviour>("Engine.EventTrigger")
      .Property("triggers", &T::triggers)
      .Method("AddEntry", &T::AddEntry)
      .Names("type")
      .Method("OnPointerEnter", &T::OnPointerEnter)
      .Names("data")
      .Method("OnPointerExit", &T::OnPointerExit)
      .Names("data")
      .Method("OnPointerDown", &T::OnPointerDown)
      .Names("data")
      .Method("OnPointerUp", &T::OnPointerUp)
      .Names("data")
      .Method("OnPointerClick", &T::OnPointerClick)
      .Names("data")
      .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
      .Names("data")
      .Method("OnBeginDrag", &T::OnBeginDrag)
      .Names("data")
      .Method("OnDrag", &T::OnDrag)
      .Names("data")
      .Method("OnEndDrag", &T::OnEndDrag)
      .Names("data")
      .Method("OnDrop", &T::OnDrop)
      .Names("data")
      .Method("OnScroll", &T::OnScroll)
      .Names("data")
      .Method("OnUpdateSelected", &T::OnUpdateSelected)
      .Names("data")
      .Method("OnSelect", &T::OnSelect)
      .Names("data")
      .Method("OnDeselect", &T::OnDeselect)
      .Names("data")
      .Method("OnMove", &T::OnMove)
      .Names("data")
      .Method("OnSubmit", &T::OnSubmit)
      .Names("data")
      .Method("OnCancel", &T::OnCancel)
      .Names("data");
}

void DescribeInput(Registry& types) {
  Input::Describe(types);
  RaycastResult::Describe(types);
  BaseEventData::Describe(types);
  PointerEventData::Describe(types);
  AxisEventData::Describe(types);
  types.Interface<IPointerEnterHandler>("Engine.IPointerEnterHandler");
  types.Interface<IPointerExitHandler>("Engine.IPointerExitHandler");
  types.Interface<IPointerDownHandler>("Engine.IPointerDownHandler");
  types.Interface<IPointerUpHandler>("Engine.IPointerUpHandler");
  types.Interface<IPointerClickHandler>("Engine.IPointerClickHandler");
  types.Interface<IInitializePotentialDragHandler>("Engine.IInitializePotentialDragHandler");
  types.Interface<IBeginDragHandler>("Engine.IBeginDragHandler");
  types.Interface<IDragHandler>("Engine.IDragHandler");
  types.Interface<IEndDragHandler>("Engine.IEndDragHandler");
  types.Interface<IDropHandler>("Engine.IDropHandler");
  types.Interface<IScrollHandler>("Engine.IScrollHandler");
  types.Interface<IUpdateSelectedHandler>("Engine.IUpdateSelectedHandler");
  types.Interface<ISelectHandler>("Engine.ISelectHandler");
  types.Interface<IDeselectHandler>("Engine.IDeselectHandler");
  types.Interface<IMoveHandler>("Engine.IMoveHandler");
  types.Interface<ISubmitHandler>("Engine.ISubmitHandler");
  types.Interface<ICancelHandler>("Engine.ICancelHandler");
  BaseRaycaster::Describe(types);
  GraphicRaycaster::Describe(types);
  EventSystem::Describe(types);
  EventTriggerEntry::Describe(types);
  EventTrigger::Describe(types);
}

}  // namespace engine

// Takes every kind of interface event on its object and hands each to the callbacks of its entries
// for that kind, in the order they were added. A subclass overrides the handlers it wants to take
// over; the others keep calling the entries.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/input/event_handlers.h"

namespace engine {

// Run compares these with an entry's eventID. The numbers are written out and follow neither the
// order of the interfaces nor that of the handlers below, so give a new kind its own unused number
// and do not count positions.
enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
};

// One kind of event with its callbacks. The trigger holds entries by shared pointer, so a caller
// that keeps what AddEntry returned can still change the entry later.
class EventTriggerEntry : public Object {
 public:
  EventTriggerType eventID = EventTriggerType::PointerClick;
  // Gets each kind as a BaseEventData pointer, so a callback for a pointer kind must cast down to
  // read the position. Do not keep the pointer: for selection kinds the event system passes a
  // local.
  Listeners<BaseEventData*> callback;

  static void Describe(Registry& types);
};

// Implementing all the interfaces makes this object the handler that ExecuteHierarchy finds for
// each kind, even with no entry for it. An enabled trigger inside a scrolling list thus takes the
// scroll, and the list above does not hear it.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
 public:
  // Several entries may share a kind, and null ones are skipped. Run walks a copy, so an entry
  // added by a callback is first called at the next event of its kind.
  std::vector<std::shared_ptr<EventTriggerEntry>> triggers;

  // A new entry for that kind, at the end.
  std::shared_ptr<EventTriggerEntry> AddEntry(EventTriggerType type);

  void OnPointerEnter(PointerEventData& data) override {
    Run(EventTriggerType::PointerEnter, data);
  }
  void OnPointerExit(PointerEventData& data) override { Run(EventTriggerType::PointerExit, data); }
  void OnPointerDown(PointerEventData& data) override { Run(EventTriggerType::PointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Run(EventTriggerType::PointerUp, data); }
  void OnPointerClick(PointerEventData& data) override {
    Run(EventTriggerType::PointerClick, data);
  }
  void OnInitializePotentialDrag(PointerEventData& data) override {
    Run(EventTriggerType::InitializePotentialDrag, data);
  }
  void OnBeginDrag(PointerEventData& data) override { Run(EventTriggerType::BeginDrag, data); }
  void OnDrag(PointerEventData& data) override { Run(EventTriggerType::Drag, data); }
  void OnEndDrag(PointerEventData& data) override { Run(EventTriggerType::EndDrag, data); }
  void OnDrop(PointerEventData& data) override { Run(EventTriggerType::Drop, data); }
  void OnScroll(PointerEventData& data) override { Run(EventTriggerType::Scroll, data); }
  void OnUpdateSelected(BaseEventData& data) override {
    Run(EventTriggerType::UpdateSelected, data);
  }
  void OnSelect(BaseEventData& data) override { Run(EventTriggerType::Select, data); }
  void OnDeselect(BaseEventData& data) override { Run(EventTriggerType::Deselect, data); }
  void OnMove(AxisEventData& data) override { Run(EventTriggerType::Move, data); }
  void OnSubmit(BaseEventData& data) override { Run(EventTriggerType::Submit, data); }
  void OnCancel(BaseEventData& data) override { Run(EventTriggerType::Cancel, data); }

  static void Describe(Registry& types);

 private:
  void Run(EventTriggerType type, BaseEventData& data);
};

}  // namespace engine

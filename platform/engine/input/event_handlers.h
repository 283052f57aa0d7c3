// The kinds of interface events a component can take, one interface each, and how the event
// system reaches them. A component takes a kind by deriving from its interface; only active and
// enabled behaviours hear events.
#pragma once

#include <functional>

#include "platform/engine/input/event_data.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

class EventHandler {
 public:
  virtual ~EventHandler() = default;
};

// The pointer came over the object or one of its children, or left it and them.
class IPointerEnterHandler : public virtual EventHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler : public virtual EventHandler {
 public:
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler : public virtual EventHandler {
 public:
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
// Told on the object that took the press, wherever the pointer is let go.
class IPointerUpHandler : public virtual EventHandler {
 public:
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and a release on the same object; `clickCount` counts quick repeats.
class IPointerClickHandler : public virtual EventHandler {
 public:
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
// A press on something that can be dragged, before it is known whether a drag follows.
class IInitializePotentialDragHandler : public virtual EventHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler : public virtual EventHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler : public virtual EventHandler {
 public:
  virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler : public virtual EventHandler {
 public:
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
// A drag ended over the object.
class IDropHandler : public virtual EventHandler {
 public:
  virtual void OnDrop(PointerEventData& data) = 0;
};
class IScrollHandler : public virtual EventHandler {
 public:
  virtual void OnScroll(PointerEventData& data) = 0;
};
// The selected object hears these.
class IUpdateSelectedHandler : public virtual EventHandler {
 public:
  virtual void OnUpdateSelected(BaseEventData& data) = 0;
};
class ISelectHandler : public virtual EventHandler {
 public:
  virtual void OnSelect(BaseEventData& data) = 0;
};
class IDeselectHandler : public virtual EventHandler {
 public:
  virtual void OnDeselect(BaseEventData& data) = 0;
};
class IMoveHandler : public virtual EventHandler {
 public:
  virtual void OnMove(AxisEventData& data) = 0;
};
class ISubmitHandler : public virtual EventHandler {
 public:
  virtual void OnSubmit(BaseEventData& data) = 0;
};
class ICancelHandler : public virtual EventHandler {
 public:
  virtual void OnCancel(BaseEventData& data) = 0;
};

// Delivers events. Each call walks a snapshot of the components, so a handler may add, remove or
// destroy components and objects; one destroyed meanwhile is skipped. A handler's failure is
// logged and the others still hear the event.
class ExecuteEvents {
 public:
  // Calls `call` on each handler of kind H on the object; false when it has none.
  template <class H, class D>
  static bool Execute(const Ref<SceneObject>& target, D& data, void (H::*call)(D&)) {
    return Deliver(target, [&](Component& component) {
      auto* handler = dynamic_cast<H*>(&component);
      if (!handler) return false;
      (handler->*call)(data);
      return true;
    });
  }

  // The object or its nearest ancestor that has a handler of kind H.
  template <class H>
  static Ref<SceneObject> GetEventHandler(const Ref<SceneObject>& target) {
    return FindUp(target, [](Component& component) { return dynamic_cast<H*>(&component); });
  }

  // Executes on the object or, when it has no such handler, on its nearest ancestor that has;
  // gives that one, or null.
  template <class H, class D>
  static Ref<SceneObject> ExecuteHierarchy(const Ref<SceneObject>& target, D& data,
                                           void (H::*call)(D&)) {
    const Ref<SceneObject> handler = GetEventHandler<H>(target);
    if (handler) Execute<H>(handler, data, call);
    return handler;
  }

 private:
  static bool Deliver(const Ref<SceneObject>& target, const std::function<bool(Component&)>& call);
  static bool HasHandler(const SceneObject& object, const std::function<bool(Component&)>& test);
  static Ref<SceneObject> FindUp(const Ref<SceneObject>& target,
                                 const std::function<bool(Component&)>& test);
};

}  // namespace engine

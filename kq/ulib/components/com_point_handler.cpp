/*
 * Each engine callback passes its data to Forward with the matching GID name, and Forward hands
 * both to the dispatcher found on the same object. Waking adds that dispatcher if it is absent, so
 * the handler also works when it is placed on an object by itself.
 */
#include "kq/ulib/components/com_point_handler.h"

#include "kq/ulib/components/com_event_dispatcher.h"
#include "kq/ulib/core/gid.h"
#include "platform/engine/scene/scene_object.h"

namespace kq::ulib {

void ComPointHandler::OnWake() {
  if (!Owner().GetComponent<ComEventDispatcher>(engine::SceneObject::Search::Self, true)) {
    Owner().AddComponent<ComEventDispatcher>();
  }
}

void ComPointHandler::Forward(std::string_view type, engine::PointerEventData& data) {
  // Looked up for every event and not stored, so a dispatcher that has been removed just means the
  // event is dropped.
  const auto dispatcher =
      Owner().GetComponent<ComEventDispatcher>(engine::SceneObject::Search::Self, true);
  if (!dispatcher) return;
  // The event system's data is shared and may be kept; data that a caller made on its stack is
  // only watched.
  const auto shared = data.weak_from_this().lock();
  // The shared form joins the existing ownership while pointing at data itself, so a listener that
  // keeps the argument keeps the event data alive. The Ref form owns nothing.
  const base::Value argument =
      shared ? base::Value(std::shared_ptr<engine::PointerEventData>(shared, &data))
             : base::Value(base::Ref<engine::PointerEventData>(&data));
  dispatcher->Dispatch(type, {argument});
}

void ComPointHandler::OnPointerEnter(engine::PointerEventData& data) {
  Forward(GID::e_enter, data);
}
void ComPointHandler::OnPointerExit(engine::PointerEventData& data) { Forward(GID::e_exit, data); }
void ComPointHandler::OnPointerDown(engine::PointerEventData& data) { Forward(GID::e_down, data); }
void ComPointHandler::OnPointerUp(engine::PointerEventData& data) { Forward(GID::e_up, data); }
void ComPointHandler::OnPointerClick(engine::PointerEventData& data) {
  Forward(GID::e_click, data);
}
void ComPointHandler::OnBeginDrag(engine::PointerEventData& data) {
  Forward(GID::e_drag_begin, data);
}
void ComPointHandler::OnDrag(engine::PointerEventData& data) { Forward(GID::e_drag, data); }
void ComPointHandler::OnEndDrag(engine::PointerEventData& data) { Forward(GID::e_drag_end, data); }

}  // namespace kq::ulib

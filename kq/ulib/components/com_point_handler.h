// Turns the pointer's events on its object into kq events on the object's dispatcher, so that
// scripts hear presses, clicks and drags by adding listeners. The dispatcher adds it with the
// first pointer listener and destroys it with the last; it keeps a dispatcher on its object.
#pragma once

#include <string_view>

#include "platform/engine/input/event_handlers.h"
#include "platform/engine/scene/behaviour.h"

namespace kq::ulib {

class ComPointHandler : public engine::Behaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
 public:
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerClick(engine::PointerEventData& data) override;
  void OnBeginDrag(engine::PointerEventData& data) override;
  void OnDrag(engine::PointerEventData& data) override;
  void OnEndDrag(engine::PointerEventData& data) override;

 protected:
  void OnWake() override;

 private:
  // The event data goes along unchanged, as the only argument.
  void Forward(std::string_view type, engine::PointerEventData& data);
};

}  // namespace kq::ulib

// A control that does something when clicked, or submitted from the keys while selected: its
// `onClick` listeners run in the order they were added.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Listeners<> onClick;

  // A click of the left button while it is active and interactable.
  void OnPointerClick(PointerEventData& data) override;
  // As a click, shown pressed for a moment.
  void OnSubmit(BaseEventData& data) override;

  static void Describe(Registry& types);

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Press();

  std::optional<double> _submittedUntil;  // unscaled seconds
};

}  // namespace engine

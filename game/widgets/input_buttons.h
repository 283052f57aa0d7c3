// Buttons for scripts that tell more than a click: one that fires on a double click, and one that
// tells a click from a press held for some seconds.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/ui/button.h"

namespace Game {

// Fires on the second and each further quick click of the left button on it, as the event system
// counts them.
class DoubleClickButton : public engine::Selectable, public engine::IPointerClickHandler {
 public:
  using ButtonDoubleClickedEvent = base::Listeners<>;

  // Its listeners run in the order added.
  ButtonDoubleClickedEvent m_OnDoubleClick;

  void AddDBClickEvent(const base::Function& eventFunc);
  void OnPointerClick(engine::PointerEventData& data) override;

 protected:
  void OnDestroy() override;

 private:
  std::vector<base::Function> _luaFunc;
  int _id = 0;
};

// A click that follows a press shorter than `holdSeconds` is a normal click; a press that lasts
// that long on the button fires the hold at once, and the release after it clicks nothing. A press
// that leaves the button can no longer become a hold.
class HoldableButton : public engine::Button {
 public:
  int holdSeconds = 1;
  base::Listeners<> onNormalClick, onHold;

  int GetButtonState() const { return int(CurrentSelectionState()); }
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void RegLuaOnNormalClickEvent(const base::Function& func);
  void RegLuaOnHoldEvent(const base::Function& func);

 protected:
  void OnWake() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void OnOwnClick();

  bool _isPressing = false, _isHoldEvent = false, _hasMovedOut = false;
  double _pointerDownTimeStamp = 0;  // milliseconds since 1970
  base::Function _luaOnNormalClick, _luaOnHold;
};

}  // namespace Game

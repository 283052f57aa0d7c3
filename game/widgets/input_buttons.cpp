/*
 * Turns pointer events of the left mouse button into double clicks, holds and normal clicks, and
 * passes them to native listeners and script functions. The holdable button sets its flags on
 * press, watches the time in its update, and lets its click handler read what the update decided.
 */
#include "game/widgets/input_buttons.h"

#include "runtime/lua/lua_function_helper.h"
#include "runtime/util/utility.h"

namespace Game {

using Framework::LuaFunctionHelper;

namespace {

void Release(base::Function& slot) {
  if (slot) LuaFunctionHelper::Dispose(slot);
  slot = nullptr;
}

}  // namespace

void DoubleClickButton::AddDBClickEvent(const base::Function& eventFunc) {
  // The counter grows in step with the list, so the index is the place of the function added next.
  // The listener looks the function up by that place when it runs.
  const int index = _id++;
  _luaFunc.push_back(eventFunc);
  m_OnDoubleClick.Add([self = base::Ref<DoubleClickButton>(this), index] {
    if (self && index < int(self->_luaFunc.size())) LuaFunctionHelper::Call(self->_luaFunc[index]);
  });
}

void DoubleClickButton::OnPointerClick(engine::PointerEventData& data) {
  if (data.button != engine::InputButton::Left || data.clickCount <= 1) return;
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  m_OnDoubleClick.Invoke();
}

void DoubleClickButton::OnDestroy() {
  Selectable::OnDestroy();
  for (auto& function : _luaFunc) Release(function);
}

void HoldableButton::OnWake() {
  Button::OnWake();
  // The button listens to its own click, so a click reaches the normal-click listeners only
  // through OnOwnClick.
  onClick.Add([self = base::Ref<HoldableButton>(this)] {
    if (self) self->OnOwnClick();
  });
}

void HoldableButton::OnPointerDown(engine::PointerEventData& data) {
  Button::OnPointerDown(data);
  if (data.button != engine::InputButton::Left) return;
  // Cleared on press rather than on release, so the hold flag is still set when the click of that
  // press arrives.
  _hasMovedOut = _isHoldEvent = false;
  _isPressing = true;
  _pointerDownTimeStamp = Framework::Utility::GetNowTimestamp();
}

void HoldableButton::OnPointerUp(engine::PointerEventData& data) {
  Button::OnPointerUp(data);
  if (data.button == engine::InputButton::Left) _isPressing = false;
}

void HoldableButton::OnUpdate() {
  Button::OnUpdate();
  if (!_isPressing || _hasMovedOut) return;
  if (!IsPressed()) {
    // Stays set until the next left press, so coming back onto the button does not resume the
    // hold.
    _hasMovedOut = true;
    return;
  }
  if (_isHoldEvent) return;
  // Timestamps are in milliseconds: with holdSeconds at 1 the hold fires in the first update at
  // least 1000 ms after the press.
  if (Framework::Utility::GetNowTimestamp() - _pointerDownTimeStamp < holdSeconds * 1000.0) return;
  _isHoldEvent = true;
  onHold.Invoke();
  LuaFunctionHelper::Call(_luaOnHold);
}

void HoldableButton::OnOwnClick() {
  if (_isHoldEvent) return;
  onNormalClick.Invoke();
  LuaFunctionHelper::Call(_luaOnNormalClick);
}

void HoldableButton::RegLuaOnNormalClickEvent(const base::Function& func) {
  _luaOnNormalClick = func;
}

void HoldableButton::RegLuaOnHoldEvent(const base::Function& func) { _luaOnHold = func; }

void HoldableButton::OnDestroy() {
  Button::OnDestroy();
  Release(_luaOnNormalClick);
  Release(_luaOnHold);
}

}  // namespace Game

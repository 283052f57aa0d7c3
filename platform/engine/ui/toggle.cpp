/*
 * Switches toggles on and off, and lets a group hold its toggles to one on at a time. A click, a
 * submit or a setter ends in Set, which stores the state, lets an active group put it back or turn
 * the others off, plays the graphic's fade and then tells the listeners. Toggle and group call
 * each other: Set calls NotifyToggleOn, which calls Set on the others. A toggle enters its group's
 * list when enabled and leaves it when disabled.
 */
#include "platform/engine/ui/toggle.h"

#include <algorithm>

#include "platform/engine/scene/scene_object.h"

namespace engine {

constexpr float kFadeSeconds = 0.1f;

void Toggle::Set(bool on, bool notify) {
  if (_isOn == on) return;
  const bool before = _isOn;
  _isOn = on;
  // The group has a say only while both it and this toggle are active; otherwise the new state
  // stands as given.
  if (_group && _group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    // A group that needs one on keeps its last one on.
    if (_isOn || (!_group->AnyTogglesOn() && !_group->allowSwitchOff)) {
      // With only A on, switching A off finds none on and puts A back, so `before` equals _isOn
      // and no listener runs. When B is switched on instead, B already counts as on while A is
      // turned off, so A may stay off.
      _isOn = true;
      _group->NotifyToggleOn(*this, notify);
    }
  }
  PlayEffect(toggleTransition == ToggleTransition::None);
  if (notify && _isOn != before) onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
  const Ref<ToggleGroup> before = _group;
  Join(group, true);
  if (_group && _group != before && _isOn && IsActiveAndEnabled()) _group->NotifyToggleOn(*this);
}

// `remember` keeps the group as its own; a disabled toggle only leaves its group's list.
void Toggle::Join(const Ref<ToggleGroup>& group, bool remember) {
  // Leaving comes first, so a toggle that joins its own group again moves to the end of the list.
  if (_group) _group->UnregisterToggle(*this);
  if (remember) _group = group;
  if (group && IsActiveAndEnabled()) group->RegisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::InternalToggle() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::PlayEffect(bool instant) {
  if (graphic) graphic->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0 : kFadeSeconds, true);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Runs after the base call, because Join registers only a toggle that IsActiveAndEnabled.
  Join(_group, false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  // _group itself is kept, so that OnEnable can join it again.
  if (_group) _group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::OnStart() { PlayEffect(true); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(&toggle)) == _toggles.end()) {
    throw ArgumentError("the toggle " + toggle.Owner().Name() + " is not one of the group " +
                        Owner().Name());
  }
  // Walks a copy, since listeners run by SetIsOn may change the list.
  for (const Ref<Toggle>& other : std::vector(_toggles)) {
    if (!other || other.Get() == &toggle) continue;
    sendCallback ? other->SetIsOn(false) : other->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(_toggles.begin(), _toggles.end(), Ref<Toggle>(&toggle)) == _toggles.end()) {
    _toggles.push_back(&toggle);
  }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(_toggles, Ref<Toggle>(&toggle)); }

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(),
                     [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> on;
  for (const Ref<Toggle>& toggle : _toggles) {
    if (toggle && toggle->IsOn()) on.push_back(toggle);
  }
  return on;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
  const auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  // Without this, Set would put the last toggle back on.
  allowSwitchOff = true;
  for (const Ref<Toggle>& toggle : std::vector(_toggles)) {
    if (toggle) sendCallback ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(_toggles, [](const Ref<Toggle>& toggle) { return !toggle; });
  if (!allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
    const Ref<Toggle> first = _toggles.front();
    first->SetIsOn(true);
    if (first) NotifyToggleOn(*first);
  }
  const auto on = ActiveToggles();
  // The list is in order of registration, so of A, C and D, A stays on and C and D go off.
  for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine

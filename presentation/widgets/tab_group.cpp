/*
 * Carries clicks from the tab buttons to their group and the selection back to them. Waking gives
 * each filled slot its index; a click returns with that index to TabClicked, which calls the click
 * handler and then Select. Change does the work for both ways of selecting. The group holds its
 * two script functions and releases them when they are replaced or it is destroyed.
 */
#include "presentation/widgets/tab_group.h"

#include "runtime/lua/lua_function_helper.h"

namespace Framework {
namespace {

void Replace(base::Function& held, base::Function func) {
  // Setting the same function again must not dispose it, as it stays in use.
  if (held && !(held == func)) LuaFunctionHelper::Dispose(held);
  held = std::move(func);
}

}  // namespace

void TabButton::Initialize(const base::Ref<TabGroup>& tabGroup, int index) {
  _tabGroup = tabGroup;
  _index = index;
  if (_button) _button->onClick.Add(base::Bind(this, &TabButton::OnClick));
}

void TabButton::OnSelected(bool value) {
  if (value == _isSelected) return;
  _isSelected = value;
  if (_button) _button->SetInteractable(!value);
}

void TabButton::OnClick() {
  if (_tabGroup) _tabGroup->TabClicked(_index);
}

void SwapTabButton::OnSelected(bool value) {
  if (value == _isSelected) return;
  // Must precede ShowTargets, which reads the _isSelected set here.
  TabButton::OnSelected(value);
  ShowTargets();
}

void SwapTabButton::ShowTargets() {
  if (_normalTarget) _normalTarget->SetActive(!_isSelected);
  if (_selectedTarget) _selectedTarget->SetActive(_isSelected);
}

void TabGroup::OnWake() {
  for (size_t i = 0; i < _buttons.size(); ++i) {
    if (_buttons[i]) _buttons[i]->Initialize(this, int(i));
  }
  selectedIndex = -1;
}

void TabGroup::TabClicked(int index) {
  // Runs before the selection moves, so the handler still sees the previous selectedIndex.
  LuaFunctionHelper::Call(_onTabClicked, index);
  Select(index);
}

bool TabGroup::Change(int index) {
  // With three slots, 3 becomes -1 and deselects every tab; asking for 3 again is then no change.
  if (index < 0 || index >= ButtonCount()) index = -1;
  if (index == selectedIndex) return false;
  selectedIndex = index;
  // A copy: a tab's reaction may change the slots.
  const auto buttons = _buttons;
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i]) buttons[i]->OnSelected(int(i) == index);
  }
  return true;
}

void TabGroup::Select(int index) {
  // Passes selectedIndex and not the argument, so an index outside the slots reaches the handler
  // as -1.
  if (Change(index)) LuaFunctionHelper::Call(_onChanged, selectedIndex);
}

void TabGroup::SelectFromHigh(int index) { Change(index); }

void TabGroup::OnTabClicked(base::Function func) { Replace(_onTabClicked, std::move(func)); }
void TabGroup::OnChanged(base::Function func) { Replace(_onChanged, std::move(func)); }

base::Ref<TabButton> TabGroup::GetButton(int index) const {
  if (index < 0 || index >= ButtonCount()) return nullptr;
  return _buttons[size_t(index)];
}

void TabGroup::OnDestroy() {
  LuaFunctionHelper::Dispose(_onChanged);
  LuaFunctionHelper::Dispose(_onTabClicked);
}

}  // namespace Framework

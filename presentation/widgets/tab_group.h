// A row of tab buttons of which at most one is selected. A click on a tab tells the scripts which
// tab was clicked and then selects it; the selected tab cannot be clicked again. Slots count from
// 0, and -1 means that none is selected.
#pragma once

#include <vector>

#include "platform/base/types/value.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/button.h"

namespace Framework {

class TabGroup;

class TabButton : public engine::Behaviour {
 public:
  // Remembers its group and place, and listens to its button's clicks.
  virtual void Initialize(const base::Ref<TabGroup>& tabGroup, int index);
  // Only while it is not selected can its button be clicked.
  virtual void OnSelected(bool value);
  // Tells the group of the click, then has itself selected.
  virtual void OnClick();

  base::Ref<engine::Button> GetButton() const { return _button; }
  bool IsSelected() const { return _isSelected; }

  base::Ref<engine::Button> _button;  // set in the scene
  base::Ref<TabGroup> _tabGroup;
  int _index = 0;
  bool _isSelected = false;
};

// Shows one object while it is not selected and another while it is.
class SwapTabButton : public TabButton {
 public:
  void OnSelected(bool value) override;

  base::Ref<engine::SceneObject> _normalTarget, _selectedTarget;  // set in the scene

 protected:
  void OnWake() override { ShowTargets(); }

 private:
  void ShowTargets();
};

class TabGroup : public engine::Behaviour {
 public:
  int SelectedIndex() const { return selectedIndex; }
  int ButtonCount() const { return int(_buttons.size()); }
  // Outside the slots it selects none. Tells the scripts of the change.
  void Select(int index);
  // The same for a selection that the scripts make themselves: they are not told.
  void SelectFromHigh(int index);
  // Called with the slot's index; the function set before is released.
  void OnTabClicked(base::Function func);
  void OnChanged(base::Function func);
  base::Ref<TabButton> GetButton(int index) const;

  // From a tab's click.
  void TabClicked(int index);

  int selectedIndex = -1;
  std::vector<base::Ref<TabButton>> _buttons;  // set in the scene; a slot may be empty
  base::Function _onChanged, _onTabClicked;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  // False when it is already the selected one.
  bool Change(int index);
};

}  // namespace Framework

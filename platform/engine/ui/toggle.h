// A control that is on or off; a click or a submit switches it. Its graphic (a check mark) shows
// while it is on. Toggles of one group are on one at a time, and unless the group allows it one
// of them always is. `onValueChanged` listeners run in the order they were added.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };

  ToggleTransition toggleTransition = ToggleTransition::Fade;
  Ref<Graphic> graphic;
  Listeners<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  Ref<ToggleGroup> GetGroup() const { return _group; }
  void SetGroup(const Ref<ToggleGroup>& group);

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;

  static void Describe(Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  // Switches it, when it is active and interactable.
  virtual void InternalToggle();
  void PlayEffect(bool instant);

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void Join(const Ref<ToggleGroup>& group, bool tellGroup);

  bool _isOn = true;
  Ref<ToggleGroup> _group;
};

class ToggleGroup : public Behaviour {
 public:
  // Whether all of its toggles may be off.
  bool allowSwitchOff = false;

  // Turns the others off.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  bool AnyTogglesOn() const;
  std::vector<Ref<Toggle>> ActiveToggles() const;
  Ref<Toggle> GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // One is on, unless none need be; of several, the first stays on.
  void EnsureValidState();

  static void Describe(Registry& types);

 protected:
  void OnStart() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine

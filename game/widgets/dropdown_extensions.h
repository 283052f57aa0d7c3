// Extensions of the dropdown, toggle and slider for the scripts: a dropdown that says when its
// list opens and closes, a helper that fills one from options with string ids and turns its arrow
// over while the list is open, a dropdown that lets scripts decorate each list item, a slider that
// says when it is let go, and a switch-style toggle whose knob slides between two places.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/dropdown.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/toggle.h"

namespace Game {

// Calls `arrowShow(true)` once a click has opened the list, and `arrowShow(false)` when the
// control is selected again, as it is when the list closes.
class DropdownExtend : public engine::Dropdown {
 public:
  std::function<void(bool)> arrowShow;

  void OnPointerClick(engine::PointerEventData& data) override;
  void OnSelect(engine::BaseEventData& data) override;
};

// Fills the DropdownExtend on its object from options that carry string ids, and tells
// `afterValueChg` the id of each new value. `afterValueChg` is called directly: its error reaches
// the caller.
class DropdownHelper : public engine::Behaviour {
 public:
  base::Function afterValueChg;
  // The option's index as a decimal text to its id, and back. An option without an id has
  // none in the first.
  std::map<std::string, std::optional<std::string>> idxIdDict;
  std::map<std::string, int> idIsxDict;
  float duration = 0.25f;  // seconds of the arrow's turn
  base::Ref<engine::Transform> arrow;

  // The id of the current value; an index without an entry raises.
  std::optional<std::string> GetCurSelect() const;
  // Options from the entries of a script's table: "id" and "txt" texts and an "img" sprite.
  void AddOptions(const base::Value& options);
  void AddTxtList(const base::Value& txt);
  void AddImgList(const base::Value& sprites);
  // An option without an id joins the list and then raises.
  void AddImgOption(const std::optional<std::string>& id, std::shared_ptr<engine::Sprite> texture);
  void AddTxtOption(const std::optional<std::string>& id, const std::string& txt);
  void AddTxtAndImg(const std::optional<std::string>& id, const std::string& txt,
                    std::shared_ptr<engine::Sprite> texture);
  void ClearOptions();
  // Selects the option of that id, which the value's listeners then hear; an unknown id raises.
  void SetValue(const std::string& key);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  enum Parts { kId = 1, kText = 2, kImage = 4 };
  void AddList(const base::Value& options, const char* error, int parts);
  void AddOption(const std::optional<std::string>& id, std::shared_ptr<engine::OptionData> option);
  void TurnArrow(bool show);
  engine::Dropdown& Control() const;

  base::Ref<DropdownExtend> _dropdown;
  std::shared_ptr<engine::Tween> _tween;
};

// Tells `createItemCallBack(count, item object)` of each list item it makes, numbered from 1 in
// each opening, and `onListDestroy()` when the list goes.
class CustomDropDown : public engine::Dropdown {
 public:
  base::Function createItemCallBack, onListDestroy;

  base::Ref<engine::DropdownItem> CreateItem(
      const base::Ref<engine::DropdownItem>& itemTemplate) override;
  void DestroyDropdownList(const base::Ref<engine::SceneObject>& list) override;

 protected:
  void OnDestroy() override;

 private:
  int _itemCount = 0;
};

// Calls `afterValueChg()` directly each time the pointer lets it go.
class SlideExtend : public engine::Slider {
 public:
  base::Function afterValueChg;

  void OnPointerUp(engine::PointerEventData& data) override;
};

// Slides the toggle's knob between `minPosX` (off) and `maxPosX` (on) over `duration`, fills
// `fill` with it, and shows `handleOnImg` or `handleOffImg` on the knob. Without a knob it
// removes itself.
class ToggleHelper : public engine::Behaviour {
 public:
  base::Ref<engine::RectTransform> handler;
  base::Ref<engine::Image> fill;
  float minPosX = 0, maxPosX = 0, duration = 0;
  std::shared_ptr<engine::Sprite> handleOnImg, handleOffImg;

  // Changes the value with the knob and fill placed at once.
  void SetToggleIsOnSilently(bool on);

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void OnValueChanged(bool on);
  void Refresh(bool on);
  void ShowKnobSprite(bool on);
  void PlaceKnob(float x);
  static void Kill(std::shared_ptr<engine::Tween>& tween);

  base::Ref<engine::Toggle> _toggle;
  bool _silent = false;
  float _handlerPosY = 0;
  std::shared_ptr<engine::Tween> _fillTween, _handleTween;
};

}  // namespace Game

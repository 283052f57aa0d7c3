/*
 * Passes what the dropdown, slider and toggle controls do on to script functions, and adds the
 * arrow, fill and knob animations. The dropdown's own click and select handling drives the arrow
 * through a callback that the helper installs when it wakes. The helper keeps two maps, from index
 * to id and from id to index, in step with the control's option list, so options have to be added
 * and cleared through it for ids to resolve. A new tween replaces the one still running on the
 * same part.
 */
#include "game/widgets/dropdown_extensions.h"

#include "platform/base/types/errors.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/util/transform_utility.h"
#include "runtime/host/debug.h"
#include "runtime/lua/lua_function_helper.h"

namespace Game {

using engine::OptionData, engine::Sprite, engine::Tween, engine::Tweens;
using Framework::LuaFunctionHelper;

// The base handles the click first, so the callback runs after the control has done its own work.
void DropdownExtend::OnPointerClick(engine::PointerEventData& data) {
  Dropdown::OnPointerClick(data);
  if (arrowShow) arrowShow(true);
}

void DropdownExtend::OnSelect(engine::BaseEventData& data) {
  Dropdown::OnSelect(data);
  if (arrowShow) arrowShow(false);
}

// ---- the helper

void DropdownHelper::OnWake() {
  _dropdown = Owner().GetComponent<DropdownExtend>();
  if (!arrow) {
    if (auto found = GetTransform().Find("Arrow")) arrow = found;
  }
  if (_dropdown) {
    // The callback holds a handle and tests it, so a click that comes after the helper is gone
    // does nothing.
    _dropdown->arrowShow = [self = base::Ref<DropdownHelper>(this)](bool show) {
      if (self) self->TurnArrow(show);
    };
  }
}

void DropdownHelper::OnStart() {
  if (!_dropdown) return;
  // GetCurSelect raises for an index that has no entry, so a value pointing at an option not added
  // through this helper raises here, out of the value change.
  _dropdown->onValueChanged.Add([self = base::Ref<DropdownHelper>(this)](int) {
    if (self && self->afterValueChg) self->afterValueChg(self->GetCurSelect());
  });
}

void DropdownHelper::OnDestroy() {
  if (_tween) _tween->Kill();
  _tween = nullptr;
}

// Whatever touches options or the value goes through here and raises without a dropdown, while
// waking, starting and turning the arrow just do nothing.
engine::Dropdown& DropdownHelper::Control() const {
  if (!_dropdown)
    throw base::NullError("[DropdownHelper] There is no DropdownExtend on its object.");
  return *_dropdown;
}

void DropdownHelper::TurnArrow(bool show) {
  if (!arrow) return;
  // Two tweens writing the same scale would fight, so the running one goes first. The new one
  // starts from the present scale: closed halfway through opening, the arrow turns back from where
  // it is.
  if (_tween) _tween->Kill();
  const auto target = arrow;
  _tween = Tweens::To<float>([target] { return target->LocalScale().y; },
                             [target](float y) {
                               auto scale = target->LocalScale();
                               scale.y = y;
                               target->SetLocalScale(scale);
                             },
                             show ? -1.0f : 1.0f, duration);
  _tween->SetTarget(base::Ref<base::Object>(target.Get()));
  _tween->OnComplete([self = base::Ref<DropdownHelper>(this)] {
    if (self) self->_tween = nullptr;
  });
}

// The index is read after the option is appended, so a third option gets 2 and is stored under
// "2". A missing id is stored as none before the error is raised, so the option stays and
// GetCurSelect returns none for it. When an id is used twice, both indexes keep it, but SetValue
// selects the later option.
void DropdownHelper::AddOption(const std::optional<std::string>& id,
                               std::shared_ptr<OptionData> option) {
  auto& options = Control().GetOptions();
  options.push_back(std::move(option));
  const int index = int(options.size()) - 1;
  idxIdDict[std::to_string(index)] = id;
  if (!id) throw base::ArgumentError("[DropdownHelper] An option needs an id.");
  idIsxDict[*id] = index;
}

void DropdownHelper::AddTxtOption(const std::optional<std::string>& id, const std::string& txt) {
  AddOption(id, std::make_shared<OptionData>(txt));
}

void DropdownHelper::AddImgOption(const std::optional<std::string>& id,
                                  std::shared_ptr<Sprite> texture) {
  AddOption(id, std::make_shared<OptionData>(std::move(texture)));
}

void DropdownHelper::AddTxtAndImg(const std::optional<std::string>& id, const std::string& txt,
                                  std::shared_ptr<Sprite> texture) {
  auto option = std::make_shared<OptionData>();
  if (!txt.empty()) option->text = txt;
  if (texture) option->image = std::move(texture);
  AddOption(id, std::move(option));
}

// Replaces the whole list. The old options go before the new ones are looked at, so an empty
// table, or a value that is no table, logs `error` and leaves the dropdown empty.
void DropdownHelper::AddList(const base::Value& options, const char* error, int parts) {
  ClearOptions();
  const base::List entries =
      options.Is(base::Kind::Table) ? options.As<base::Table>().Elements() : base::List{};
  if (entries.empty()) {
    Debug::LogError(base::Value(std::string(error)));
    return;
  }
  for (const base::Value& entry : entries) {
    std::optional<std::string> id;
    std::string txt;
    std::shared_ptr<Sprite> img;
    if (entry.Is(base::Kind::Table)) {
      const auto table = entry.As<base::Table>();
      // An id that is not a text counts as missing, as does that of an entry that is no table.
      // AddOption then raises, which ends the loop: earlier entries stay and later ones are not
      // added.
      if (const auto value = table.Get(base::Value("id")); value.Is(base::Kind::Text)) {
        id = value.AsString();
      }
      if (parts & kText) {
        if (const auto value = table.Get(base::Value("txt")); value.Is(base::Kind::Text)) {
          txt = value.AsString();
        }
      }
      if (parts & kImage) {
        if (const auto value = table.Get(base::Value("img"));
            value.Fits<std::shared_ptr<Sprite>>()) {
          img = value.As<std::shared_ptr<Sprite>>();
        }
      }
    }
    AddTxtAndImg(id, txt, img);
  }
}

void DropdownHelper::AddOptions(const base::Value& options) {
  AddList(options, "txt is null.", kId | kText | kImage);
}

void DropdownHelper::AddTxtList(const base::Value& txt) {
  AddList(txt, "txts is null.", kId | kText);
}

void DropdownHelper::AddImgList(const base::Value& sprites) {
  AddList(sprites, "sprites is null.", kId | kImage);
}

// The maps' indexes are positions in the control's list, so all three are emptied together.
// Without a dropdown this raises before either map is touched.
void DropdownHelper::ClearOptions() {
  Control().ClearOptions();
  idxIdDict.clear();
  idIsxDict.clear();
}

std::optional<std::string> DropdownHelper::GetCurSelect() const {
  const std::string key = std::to_string(Control().GetValue());
  const auto found = idxIdDict.find(key);
  if (found == idxIdDict.end()) {
    throw base::ArgumentError("[DropdownHelper] No option has the index " + key + ".");
  }
  return found->second;
}

void DropdownHelper::SetValue(const std::string& key) {
  const auto found = idIsxDict.find(key);
  if (found == idIsxDict.end()) {
    throw base::ArgumentError("[DropdownHelper] No option has the id \"" + key + "\".");
  }
  Control().SetValue(found->second);
}

// ---- the decorated dropdown and the slider

base::Ref<engine::DropdownItem> CustomDropDown::CreateItem(
    const base::Ref<engine::DropdownItem>& itemTemplate) {
  auto item = Dropdown::CreateItem(itemTemplate);
  // Counts before the script is told, so the first item of an opening is 1.
  ++_itemCount;
  if (createItemCallBack && item) {
    LuaFunctionHelper::Call(createItemCallBack, _itemCount,
                            base::Ref<engine::SceneObject>(&item->Owner()));
  }
  return item;
}

void CustomDropDown::DestroyDropdownList(const base::Ref<engine::SceneObject>& list) {
  _itemCount = 0;
  // The script hears of it before the base takes the list down.
  LuaFunctionHelper::Call(onListDestroy);
  Dropdown::DestroyDropdownList(list);
}

void CustomDropDown::OnDestroy() {
  for (auto* function : {&createItemCallBack, &onListDestroy}) {
    if (*function) LuaFunctionHelper::Dispose(*function);
    *function = nullptr;
  }
  Dropdown::OnDestroy();
}

void SlideExtend::OnPointerUp(engine::PointerEventData& data) {
  Slider::OnPointerUp(data);
  if (afterValueChg) afterValueChg();
}

// ---- the switch

void ToggleHelper::OnWake() {
  // Start checks the knob again, so it does nothing on a helper that is removing itself.
  if (!handler) {
    engine::Destroy(base::Value(base::Ref<ToggleHelper>(this)));
    return;
  }
  _toggle = Owner().GetComponent<engine::Toggle>();
  if (_toggle) {
    _toggle->onValueChanged.Add([self = base::Ref<ToggleHelper>(this)](bool on) {
      if (self) self->OnValueChanged(on);
    });
  }
  if (fill) fill->SetImageType(engine::ImageType::Filled);
  // Kept for OnStart, which sets both coordinates of the knob and must leave its height alone.
  _handlerPosY = handler->AnchoredPosition().y;
}

// The listener hears only changes, so the state the toggle begins with is placed here, without
// animation.
void ToggleHelper::OnStart() {
  if (!handler || !_toggle) return;
  const bool on = _toggle->IsOn();
  Framework::RectTransformExtensions::SetAnchoredPos(*handler, on ? maxPosX : minPosX,
                                                     _handlerPosY);
  Refresh(on);
}

void ToggleHelper::Kill(std::shared_ptr<Tween>& tween) {
  if (tween) tween->Kill();
  tween = nullptr;
}

// Needs both sprites: with just one set, the knob keeps the image it has. The native size is taken
// again because the two may differ in size.
void ToggleHelper::ShowKnobSprite(bool on) {
  if (!handleOnImg || !handleOffImg || !handler) return;
  auto image = handler->Owner().GetComponent<engine::Image>();
  if (!image) return;
  image->SetSprite(on ? handleOnImg : handleOffImg);
  image->SetNativeSize();
}

void ToggleHelper::Refresh(bool on) {
  ShowKnobSprite(on);
  if (fill) fill->SetFillAmount(on ? 1.0f : 0.0f);
}

void ToggleHelper::PlaceKnob(float x) {
  Framework::RectTransformExtensions::SetAnchoredPosX(*handler, x);
}

// Silently, the knob, fill and sprite change at once; otherwise the fill and knob move side by
// side from where they are now, so a toggle flipped midway turns back from there.
void ToggleHelper::OnValueChanged(bool on) {
  if (!handler) return;
  const float target = on ? maxPosX : minPosX;
  if (_silent) {
    // A running animation would carry on and undo the new place.
    Kill(_fillTween);
    Kill(_handleTween);
    PlaceKnob(target);
    Refresh(on);
    return;
  }
  if (fill) {
    Kill(_fillTween);
    const auto image = fill;
    _fillTween = Tweens::To<float>([image] { return image->GetFillAmount(); },
                                   [image](float amount) { image->SetFillAmount(amount); },
                                   on ? 1.0f : 0.0f, duration);
    _fillTween->SetTarget(base::Ref<base::Object>(image.Get()));
  }
  Kill(_handleTween);
  const auto knob = handler;
  _handleTween = Tweens::To<float>(
      [knob] { return knob->AnchoredPosition().x; },
      [knob](float x) { Framework::RectTransformExtensions::SetAnchoredPosX(*knob, x); }, target,
      duration);
  _handleTween->SetTarget(base::Ref<base::Object>(knob.Get()));
  // The knob's sprite changes on arrival, not at the start of the slide.
  _handleTween->OnComplete([self = base::Ref<ToggleHelper>(this), on] {
    if (!self) return;
    self->ShowKnobSprite(on);
    self->_handleTween = nullptr;
  });
}

// The toggle's listener reads the flag while SetIsOn runs. It is lowered on an error too, since
// left raised it would make later clicks jump instead of slide.
void ToggleHelper::SetToggleIsOnSilently(bool on) {
  _silent = true;
  try {
    _toggle->SetIsOn(on);
  } catch (...) {
    _silent = false;
    throw;
  }
  _silent = false;
}

}  // namespace Game

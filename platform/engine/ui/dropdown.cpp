/*
 * Opens a list of options by copying a hidden template, and turns a click on one of its rows into
 * the dropdown's value. Show checks the template once, copies it, fills one row for each option,
 * places the list and lays a full-screen blocker beneath it; Hide starts the fade and removes the
 * blocker. OnUpdate then moves the alpha and destroys the list when its time is up. _destroyAt
 * ties these together: negative means that no removal is due, otherwise it is the unscaled time of
 * the removal. A row's position in _items is its option's index, so the two must keep the same
 * order.
 */
#include "platform/engine/ui/dropdown.h"

#include <algorithm>

#include "platform/base/system/log.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/input/raycaster.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/toggle.h"

namespace engine {
namespace {

// The list draws above every canvas that does not ask for more, its blocker just below it.
constexpr int kListSortingOrder = 30000;

// The search starts at the parent, so an object is not below itself; callers that accept the same
// object test for that separately.
bool IsBelow(const Transform& child, const Transform& ancestor) {
  for (Ref<Transform> at = child.Parent(); at; at = at->Parent()) {
    if (at.Get() == &ancestor) return true;
  }
  return false;
}

// Reuses a component that the template already has, so preparing it does not add a second canvas
// or raycaster.
template <class T>
Ref<T> Ensure(SceneObject& object) {
  Ref<T> component = object.GetComponent<T>(SceneObject::Search::Self, true);
  return component ? component : object.AddComponent<T>();
}

void DestroyObject(const Ref<SceneObject>& object) {
  if (object) Destroy(Value(object));
}

}  // namespace

// Hovering moves the selection, so that keys or a gamepad carry on from the row under the pointer.
void DropdownItem::OnPointerEnter(PointerEventData&) {
  const Ref<EventSystem> system = EventSystem::Current();
  if (system) system->SetSelectedGameObject(&Owner());
}

// While the list is open the selection is on a row, so the row receives the cancel and passes it
// up. This finds the dropdown only when the template, and so its copy, lies below it.
void DropdownItem::OnCancel(BaseEventData&) {
  if (auto dropdown = Owner().GetComponent<Dropdown>(SceneObject::Search::Parents)) {
    dropdown->Hide();
  }
}

// The value is kept as it is. If it was 4 and only two options are given, the caption goes blank
// until another value is set.
void Dropdown::SetOptions(Options options) {
  _options = std::move(options);
  RefreshShownValue();
}

void Dropdown::AddOptions(const Options& options) {
  _options.insert(_options.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) _options.push_back(std::make_shared<OptionData>(text));
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
  for (const auto& image : images) _options.push_back(std::make_shared<OptionData>(image));
  RefreshShownValue();
}

// The value returns to 0 without a call to the listeners.
void Dropdown::ClearOptions() {
  _options.clear();
  _value = 0;
  RefreshShownValue();
}

// The comparison comes after the clamp: with three options and a value of 2, setting 7 becomes 2
// and calls nobody. Listeners run last, when the caption already shows the new option.
void Dropdown::Set(int value, bool notify) {
  if (_options.empty()) return;
  value = std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
  if (value == _value) return;
  _value = value;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(_value);
}

// An index out of range or a null option is shown as an empty one, which clears the text and turns
// the caption image off.
void Dropdown::RefreshShownValue() {
  const bool shown = _value >= 0 && _value < static_cast<int>(_options.size());
  const OptionData empty;
  const OptionData& option = shown && _options[size_t(_value)] ? *_options[size_t(_value)] : empty;
  if (captionText) captionText->SetText(option.text);
  if (captionImage) {
    captionImage->SetSprite(option.image);
    captionImage->SetEnabled(option.image != nullptr);
  }
}

void Dropdown::OnStart() {
  Selectable::OnStart();
  // The template only serves to be copied.
  if (templateRect) templateRect->Owner().SetActive(false);
  RefreshShownValue();
}

// The template is switched on for the checks and off again on both ways out. Success is remembered
// in _validTemplate, while a failed template is checked again at the next Show.
bool Dropdown::SetUpTemplate() {
  _validTemplate = false;
  if (!templateRect) {
    Log::Error(
        "The dropdown template is not assigned. The template needs to be assigned and "
        "must have a child with a Toggle component serving as the item.");
    return false;
  }
  SceneObject& holder = templateRect->Owner();
  holder.SetActive(true);
  const Ref<Toggle> toggle = holder.GetComponent<Toggle>(SceneObject::Search::Children, true);
  const char* fault = nullptr;
  // The content between template and item is needed because PlaceList sizes it apart from the list
  // itself.
  if (!toggle || toggle->GetTransform().Parent().Get() == templateRect.Get()) {
    fault = "The Item Toggle must exist and be a child of a child of the template, the content.";
  } else if (!dynamic_cast<RectTransform*>(toggle->GetTransform().Parent().Get()) ||
             !dynamic_cast<RectTransform*>(&toggle->GetTransform())) {
    fault = "The Item Toggle and its parent must have a RectTransform.";
  } else if (itemText && !IsBelow(itemText->GetTransform(), toggle->GetTransform()) &&
             &itemText->Owner() != &toggle->Owner()) {
    fault = "The Item Text must be on the Item Toggle or below it.";
  } else if (itemImage && !IsBelow(itemImage->GetTransform(), toggle->GetTransform()) &&
             &itemImage->Owner() != &toggle->Owner()) {
    fault = "The Item Image must be on the Item Toggle or below it.";
  }
  if (fault) {
    Log::Error(std::string("The dropdown template is not valid. ") + fault);
    holder.SetActive(false);
    return false;
  }
  // AddItem fills each row through these links, so they are set on the template before anything is
  // copied.
  const Ref<DropdownItem> item = Ensure<DropdownItem>(toggle->Owner());
  item->text = itemText;
  item->image = itemImage;
  item->toggle = toggle;
  item->rectTransform = dynamic_cast<RectTransform*>(&toggle->GetTransform());
  // Its own canvas draws the list above the rest and lets it take the pointer there.
  const Ref<Canvas> canvas = Ensure<Canvas>(holder);
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(kListSortingOrder);
  Ensure<GraphicRaycaster>(holder);
  // Show and Hide fade the whole list through this group's alpha.
  Ensure<CanvasGroup>(holder);
  holder.SetActive(false);
  _validTemplate = true;
  return true;
}

Ref<SceneObject> Dropdown::CreateDropdownList(const Ref<SceneObject>& from) {
  return Instantiate(*from, from->GetTransform().Parent());
}

void Dropdown::DestroyDropdownList(const Ref<SceneObject>& list) { DestroyObject(list); }

// An invisible button over the whole root canvas, which closes the list on a click outside it. It
// must be made after _list is set, because it takes its order from the list's canvas: 30000 gives
// 29999.
Ref<SceneObject> Dropdown::CreateBlocker(const Ref<Canvas>& rootCanvas) {
  const Ref<SceneObject> blocker = SceneObject::Create("Blocker", &rootCanvas->GetTransform());
  const Ref<Canvas> canvas = blocker->AddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  const Ref<Canvas> listCanvas = _list ? _list->GetComponent<Canvas>() : nullptr;
  canvas->SetSortingOrder((listCanvas ? listCanvas->SortingOrder() : kListSortingOrder) - 1);
  auto& rect = static_cast<RectTransform&>(blocker->GetTransform());
  // Anchors in opposite corners with no extra size stretch it over the whole canvas.
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  rect.SetAnchoredPosition({0, 0});
  blocker->AddComponent<GraphicRaycaster>();
  // The image gives pointer rays something to hit, and its clear colour keeps it unseen.
  blocker->AddComponent<Image>()->SetColor(kClear);
  const Ref<Button> button = blocker->AddComponent<Button>();
  button->transition = Transition::None;
  // The listener holds a reference that it tests first, as the dropdown may be gone by the time of
  // the click.
  button->onClick.Add([self = Ref<Dropdown>(this)] {
    if (self) self->Hide();
  });
  return blocker;
}

void Dropdown::DestroyBlocker(const Ref<SceneObject>& blocker) { DestroyObject(blocker); }

Ref<DropdownItem> Dropdown::CreateItem(const Ref<DropdownItem>& itemTemplate) {
  const Ref<SceneObject> copy =
      Instantiate(itemTemplate->Owner(), itemTemplate->GetTransform().Parent());
  return copy->GetComponent<DropdownItem>();
}

void Dropdown::DestroyItem(const Ref<DropdownItem>&) {
  // The items go with the list.
}

// Call it in option order: the row's number comes from the current size of _items, and
// OnSelectItem later reads the value back from the same position.
Ref<DropdownItem> Dropdown::AddItem(const OptionData& option,
                                    const Ref<DropdownItem>& itemTemplate) {
  Ref<DropdownItem> item = CreateItem(itemTemplate);
  if (!item) return nullptr;
  item->Owner().SetActive(true);
  item->Owner().SetName("Item " + std::to_string(_items.size()) +
                        (option.text.empty() ? "" : ": " + option.text));
  if (item->toggle) item->toggle->SetIsOnWithoutNotify(false);
  if (item->text) item->text->SetText(option.text);
  if (item->image) {
    item->image->SetSprite(option.image);
    item->image->SetEnabled(option.image != nullptr);
  }
  _items.push_back(item);
  return item;
}

void Dropdown::PlaceList(RectTransform& list, RectTransform& content,
                         const RectTransform& itemTemplate) {
  // The items stack down from the content's top, each as tall as the template's item; the content
  // is as tall as they are, and a list taller than its content shrinks to fit.
  const float height = itemTemplate.GetRect().height;
  const int count = static_cast<int>(_items.size());
  // Rows are anchored to the content's bottom edge, so the first gets the largest offset. With
  // three rows of height 20 and a pivot of 0.5, the first lies at 20 * 2 + 10 = 50 and the last at
  // 10.
  for (int i = 0; i < count; ++i) {
    if (!_items[size_t(i)]) continue;
    RectTransform& rect = *_items[size_t(i)]->rectTransform;
    rect.SetAnchorMin({rect.AnchorMin().x, 0});
    rect.SetAnchorMax({rect.AnchorMax().x, 0});
    rect.SetSizeDelta({rect.SizeDelta().x, height});
    rect.SetAnchoredPosition(
        {rect.AnchoredPosition().x, height * float(count - 1 - i) + height * rect.Pivot().y});
  }
  content.SetSizeDelta({content.SizeDelta().x, height * float(count)});
  // Measured only after the content has its new height. A list of 150 over a content of 60 has 90
  // to spare, which comes off its size delta.
  const float extra = list.GetRect().height - content.GetRect().height;
  if (extra > 0) list.SetSizeDelta({list.SizeDelta().x, list.SizeDelta().y - extra});
}

void Dropdown::KeepOnScreen(RectTransform& list, const Canvas& rootCanvas) {
  // A list that would leave the screen below opens upwards instead, mirrored about the control.
  const auto& root = static_cast<const RectTransform&>(rootCanvas.GetTransform());
  const Rect screen = root.GetRect();
  float low = 0, high = 0;
  bool first = true;
  for (const Vector3& corner : list.GetWorldCorners()) {
    // Corners are compared in the root canvas's own space, the same space as its rectangle.
    const float y = root.InverseTransformPoint(corner).y;
    low = first ? y : std::min(low, y);
    high = first ? y : std::max(high, y);
    first = false;
  }
  // A list taller than the screen stays as it is, since turning it over could not make it fit.
  if (low >= screen.Min().y || high - low > screen.height) return;
  Vector2 pivot = list.Pivot(), min = list.AnchorMin(), max = list.AnchorMax(),
          position = list.AnchoredPosition();
  // Pivot and anchors are reflected about the middle and the offset changes sign. A list with
  // anchors at 0, pivot 1 and offset -2 hangs below the control; it gets anchors at 1, pivot 0 and
  // offset 2 and stands above it. The old lower anchor is saved first because min.y is overwritten
  // before max.y needs it.
  pivot.y = 1 - pivot.y;
  const float bottom = min.y;
  min.y = 1 - max.y;
  max.y = 1 - bottom;
  position.y = -position.y;
  list.SetAnchorMin(min);
  list.SetAnchorMax(max);
  list.SetPivot(pivot);
  list.SetAnchoredPosition(position);
}

void Dropdown::Show() {
  // A list that is fading out does not keep a new one from opening.
  if (!IsActiveAndEnabled() || !IsInteractable() || (_list && _destroyAt < 0)) return;
  const Ref<Canvas> here = Owner().GetComponent<Canvas>(SceneObject::Search::Parents);
  const Ref<Canvas> rootCanvas = here ? here->RootCanvas() : nullptr;
  if (!rootCanvas) return;
  if (!_validTemplate && !SetUpTemplate()) return;
  DestroyListNow();  // one list at a time

  // The template is active only while it is copied, and each way out from here must switch it off
  // again.
  templateRect->Owner().SetActive(true);
  _list = CreateDropdownList(&templateRect->Owner());
  if (!_list) {
    templateRect->Owner().SetActive(false);
    return;
  }
  _list->SetName("Dropdown List");
  _list->SetActive(true);
  auto* listRect = dynamic_cast<RectTransform*>(&_list->GetTransform());
  const Ref<DropdownItem> itemTemplate =
      _list->GetComponent<DropdownItem>(SceneObject::Search::Children, true);
  auto* content = itemTemplate
                      ? dynamic_cast<RectTransform*>(itemTemplate->GetTransform().Parent().Get())
                      : nullptr;
  if (!listRect || !itemTemplate || !content || !itemTemplate->rectTransform) {
    Log::Error("The dropdown list has no layout rectangle, item or content to lay out.");
    DestroyDropdownList(_list);
    _list = nullptr;
    templateRect->Owner().SetActive(false);
    return;
  }
  itemTemplate->Owner().SetActive(true);
  _items.clear();
  for (size_t i = 0; i < _options.size(); ++i) {
    const OptionData empty;
    const Ref<DropdownItem> item = AddItem(_options[i] ? *_options[i] : empty, itemTemplate);
    if (!item || !item->toggle) continue;
    // The state is set before the listener is added and without notifying, so that opening the
    // list does not count as a choice.
    item->toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
    item->toggle->onValueChanged.Add([self = Ref<Dropdown>(this), toggle = item->toggle](bool) {
      if (self) self->OnSelectItem(toggle);
    });
    if (static_cast<int>(i) == _value) item->toggle->Select();
  }
  PlaceList(*listRect, *content, *itemTemplate->rectTransform);
  KeepOnScreen(*listRect, *rootCanvas);
  // The item that served as the pattern is hidden in the copy, or it would show as an extra row.
  itemTemplate->Owner().SetActive(false);
  templateRect->Owner().SetActive(false);

  _fading = _list->GetComponent<CanvasGroup>();
  // FadeTo starts from the current alpha, so it must be 0 first for the list to fade in.
  if (_fading) _fading->SetAlpha(0);
  FadeTo(1, alphaFadeSpeed);
  _blocker = CreateBlocker(rootCanvas);
}

// Despite its name, alphaFadeSpeed is a duration: with 0.15, a list hidden at time 10 goes at
// 10.15. Without a fade, or when no updates will come to finish it, the list goes at once. The
// blocker does not wait for the fade, so the rest of the screen takes clicks again immediately.
void Dropdown::Hide() {
  if (_list) {
    FadeTo(0, alphaFadeSpeed);
    if (IsActiveAndEnabled() && alphaFadeSpeed > 0) {
      _destroyAt = Time::UnscaledNow() + alphaFadeSpeed;
    } else {
      DestroyListNow();
    }
  }
  if (_blocker) DestroyBlocker(_blocker);
  _blocker = nullptr;
  Select();
}

// Runs for either change of a row's toggle, so clicking the current row also ends here and closes
// the list. Turning it back on must not notify, or this would call itself.
void Dropdown::OnSelectItem(const Ref<Toggle>& toggle) {
  // Picking the item that is on keeps it on.
  if (!toggle->IsOn()) toggle->SetIsOnWithoutNotify(true);
  const auto at = std::find(_items.begin(), _items.end(),
                            Ref<DropdownItem>(toggle->Owner().GetComponent<DropdownItem>()));
  if (at == _items.end()) return;
  SetValue(static_cast<int>(at - _items.begin()));
  Hide();
}

void Dropdown::FadeTo(float alpha, float seconds) {
  if (!_fading) return;
  _fadeFrom = _fading->Alpha();
  _fadeTo = alpha;
  _fadeSeconds = seconds;
  _fadeStart = Time::UnscaledNow();
  // OnUpdate skips a fade without a duration, so the final alpha is set here.
  if (seconds <= 0) _fading->SetAlpha(alpha);
}

// Also works with nothing open. The blocker is left to the callers, and rows are released before
// the list that holds them.
void Dropdown::DestroyListNow() {
  _destroyAt = -1;
  for (const Ref<DropdownItem>& item : _items) {
    if (item) DestroyItem(item);
  }
  _items.clear();
  if (_list) DestroyDropdownList(_list);
  _list = nullptr;
  _fading = nullptr;
}

void Dropdown::OnUpdate() {
  Selectable::OnUpdate();
  if (_fading && _fadeSeconds > 0) {
    // Unscaled time lets the fade run while the game is paused. A third of the way through a fade
    // from 0 to 1 the alpha is about 0.33, and the clamp holds it at the end value afterwards.
    const float t = std::clamp(float(Time::UnscaledNow() - _fadeStart) / _fadeSeconds, 0.f, 1.f);
    _fading->SetAlpha(_fadeFrom + (_fadeTo - _fadeFrom) * t);
  }
  if (_destroyAt >= 0 && Time::UnscaledNow() >= _destroyAt) DestroyListNow();
}

// Removes everything at once instead of calling Hide, which would also select the control that is
// being disabled.
void Dropdown::OnDisable() {
  DestroyListNow();
  if (_blocker) DestroyBlocker(_blocker);
  _blocker = nullptr;
  Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (data.button == InputButton::Left) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

}  // namespace engine

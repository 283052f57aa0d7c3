// A control that shows one of its options and, when clicked, pops up the list of all of them. The
// list is a copy of the template (an inactive object that holds a toggle for one item, with the
// item's text and image below it), one item per option, drawn above everything on its own canvas;
// a blocker behind it covers the rest of the screen, so that a click outside the list closes it.
// Picking an item sets the value and closes the list, which fades in and out. `onValueChanged`
// listeners, in the order added, hear the index of each new value. Making and destroying the
// list, its blocker and its items are virtual steps, so a subclass can decorate or replace them.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/selectable.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Text;
class Toggle;

class OptionData : public Object {
 public:
  OptionData() = default;
  explicit OptionData(std::string text) : text(std::move(text)) {}
  explicit OptionData(std::shared_ptr<Sprite> image) : image(std::move(image)) {}
  OptionData(std::string text, std::shared_ptr<Sprite> image)
      : text(std::move(text)), image(std::move(image)) {}

  std::string text;
  std::shared_ptr<Sprite> image;

  static void Describe(Registry& types);
};

// One item of an open list: it selects itself when the pointer comes over it, and a cancel on it
// closes the list.
class DropdownItem : public Behaviour, public IPointerEnterHandler, public ICancelHandler {
 public:
  Ref<Text> text;
  Ref<Image> image;
  Ref<RectTransform> rectTransform;
  Ref<Toggle> toggle;

  void OnPointerEnter(PointerEventData& data) override;
  void OnCancel(BaseEventData& data) override;

  static void Describe(Registry& types);
};

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
 public:
  using Options = std::vector<std::shared_ptr<OptionData>>;

  Ref<RectTransform> templateRect;
  // Show the chosen option's text and image; the item's show each option's in the list.
  Ref<Text> captionText, itemText;
  Ref<Image> captionImage, itemImage;
  // Seconds the list takes to fade in or out.
  float alphaFadeSpeed = 0.15f;
  Listeners<int> onValueChanged;

  // Changing them shows the change in the caption once RefreshShownValue runs.
  Options& GetOptions() { return _options; }
  void SetOptions(Options options);
  void AddOptions(const Options& options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<std::shared_ptr<Sprite>>& images);
  // Removes them all; the value goes back to the first.
  void ClearOptions();

  int GetValue() const { return _value; }
  // Kept to the options; heard when it changes.
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  // Shows the chosen option in the caption.
  void RefreshShownValue();

  bool IsExpanded() const { return static_cast<bool>(_list); }
  // Pops the list up, unless it is up already or the control may not be used.
  void Show();
  // Fades the list out and destroys it, and takes the blocker away at once.
  void Hide();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
  void OnCancel(BaseEventData& data) override;

  // The steps of showing and hiding the list.
  virtual Ref<SceneObject> CreateDropdownList(const Ref<SceneObject>& from);
  virtual void DestroyDropdownList(const Ref<SceneObject>& list);
  virtual Ref<SceneObject> CreateBlocker(const Ref<Canvas>& rootCanvas);
  virtual void DestroyBlocker(const Ref<SceneObject>& blocker);
  virtual Ref<DropdownItem> CreateItem(const Ref<DropdownItem>& itemTemplate);
  virtual void DestroyItem(const Ref<DropdownItem>& item);

  static void Describe(Registry& types);

 protected:
  void OnStart() override;
  void OnDisable() override;
  void OnUpdate() override;
  virtual void Set(int value, bool notify);

 private:
  // Makes the template ready to copy; false, with an error logged, when it cannot serve.
  bool SetUpTemplate();
  Ref<DropdownItem> AddItem(const OptionData& option, const Ref<DropdownItem>& itemTemplate);
  void OnSelectItem(const Ref<Toggle>& toggle);
  void PlaceList(RectTransform& list, RectTransform& content, const RectTransform& itemTemplate);
  void KeepOnScreen(RectTransform& list, const Canvas& rootCanvas);
  void FadeTo(float alpha, float seconds);
  void DestroyListNow();

  Options _options;
  int _value = 0;
  bool _validTemplate = false;
  Ref<SceneObject> _list, _blocker;
  std::vector<Ref<DropdownItem>> _items;
  Ref<CanvasGroup> _fading;
  float _fadeFrom = 0, _fadeTo = 0, _fadeSeconds = 0;
  double _fadeStart = 0;
  // When the list that is fading out goes; negative while none is.
  double _destroyAt = -1;
};

}  // namespace engine

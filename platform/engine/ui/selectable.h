// The base of the controls: something that can be pressed, hovered, selected and turned off, and
// shows which of those it is through its target graphic, by a tint of colour or by a sprite. The
// arrow keys move the selection from one to the next in their direction. A control is interactable
// when it says so and no canvas group above it says otherwise.
#pragma once

#include "platform/engine/input/event_handlers.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/ui/graphic.h"

namespace engine {

class Image;

enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

struct ColorBlock {
  Color normalColor = kWhite;
  Color highlightedColor{245 / 255.f, 245 / 255.f, 245 / 255.f, 1};
  Color pressedColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 1};
  Color disabledColor{200 / 255.f, 200 / 255.f, 200 / 255.f, 128 / 255.f};
  float colorMultiplier = 1;  // 1 to 5
  float fadeDuration = 0.1f;  // seconds of unscaled time

  bool operator==(const ColorBlock&) const = default;
  static void Describe(Registry& types);
};

// The sprites of the states other than normal; a missing one shows the image's own sprite.
struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite, pressedSprite, disabledSprite;

  bool operator==(const SpriteState&) const = default;
  static void Describe(Registry& types);
};

struct Navigation {
  enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
  Mode mode = Mode::Automatic;
  // What an explicit navigation moves to.
  Ref<class Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

  bool operator==(const Navigation&) const = default;
  static void Describe(Registry& types);
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
 public:
  // The enabled ones, in the order they were enabled.
  static const std::vector<Ref<Selectable>>& AllSelectables();

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // It says so, and the canvas groups above it let it.
  virtual bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock GetColors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  SpriteState GetSpriteState() const { return _sprites; }
  void SetSpriteState(const SpriteState& sprites);
  Navigation navigation;
  Ref<Graphic> GetTargetGraphic() const { return _targetGraphic; }
  void SetTargetGraphic(const Ref<Graphic>& graphic);
  // The target graphic when it is an image.
  Ref<Image> GetImage() const;
  void SetImage(const Ref<Image>& image);

  SelectionState CurrentSelectionState() const { return _state; }
  // Active, with the pointer down on it and inside it.
  bool IsPressed() const;
  bool IsHighlighted() const;

  // Makes it the event system's selection.
  virtual void Select();
  // What the arrow keys move to from here, or null.
  virtual Ref<Selectable> FindSelectable(Vector3 direction) const;
  virtual Ref<Selectable> FindSelectableOnLeft() const;
  virtual Ref<Selectable> FindSelectableOnRight() const;
  virtual Ref<Selectable> FindSelectableOnUp() const;
  virtual Ref<Selectable> FindSelectableOnDown() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;
  void OnMove(AxisEventData& data) override;

  static void Describe(Registry& types);

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  // Shows the state, faded unless `instant`.
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Works out the state from the pointer, the selection and whether it may be used.
  void EvaluateAndTransition();
  // Shows the state at once, whatever it was.
  void InstantClearState();
  void Navigate(AxisEventData& data, const Ref<Selectable>& to);

  bool _pointerInside = false, _pointerDown = false, _hasSelection = false;

 private:
  SelectionState Evaluated() const;
  void StartColorTween(Color target, bool instant);
  void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);

  bool _interactable = true;
  ColorBlock _colors;
  SpriteState _sprites;
  Ref<Graphic> _targetGraphic;
  SelectionState _state = SelectionState::Normal;
  // The groups above it are asked again when groups or the tree have changed.
  mutable uint64_t _groupsSeen = 0;
  mutable bool _groupsAllow = true;
};

}  // namespace engine

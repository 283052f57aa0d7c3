/*
 * Gives a control its interaction states and lets the selection move between controls. Pointer and
 * selection events set flags, `Evaluated` reduces these to one state, and `DoStateTransition`
 * shows it as a tint or a sprite on the target graphic. Enabled controls share one global list,
 * which `FindSelectable` searches for the best neighbour in a direction. Whether a control may be
 * used depends on its own switch and on the canvas groups, which are checked again in each update.
 */
#include "platform/engine/ui/selectable.h"

#include <algorithm>
#include <limits>

#include "platform/base/system/global.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"

namespace engine {
namespace {

// One shared list, in the order of enabling: `OnEnable` adds a control and `OnDisable` takes it
// out.
struct Selectables {
  std::vector<Ref<Selectable>> enabled;
};

Color Times(Color color, float by) {
  return {color.r * by, color.g * by, color.b * by, color.a * by};
}

// Where a ray from the rectangle's centre in that direction leaves it, in its own coordinates.
Vector3 EdgePoint(const Transform& transform, Vector3 direction) {
  const auto* rect = dynamic_cast<const RectTransform*>(&transform);
  // Without a rectangle the transform's own origin serves as the edge.
  if (!rect) return {};
  const Rect r = rect->GetRect();
  const float longest = std::max(std::abs(direction.x), std::abs(direction.y));
  // Stretches the direction until its longer part is 1, which puts the point on the border. In a
  // 200 by 100 rectangle, (0.6, 0.8) becomes (0.75, 1) and lands 75 right of the centre and 50
  // above it.
  if (longest > 0) direction = direction * (1 / longest);
  return {r.x + r.width / 2 + r.width * direction.x / 2,
          r.y + r.height / 2 + r.height * direction.y / 2, 0};
}

// Modes are tested as bits, so a mode that holds both axis bits moves both ways.
bool Moves(Navigation::Mode mode, Navigation::Mode axis) {
  return (static_cast<int>(mode) & static_cast<int>(axis)) != 0;
}

}  // namespace

// Drops references that no longer point to a control, then returns the live list. Enabling or
// disabling a control while walking through it changes the list underfoot.
const std::vector<Ref<Selectable>>& Selectable::AllSelectables() {
  auto& list = Global<Selectables>().enabled;
  std::erase_if(list, [](const Ref<Selectable>& each) { return !each; });
  return list;
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable == _interactable) return;
  // Set before the selection is cleared, so that anything that reacts to the clearing already
  // finds the control disabled.
  _interactable = interactable;
  const Ref<EventSystem> system = EventSystem::Current();
  if (!interactable && system &&
      system->CurrentSelectedGameObject() == Ref<SceneObject>(&Owner())) {
    system->SetSelectedGameObject(nullptr);
  }
  EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
  // The groups are asked again only when this sum changes. That relies on both counts only going
  // up, as a fall in one could hide a rise in the other.
  const uint64_t seen = CanvasGroup::ChangeCount() + Transform::HierarchyCount();
  if (seen != _groupsSeen) {
    _groupsSeen = seen;
    _groupsAllow = CanvasGroup::AllowsInteraction(Owner());
  }
  return _interactable && _groupsAllow;
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  // Shows the current state again, since the state itself has not changed and
  // `EvaluateAndTransition` would do nothing.
  DoStateTransition(_state, false);
}

void Selectable::SetSpriteState(const SpriteState& sprites) {
  _sprites = sprites;
  DoStateTransition(_state, false);
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& graphic) {
  _targetGraphic = graphic;
  DoStateTransition(_state, true);
}

Ref<Image> Selectable::GetImage() const { return _targetGraphic.As<Image>(); }
void Selectable::SetImage(const Ref<Image>& image) { SetTargetGraphic(image); }

// A press held while the pointer slides off stops counting as pressed, and counts again when the
// pointer returns with the button still down.
bool Selectable::IsPressed() const {
  return IsActiveAndEnabled() && _pointerInside && _pointerDown;
}

bool Selectable::IsHighlighted() const {
  return IsActiveAndEnabled() && (_hasSelection || _pointerInside) && !IsPressed();
}

void Selectable::Select() {
  const Ref<EventSystem> system = EventSystem::Current();
  // Leaves the selection alone while the event system is in the middle of changing it.
  if (system && !system->AlreadySelecting()) system->SetSelectedGameObject(&Owner());
}

// Takes a direction in world space and returns null when it is zero or when nothing suitable lies
// ahead. The distance runs from this control's edge to the other's centre.
Ref<Selectable> Selectable::FindSelectable(Vector3 direction) const {
  const float length = direction.Length();
  if (length == 0) return nullptr;
  direction = direction * (1 / length);
  const Transform& own = GetTransform();
  // `EdgePoint` works in the control's own coordinates, so the direction is turned into them and
  // the point is turned back into world space.
  const Vector3 from = own.TransformPoint(EdgePoint(own, own.Rotation().Inverse() * direction));
  float best = -std::numeric_limits<float>::infinity();
  Ref<Selectable> found;
  for (const Ref<Selectable>& other : AllSelectables()) {
    if (other.Get() == this || !other->IsInteractable() ||
        other->navigation.mode == Navigation::Mode::None) {
      continue;
    }
    const Transform& there = other->GetTransform();
    const auto* rect = dynamic_cast<const RectTransform*>(&there);
    const Vector2 centre = rect ? rect->GetRect().Center() : Vector2{};
    const Vector3 toward = there.TransformPoint({centre.x, centre.y, 0}) - from;
    const float along = Dot(direction, toward);
    // Skips what lies behind or exactly sideways, and also a centre on the starting point, which
    // would make the score divide by zero.
    if (along <= 0) continue;
    // Near and straight ahead wins over far or askew.
    const float score = along / Dot(toward, toward);
    if (score > best) {
      best = score;
      found = other;
    }
  }
  return found;
}

// An explicit neighbour is returned as it is, even when null, with no search to fall back on.
// Otherwise left is the control's own left and turns with its rotation; the other three directions
// work alike.
Ref<Selectable> Selectable::FindSelectableOnLeft() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft;
  if (!Moves(navigation.mode, Navigation::Mode::Horizontal)) return nullptr;
  return FindSelectable(GetTransform().Rotation() * Vector3{-1, 0, 0});
}

Ref<Selectable> Selectable::FindSelectableOnRight() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight;
  if (!Moves(navigation.mode, Navigation::Mode::Horizontal)) return nullptr;
  return FindSelectable(GetTransform().Rotation() * Vector3{1, 0, 0});
}

Ref<Selectable> Selectable::FindSelectableOnUp() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp;
  if (!Moves(navigation.mode, Navigation::Mode::Vertical)) return nullptr;
  return FindSelectable(GetTransform().Rotation() * Vector3{0, 1, 0});
}

Ref<Selectable> Selectable::FindSelectableOnDown() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown;
  if (!Moves(navigation.mode, Navigation::Mode::Vertical)) return nullptr;
  return FindSelectable(GetTransform().Rotation() * Vector3{0, -1, 0});
}

void Selectable::OnPointerDown(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
  // Recorded even when the control is not interactable; `Evaluated` tests that first, so it still
  // shows as disabled.
  _pointerDown = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button != InputButton::Left) return;
  _pointerDown = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _pointerInside = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _pointerInside = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
  _hasSelection = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
  _hasSelection = false;
  EvaluateAndTransition();
}

void Selectable::OnMove(AxisEventData& data) {
  switch (data.moveDir) {
    case MoveDirection::Left:
      return Navigate(data, FindSelectableOnLeft());
    case MoveDirection::Right:
      return Navigate(data, FindSelectableOnRight());
    case MoveDirection::Up:
      return Navigate(data, FindSelectableOnUp());
    case MoveDirection::Down:
      return Navigate(data, FindSelectableOnDown());
    case MoveDirection::None:
      return;
  }
}

void Selectable::Navigate(AxisEventData& data, const Ref<Selectable>& to) {
  // An explicit neighbour may be missing or inactive, in which case the selection stays where it
  // is.
  if (to && to->IsActiveAndEnabled()) data.SetSelectedObject(&to->Owner());
}

void Selectable::OnWake() {
  // Only fills a gap: a graphic that was already assigned is kept.
  if (!_targetGraphic) _targetGraphic = Owner().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  Global<Selectables>().enabled.push_back(this);
  const Ref<EventSystem> system = EventSystem::Current();
  // The object may have been selected while this control was disabled, so the flag is read from
  // the event system and does not wait for `OnSelect`.
  _hasSelection = system && system->CurrentSelectedGameObject() == Ref<SceneObject>(&Owner());
  DoStateTransition(Evaluated(), true);
}

void Selectable::OnDisable() {
  std::erase(Global<Selectables>().enabled, Ref<Selectable>(this));
  InstantClearState();
}

// Canvas groups above it may have changed what it may do.
void Selectable::OnUpdate() {
  // This polls because a change in a group does not set any flag here; the cached answer in
  // `IsInteractable` keeps it cheap.
  if (const SelectionState state = Evaluated(); state != _state) DoStateTransition(state, false);
}

// The order sets the priority: disabled hides a press, and a press hides the highlight that
// selection or hovering would give.
SelectionState Selectable::Evaluated() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  if (_hasSelection || _pointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
  if (!IsActiveAndEnabled()) return;
  if (const SelectionState state = Evaluated(); state != _state) DoStateTransition(state, false);
}

void Selectable::InstantClearState() {
  _pointerInside = _pointerDown = _hasSelection = false;
  // Written directly because `DoStateTransition` shows nothing on an inactive control, and the
  // tint or sprite has to be reset while it is being disabled.
  _state = SelectionState::Normal;
  if (transition == Transition::ColorTint) StartColorTween(kWhite, true);
  if (transition == Transition::SpriteSwap) DoSpriteSwap(nullptr);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  // Stored even when the control is inactive; `OnEnable` works out the state afresh and shows it.
  _state = state;
  if (!IsActiveAndEnabled()) return;
  // Both tables are indexed by the number of the state, so their order must match
  // `SelectionState`: normal, highlighted, pressed, disabled.
  static constexpr Color ColorBlock::* kColors[] = {
      &ColorBlock::normalColor, &ColorBlock::highlightedColor, &ColorBlock::pressedColor,
      &ColorBlock::disabledColor};
  static constexpr std::shared_ptr<Sprite> SpriteState::* kSprites[] = {
      nullptr, &SpriteState::highlightedSprite, &SpriteState::pressedSprite,
      &SpriteState::disabledSprite};
  const int index = static_cast<int>(state);
  switch (transition) {
    case Transition::ColorTint:
      StartColorTween(Times(_colors.*kColors[index], _colors.colorMultiplier), instant);
      break;
    case Transition::SpriteSwap:
      // The normal state has no sprite of its own, so null clears the override.
      DoSpriteSwap(kSprites[index] ? _sprites.*kSprites[index] : nullptr);
      break;
    case Transition::None:
      break;
  }
}

void Selectable::StartColorTween(Color target, bool instant) {
  if (!_targetGraphic) return;
  _targetGraphic->CrossFadeColor(target, instant ? 0 : _colors.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
  // Does nothing when the target graphic is not an image.
  if (const Ref<Image> image = GetImage()) image->SetOverrideSprite(sprite);
}

}  // namespace engine

/*
 * Sizes and places UI objects from the sizes that their components ask for. A change marks the
 * outermost object whose layout it can affect; RebuildMarked later rebuilds what is marked, while
 * ForceRebuildLayoutImmediate rebuilds one object at once. A rebuild makes four passes: widths are
 * gathered from children up to parents and then set from parents down to children, and heights
 * follow in the same way. Groups keep the child list and the totals of the gathering passes for
 * the setting passes, so this order must hold. One global LayoutRebuilder holds the marks, the
 * enabled groups and the root being rebuilt.
 */
#include "platform/engine/ui/layout.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"

namespace engine {
namespace {

RectTransform* AsRect(Transform& transform) { return dynamic_cast<RectTransform*>(&transform); }

bool Live(const Component& component) {
  const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
  return behaviour && behaviour->IsActiveAndEnabled();
}

// Its live controllers, self controllers first.
void ControllersOf(const SceneObject& object, std::vector<LayoutController*>& out) {
  out.clear();
  const auto components = object.GetComponents(ClassOf<Component>());
  // Two passes over the components put one that sizes its own object before one that lays out
  // children, since the latter divides up the size that the former sets.
  for (bool self : {true, false}) {
    for (const auto& component : components) {
      auto* controller = dynamic_cast<LayoutController*>(component.Get());
      if (controller && Live(*component) && controller->ControlsSelf() == self) {
        out.push_back(controller);
      }
    }
  }
}

bool HasLiveGroup(const Transform* transform) {
  if (!transform) return false;
  const auto group = transform->Owner().GetComponent<LayoutGroup>();
  return group && group->IsActiveAndEnabled();
}

bool HasLiveController(const SceneObject& object) {
  for (const auto& component : object.GetComponents(ClassOf<Component>())) {
    if (dynamic_cast<LayoutController*>(component.Get()) && Live(*component)) return true;
  }
  return false;
}

bool Ignored(const SceneObject& object) {
  for (const auto& component : object.GetComponents(ClassOf<LayoutElement>())) {
    const auto* element = static_cast<const LayoutElement*>(component.Get());
    if (element->IsActiveAndEnabled() && element->IgnoreLayout()) return true;
  }
  return false;
}

// Children first; below an object only when a group on it reads its children.
void Calculate(SceneObject& object, int axis) {
  if (!object.IsActiveInHierarchy()) return;
  if (HasLiveGroup(&object.GetTransform())) {
    // Goes over a copy, so that a calculation which adds or removes children does not disturb the
    // loop.
    for (SceneObject* child : std::vector(object.Children())) Calculate(*child, axis);
  }
  for (const auto& component : object.GetComponents(ClassOf<Component>())) {
    auto* source = dynamic_cast<LayoutSource*>(component.Get());
    if (!source || !Live(*component)) continue;
    Log::Guard([&] {
      axis == 0 ? source->CalculateLayoutInputHorizontal() : source->CalculateLayoutInputVertical();
    });
  }
}

// Parents first; below an object only when it has a controller.
void Control(SceneObject& object, int axis) {
  if (!object.IsActiveInHierarchy() || !AsRect(object.GetTransform())) return;
  std::vector<LayoutController*> controllers;
  ControllersOf(object, controllers);
  if (controllers.empty()) return;
  for (LayoutController* controller : controllers) {
    Log::Guard(
        [&] { axis == 0 ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical(); });
  }
  for (SceneObject* child : std::vector(object.Children())) Control(*child, axis);
}

int Depth(const Transform& transform) {
  int depth = 0;
  for (auto parent = transform.Parent(); parent; parent = parent->Parent()) ++depth;
  return depth;
}

}  // namespace

// ---- sizes

namespace {

// Takes the answer of the live source with the highest priority, and the largest value among equal
// priorities. A negative value means that the source has no say: if priority 1 answers -1 and two
// sources of priority 0 answer 30 and 50, the result is 50. With no answer at all the fallback
// stands.
template <class F>
float LayoutProperty(const RectTransform& rect, F size, float fallback) {
  float result = fallback;
  int best = std::numeric_limits<int>::min();
  for (const auto& component : rect.Owner().GetComponents(ClassOf<Component>())) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.Get());
    if (!source || !Live(*component)) continue;
    if (const auto* element = dynamic_cast<const LayoutElement*>(source);
        element && element->IgnoreLayout()) {
      continue;
    }
    const float value = size(*source);
    if (value < 0) continue;
    const int priority = source->LayoutPriority();
    if (priority > best) {
      best = priority;
      result = value;
    } else if (priority == best && value > result) {
      result = value;
    }
  }
  return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return LayoutProperty(
      rect, [axis](const LayoutSource& s) { return axis == 0 ? s.MinWidth() : s.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float preferred = LayoutProperty(
      rect,
      [axis](const LayoutSource& s) {
        return axis == 0 ? std::max(s.MinWidth(), s.PreferredWidth())
                         : std::max(s.MinHeight(), s.PreferredHeight());
      },
      0);
  // The two sizes may come from different sources. If one of priority 2 prefers 30 and gives no
  // minimum, and one of priority 1 has a minimum of 50, this returns 50, so the preferred size is
  // not below the minimum.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return LayoutProperty(
      rect,
      [axis](const LayoutSource& s) { return axis == 0 ? s.FlexibleWidth() : s.FlexibleHeight(); },
      0);
}

// ---- layout element

const Class* LayoutElement::NeededTransform() const { return &ClassOf<RectTransform>(); }

void LayoutElement::Set(int index, float size) {
  if (_sizes[index] == size) return;
  _sizes[index] = size;
  SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (_ignoreLayout == ignore) return;
  _ignoreLayout = ignore;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
  if (_priority == priority) return;
  _priority = priority;
  SetDirty();
}

void LayoutElement::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  if (RectTransform* rect = AsRect(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::OnEnable() { SetDirty(); }

void LayoutElement::OnDisable() {
  // Marks directly, because SetDirty does nothing for an element that is not active and enabled,
  // and the group above must still lay out without this one's sizes.
  if (RectTransform* rect = AsRect(GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// ---- groups

const Class* LayoutGroup::NeededTransform() const { return &ClassOf<RectTransform>(); }

void LayoutGroup::SetPadding(RectOffset padding) {
  if (_padding == padding) return;
  _padding = padding;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
  if (_childAlignment == alignment) return;
  _childAlignment = alignment;
  SetDirty();
}

void LayoutGroup::SetDirty() {
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void LayoutGroup::OnEnable() {
  // RebuildMarked looks through this list for groups whose children changed. It holds plain
  // pointers, so OnDisable must take the group out again.
  Global<LayoutRebuilder>()._groups.push_back(this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  std::erase(Global<LayoutRebuilder>()._groups, this);
  _children.clear();
  LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

template <class F>
void LayoutGroup::EachChild(F visit) const {
  // The gathering pass and ChildrenChanged both come through here, so they agree on which children
  // count and in what order.
  for (SceneObject* child : Owner().Children()) {
    RectTransform* rect = AsRect(child->GetTransform());
    if (rect && child->IsActiveInHierarchy() && !Ignored(*child)) visit(rect);
  }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // The vertical calculation and both setting passes reuse this list, so the horizontal
  // calculation must come first.
  _children.clear();
  EachChild([this](RectTransform* child) { _children.push_back(child); });
}

// Compares with the stored list in place, order included. For a stored A, B, C and a present A, C
// the second item differs; for a present A, B only the final count, 2 against 3, tells.
bool LayoutGroup::ChildrenChanged() const {
  size_t i = 0;
  bool changed = false;
  EachChild([&](RectTransform* child) {
    changed = changed || i >= _children.size() || _children[i] != child;
    ++i;
  });
  return changed || i != _children.size();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  _totalMin[axis] = min;
  _totalPreferred[axis] = preferred;
  _totalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The nine alignments go by rows of three: column 0 to 2 across, row 0 to 2 down.
  const int anchor = int(_childAlignment);
  // Anchor 5 gives column 2 and row 1, so 1 across, the far end, and 0.5 down, the middle.
  const int column = anchor % 3;
  const int row = anchor / 3;
  return float(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + float(axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  // In a width of 200 with 10 of padding on both sides and 100 asked for, the surplus is 80;
  // centred, the content starts at 10 + 40 = 50.
  const float surplus = GetRectTransform().GetRect().Size()[axis] - required;
  return float(axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(
      axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis,
                                                    float& min, float& preferred,
                                                    float& flexible) const {
  if (_control[axis]) {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    min = preferred = child.SizeDelta()[axis];
    flexible = 0;
  }
  // Expanding gives a child at least one share of the spare room; a child that asks for 3 keeps 3.
  if (_expand[axis]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const RectOffset padding = Padding();
  const float combinedPadding = float(axis == 0 ? padding.Horizontal() : padding.Vertical());
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True for the axis across the stack: the width of a vertical group or the height of a
  // horizontal one. There the largest child decides, while along the stack the children add up.
  const bool alongOtherAxis = isVertical != (axis == 1);
  const auto& children = RectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + _spacing;
      totalPreferred += preferred + _spacing;
      totalFlexible += flexible;
    }
  }
  // Each child added a spacing, one more than there are gaps. Minimums of 30 and 40 with spacing 5
  // and padding 20 give 20 + 35 + 45 - 5 = 95.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectOffset padding = Padding();
  const float size = GetRectTransform().GetRect().Size()[axis];
  const float combinedPadding = float(axis == 0 ? padding.Horizontal() : padding.Vertical());
  const bool alongOtherAxis = isVertical != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  const auto& children = RectChildren();
  if (alongOtherAxis) {
    const float inner = size - combinedPadding;
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, min, preferred, flexible);
      // std::clamp needs a lower bound no greater than the upper one. With a minimum of 120 in a
      // group of 100, std::max lifts the upper bound to 120.
      const float space = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : preferred);
      const float start = GetStartOffset(axis, space);
      if (_control[axis]) {
        SetChildAlongAxis(*child, axis, start, space);
      } else {
        // The child keeps its size and is aligned within its space: 40 in a space of 100, centred,
        // moves in by 30.
        SetChildAlongAxis(*child, axis, start + (space - child->SizeDelta()[axis]) * alignment);
      }
    }
    return;
  }
  float pos = float(axis == 0 ? padding.left : padding.top);
  float perFlexible = 0;
  const float preferredTotal = axis == 0 ? PreferredWidth() : PreferredHeight();
  const float minTotal = axis == 0 ? MinWidth() : MinHeight();
  const float flexibleTotal = axis == 0 ? FlexibleWidth() : FlexibleHeight();
  const float surplus = size - preferredTotal;
  if (surplus > 0) {
    if (flexibleTotal == 0) {
      // Nothing takes the spare room, so the children move as one block. The total includes the
      // padding, which GetStartOffset adds itself, hence the subtraction.
      pos = GetStartOffset(axis, preferredTotal - combinedPadding);
    } else {
      // A surplus of 60 over flexible sizes 1 and 2 makes 20 a share, so they grow by 20 and 40.
      perFlexible = surplus / flexibleTotal;
    }
  }
  // Between the minimum and the preferred sizes when there is not room for all the latter.
  float towardPreferred = 0;
  // Avoids a division by zero when the totals agree. With a minimum of 100, a preferred 200 and a
  // size of 150 the factor is 0.5, so a child with 20 and 60 gets 40. Below the minimum it stays 0
  // and the children overflow.
  if (minTotal != preferredTotal) {
    towardPreferred = std::clamp((size - minTotal) / (preferredTotal - minTotal), 0.f, 1.f);
  }
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, min, preferred, flexible);
    const float childSize = min + (preferred - min) * towardPreferred + flexible * perFlexible;
    if (_control[axis]) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      SetChildAlongAxis(*child, axis, pos + (childSize - child->SizeDelta()[axis]) * alignment);
    }
    pos += childSize + _spacing;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- fitter

const Class* ContentSizeFitter::NeededTransform() const { return &ClassOf<RectTransform>(); }

void ContentSizeFitter::SetHorizontalFit(FitMode fit) {
  if (_fit[0] == fit) return;
  _fit[0] = fit;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit) {
  if (_fit[1] == fit) return;
  _fit[1] = fit;
  SetDirty();
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  const FitMode fit = _fit[axis];
  if (fit == FitMode::Unconstrained) return;
  RectTransform& rect = GetRectTransform();
  // The sizes come from sources on this same object, such as a group, calculated for this axis
  // earlier in the rebuild.
  const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                             : LayoutUtility::GetPreferredSize(rect, axis);
  rect.SetSizeWithCurrentAnchors(RectTransform::Axis(axis), size);
}

void ContentSizeFitter::SetDirty() {
  if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::OnEnable() { SetDirty(); }
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform()); }

// ---- rebuilding

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  auto& self = Global<LayoutRebuilder>();
  // Climbs through parents with a live group, because a child's size feeds the totals of the
  // groups above it. For a label in a row in a column, where both are groups, the column is
  // marked.
  RectTransform* root = &rect;
  for (auto parent = rect.Parent(); HasLiveGroup(parent.Get()); parent = parent->Parent()) {
    RectTransform* above = AsRect(*parent);
    if (!above) break;
    root = above;
  }
  // With no group above and no controller on the object itself, a rebuild would have nothing to
  // set.
  if (root == &rect && !HasLiveController(rect.Owner())) return;
  // What the running rebuild sets is its own doing.
  if (root == self._current) return;
  if (std::ranges::find(self._marked, Ref<RectTransform>(*root)) == self._marked.end()) {
    self._marked.emplace_back(*root);
  }
  Global<CanvasSystem>();  // whose layout phase rebuilds it
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
  // Starts at this very object without climbing to an outer group. A mark already on it stays, so
  // the next RebuildMarked rebuilds it again.
  Global<LayoutRebuilder>().Rebuild(rect);
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
  RectTransform* outer = std::exchange(_current, &root);
  SceneObject& object = root.Owner();
  // Widths are set before heights are asked for, because a height may depend on the width, as with
  // wrapped text.
  Calculate(object, 0);
  Control(object, 0);
  Calculate(object, 1);
  Control(object, 1);
  _current = outer;
  ++_rebuilt;
}

void LayoutRebuilder::RebuildMarked() {
  _rebuilt = 0;
  // Checking the children of the groups costs time, so it waits until one of the two counts has
  // moved since the last look.
  if (_hierarchy != Transform::HierarchyCount() || _activity != SceneObject::ActivityCount()) {
    _hierarchy = Transform::HierarchyCount();
    _activity = SceneObject::ActivityCount();
    for (LayoutGroup* group : std::vector(_groups)) {
      if (group->ChildrenChanged()) MarkLayoutForRebuild(group->GetRectTransform());
    }
  }
  // Outer layouts first. What a rebuild marks outside itself, such as a fitter that an outer group
  // resized, follows in the same phase, a few rounds at most so that layouts that fight each other
  // still let the frame go on.
  for (int round = 0; round < 4 && !_marked.empty(); ++round) {
    // The sort dereferences each entry through Depth, so those whose object is gone must leave
    // first. Marks left after the fourth round wait for the next call.
    std::erase_if(_marked, [](const Ref<RectTransform>& rect) { return !rect; });
    std::ranges::sort(_marked, {}, [](const Ref<RectTransform>& rect) { return Depth(*rect); });
    // Marks made while these rebuild go to the emptied member list for the next round, leaving the
    // list of this loop untouched.
    auto marked = std::exchange(_marked, {});
    for (const Ref<RectTransform>& rect : marked) {
      // An earlier rebuild in this loop may have destroyed the object.
      if (rect) Rebuild(*rect);
    }
  }
}

}  // namespace engine

/*
 * Runs a list whose nodes open and close by changing the preferred size of a layout element, and
 * which may hold further nodes of their own. Registering a node ties it to the list and to its
 * parent. A click flips the node and then reports to the list, which may collapse the siblings and
 * scroll the opened node to the view's edge. Size and scroll each move in a routine, one step a
 * frame for the list's elasticity, and a new routine stops the one before it.
 */
#include "game/widgets/collapse_list.h"

#include <algorithm>
#include <cmath>

#include "platform/base/data/numbers.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/debug.h"

namespace Game {

using engine::RectTransform;
using engine::SceneObject;

base::Ref<CollapseNode> CollapseNodeContainer::AddNode(const base::Ref<CollapseListView>& root,
                                                       const base::Ref<SceneObject>& go,
                                                       const base::Ref<SceneObject>& button,
                                                       const base::Ref<SceneObject>& container) {
  // Checked before anything is added, so a failed call leaves no half-made node behind.
  if (!go || !button || !container) return nullptr;
  const base::Ref<CollapseNode> node = go->AddComponent<CollapseNode>();
  node->rootCtrl = root;
  node->parent = this;
  node->button = button->GetComponent<engine::Button>();
  node->container = dynamic_cast<RectTransform*>(&container->GetTransform());
  // Needs the rootCtrl and container set above; the call in OnWake does nothing while rootCtrl is
  // empty.
  node->InitLayoutElement();
  children.push_back(node);
  return node;
}

base::Ref<CollapseNode> CollapseListView::RegChildNode(const base::Ref<SceneObject>& go,
                                                       const base::Ref<SceneObject>& button,
                                                       const base::Ref<SceneObject>& container) {
  return AddNode(this, go, button, container);
}

// Passes its own rootCtrl on, so nodes at every depth report to the same list.
base::Ref<CollapseNode> CollapseNode::RegChildNode(const base::Ref<SceneObject>& go,
                                                   const base::Ref<SceneObject>& button,
                                                   const base::Ref<SceneObject>& container) {
  return AddNode(rootCtrl, go, button, container);
}

// The list view.

void CollapseListView::OnWake() {
  _scroll = Owner().GetComponent<engine::ScrollRect>();
  if (focusOnExpand && !_scroll) {
    Debug::LogError("FocusOnExpand is set true but there is no ScrollView on current game object!");
    focusOnExpand = false;
  }
}

// Looked up when first needed and then kept; until a layout is found, each call looks again.
base::Ref<engine::LayoutGroup> CollapseListView::ContentLayout() {
  if (!_contentLayout && _scroll && _scroll->content) {
    _contentLayout = _scroll->content->Owner().GetComponent<engine::LayoutGroup>();
  }
  return _contentLayout;
}

// Reached after a click and from an immediate Expand. An animated Expand called from code does not
// report, so it neither collapses the siblings nor scrolls.
void CollapseListView::OnNodeClickEventEnd(const base::Ref<CollapseNode>& node, bool expanded,
                                           bool immediate) {
  _currNode = expanded ? node : nullptr;
  if (!_currNode) return;
  if (uniqueExpand) CollapseOther();
  if (focusOnExpand) FocusToCurrNode(immediate);
}

void CollapseListView::CollapseOther() {
  if (!_currNode || !_currNode->parent) return;
  // A copy, as the scripts' functions may register more nodes.
  const std::vector<base::Ref<CollapseNode>> siblings = _currNode->parent->children;
  for (const auto& sibling : siblings) {
    // Collapse does not report back to the list, so this loop cannot re-enter OnNodeClickEventEnd
    // and lose the current node.
    if (sibling && sibling != _currNode) sibling->Collapse();
  }
}

base::Vector2 CollapseListView::GetCurrNodeLeftTopCorner(bool isWorld) {
  if (!_currNode || !_currNode->container) return {};
  const RectTransform& rect = *_currNode->container;
  base::Vector2 corner{rect.OffsetMin().x, rect.OffsetMax().y};
  if (adjustPadding) {
    if (const auto layout = ContentLayout()) {
      // Moves the corner outwards so that the padding stays in view before the node: with left 10
      // and top 20, (0, -300) becomes (-10, -280).
      corner += base::Vector2{-static_cast<float>(layout->Padding().left),
                              static_cast<float>(layout->Padding().top)};
    }
  }
  if (!isWorld) return corner;
  base::Vector3 world{corner.x, corner.y, 0};
  if (const auto above = rect.Parent()) world = above->TransformPoint(world);
  return {world.x, world.y};
}

// Finds the scroll position that brings the current node's corner to the world coordinate p on the
// list's axis, or nothing if there is no such position. Take a vertical list with content 1000 and
// view 400, so a room of 600, and a node 300 down. With p on the view's top edge, r is 300 / 600
// and the position 0.5. With p 60 below that edge, r is 240 / 600 and the position 0.6. A node 900
// down would give -0.5, which is held at 0, the bottom.
std::optional<base::Vector2> CollapseListView::NormalizedPositionFor(float p) {
  if (!_scroll || !_scroll->content) return std::nullopt;
  const int a = axis == 0 ? 0 : 1;
  RectTransform& view = _scroll->ViewRect();
  base::Vector3 world;
  world[a] = p;
  const float q = view.InverseTransformPoint(world)[a];
  const float c = view.GetLocalCorners()[1][a];
  const float n = std::abs(GetCurrNodeLeftTopCorner(false)[a]);
  const float room = _scroll->content->GetRect().Size()[a] - view.GetRect().Size()[a];
  // Nothing to scroll: the position stays as it is rather than becoming undefined.
  if (room == 0 || !std::isfinite(room)) return std::nullopt;
  // Down a vertical list the node's distance from the top grows with the scroll; along a
  // sideways one the view's left edge moves the other way from the node's.
  const float r = a == 1 ? (n + q - c) / room : (n - (q - c)) / room;
  if (!std::isfinite(r)) return std::nullopt;
  base::Vector2 result;
  result[a] = std::clamp(a == 1 ? 1 - r : r, 0.f, 1.f);
  return result;
}

void CollapseListView::FocusToCurrNode(bool immediate) {
  if (!_scroll) return;
  const int a = axis == 0 ? 0 : 1;
  const base::Vector3 v = _scroll->ViewRect().GetWorldCorners()[1];
  const base::Vector2 o = GetCurrNodeLeftTopCorner(true);
  if (std::abs(o[a] - v[a]) < _moveThreshold) return;
  // Either way the running scroll would overwrite what comes now.
  _focusRoutine.Stop();
  if (immediate) {
    // An immediate Expand has only just set the new size, so the layout is rebuilt before the
    // content is measured; the old sizes would give a wrong position.
    if (_scroll->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_scroll->content);
    if (const auto position = NormalizedPositionFor(v[a]))
      _scroll->SetNormalizedPosition(*position);
    return;
  }
  _focusRoutine = StartRoutine(FocusRoutine(o[a], v[a]));
}

// Moves the point where the corner should appear from its present place towards the view's edge.
// The scroll position is worked out anew each frame, because nodes may be opening and closing
// meanwhile and changing the content's size.
engine::Routine CollapseListView::FocusRoutine(float from, float to) {
  float current = from, t = 0;
  while (t < elasticity) {
    co_await engine::NextFrame();
    if (_scroll->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_scroll->content);
    current = base::Lerp(current, to, t / elasticity);
    t += engine::Time::Delta();
    if (const auto position = NormalizedPositionFor(current)) {
      _scroll->SetNormalizedPosition(*position);
    }
  }
}

// The index counts from 1, so 1 is children[0]. An index out of range leaves the current node as
// it was. The node is scrolled to but not expanded.
void CollapseListView::FocusToNode(int nodeIndex, bool immediate) {
  if (nodeIndex < 1 || nodeIndex > static_cast<int>(children.size())) return;
  _currNode = children[static_cast<size_t>(nodeIndex - 1)];
  FocusToCurrNode(immediate);
}

// A node.

int CollapseNode::Axis() const { return rootCtrl && rootCtrl->axis == 0 ? 0 : 1; }

// A node that was given no container uses its own rectangle as the body that grows and shrinks.
void CollapseNode::OnWake() {
  if (!container) container = dynamic_cast<RectTransform*>(&GetTransform());
  InitLayoutElement();
}

void CollapseNode::OnStart() {
  // Never removed: the handle keeps a destroyed node from being called.
  if (button) button->onClick.Add(base::Bind(this, &CollapseNode::Toggle));
}

// Starts the body at startSize along the list's axis and keeps its present size across it. An
// existing layout element is reused, so calling this again adds no second one.
void CollapseNode::InitLayoutElement() {
  if (!rootCtrl || !container) return;
  SceneObject& body = container->Owner();
  _layoutElement = body.GetComponent<engine::LayoutElement>();
  if (!_layoutElement) _layoutElement = body.AddComponent<engine::LayoutElement>();
  const base::Vector2 size = container->SizeDelta();
  if (Axis() == 1) {
    _layoutElement->SetPreferredWidth(size.x);
    _layoutElement->SetPreferredHeight(startSize);
  } else {
    _layoutElement->SetPreferredWidth(startSize);
    _layoutElement->SetPreferredHeight(size.y);
  }
}

void CollapseNode::Toggle() {
  if (_expanded) {
    Collapse();
  } else {
    Expand(false);
  }
  // Comes last, as the list needs the state after the flip: true makes this the current node,
  // false clears it.
  if (rootCtrl) rootCtrl->OnNodeClickEventEnd(this, _expanded, false);
}

void CollapseNode::Expand(bool immediate) {
  if (_expanded) return;
  // Set before the scripts' functions run, so an Expand called from within them returns at once.
  // With animation, afterStatusChanged runs once the routine has been started, not when the size
  // has arrived.
  _expanded = true;
  if (beforeStatusChange) beforeStatusChange(true);
  if (immediate) {
    ApplySize();
    if (rootCtrl) rootCtrl->OnNodeClickEventEnd(this, true, true);
  } else {
    _coAnim.Stop();
    _coAnim = StartRoutine(SizeRoutine());
  }
  if (afterStatusChanged) afterStatusChanged(true);
}

void CollapseNode::Collapse() {
  if (!_expanded) return;
  _expanded = false;
  if (beforeStatusChange) beforeStatusChange(false);
  _coAnim.Stop();
  _coAnim = StartRoutine(SizeRoutine());
  if (afterStatusChanged) afterStatusChanged(false);
}

// Direct children are expanded before the node itself. A node that is already open returns at once
// and leaves its children as they are.
void CollapseNode::ExpandAll() {
  if (_expanded) return;
  const std::vector<base::Ref<CollapseNode>> nodes = children;
  for (const auto& child : nodes) {
    if (child) child->Expand(false);
  }
  Expand(false);
}

void CollapseNode::CollapseAll() {
  if (!_expanded) return;
  const std::vector<base::Ref<CollapseNode>> nodes = children;
  for (const auto& child : nodes) {
    if (child) child->Collapse();
  }
  Collapse();
}

// Writes the final size for the present state to the layout element, not to the container, and
// replaces only the component along the list's axis.
void CollapseNode::ApplySize() {
  if (!container) return;
  if (!_layoutElement) InitLayoutElement();
  base::Vector2 size = container->SizeDelta();
  size[Axis()] = _expanded ? endSize : startSize;
  if (!_layoutElement) return;
  _layoutElement->SetPreferredWidth(size.x);
  _layoutElement->SetPreferredHeight(size.y);
}

engine::Routine CollapseNode::SizeRoutine() {
  if (!container) {
    _coAnim = {};
    co_return;
  }
  if (!rootCtrl) {
    ApplySize();
    _coAnim = {};
    co_return;
  }
  const int a = Axis();
  // Read once, since a change of state stops this routine and starts another. The new one goes on
  // from the container's size at that moment, so reversing halfway does not jump.
  const float target = _expanded ? endSize : startSize;
  float t = 0;
  // With an elasticity of 0 the body is not entered, so the division by it below never meets a
  // zero.
  while (t < rootCtrl->elasticity) {
    co_await engine::NextFrame();
    base::Vector2 size = container->SizeDelta();
    // The fraction grows while the start moves along. With an elasticity of 0.5 and frames of
    // 0.125 the fractions are 0, 0.25, 0.5 and 0.75; if the layout applies each size, going from 0
    // to 80 gives 0, 20, 50 and 72.5, and ApplySize then sets 80.
    size[a] = base::Lerp(size[a], target, t / rootCtrl->elasticity);
    if (_layoutElement) {
      _layoutElement->SetPreferredWidth(size.x);
      _layoutElement->SetPreferredHeight(size.y);
    }
    t += engine::Time::Delta();
  }
  // The last step lerps by less than the whole way, and a zero duration takes none: the size
  // ends on its target either way.
  ApplySize();
  _coAnim = {};
}

}  // namespace Game

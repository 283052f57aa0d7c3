// A list of sections inside a scroll view, each a header button over a body whose size along the
// list moves between a collapsed and an expanded size; sections nest to any depth. By default,
// opening a section closes its open siblings and scrolls the view until the section's leading
// edge meets the top (or left) edge of the viewport. The scripts build the tree by registering
// nodes on the root, which sits on the scroll view's object, and hear every change through two
// functions on each node, called directly so that their errors reach the operation that called
// them.
#pragma once

#include <vector>

#include "platform/base/types/value.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/layout.h"
#include "platform/engine/ui/scroll_rect.h"

namespace Game {

class CollapseNode;
class CollapseListView;

class CollapseNodeContainer : public engine::Behaviour {
 public:
  // The nodes registered here, in their order.
  std::vector<base::Ref<CollapseNode>> children;

  // Adds a node on `go`, toggled by the button on `button`, whose body is `container`'s
  // rectangle; none when any of the three is missing.
  virtual base::Ref<CollapseNode> RegChildNode(const base::Ref<engine::SceneObject>& go,
                                               const base::Ref<engine::SceneObject>& button,
                                               const base::Ref<engine::SceneObject>& container) = 0;

  static void Describe(base::Registry& types);

 protected:
  base::Ref<CollapseNode> AddNode(const base::Ref<CollapseListView>& root,
                                  const base::Ref<engine::SceneObject>& go,
                                  const base::Ref<engine::SceneObject>& button,
                                  const base::Ref<engine::SceneObject>& container);
};

class CollapseListView : public CollapseNodeContainer {
 public:
  // Seconds, of both a node's size change and the focus scroll.
  float elasticity = 0.5f;
  // 0 for a sideways list, 1 for one from top to bottom.
  int axis = 1;
  bool focusOnExpand = true;
  bool uniqueExpand = true;
  bool adjustPadding = true;

  base::Ref<CollapseNode> RegChildNode(const base::Ref<engine::SceneObject>& go,
                                       const base::Ref<engine::SceneObject>& button,
                                       const base::Ref<engine::SceneObject>& container) override;
  void OnNodeClickEventEnd(const base::Ref<CollapseNode>& node, bool expanded, bool immediate);
  // Closes the current node's siblings; what lies deeper keeps its state.
  void CollapseOther();
  // The current node's left and top edges from its anchors, or in the world.
  base::Vector2 GetCurrNodeLeftTopCorner(bool isWorld);
  void FocusToCurrNode(bool immediate);
  // `nodeIndex` counts the root's own nodes from 1.
  void FocusToNode(int nodeIndex, bool immediate);

  base::Ref<CollapseNode> CurrentNode() const { return _currNode; }

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;

 private:
  friend class CollapseNode;

  base::Ref<engine::LayoutGroup> ContentLayout();
  // The scroll position that puts world coordinate `p` of the list's axis where the node's edge
  // is; none while the content is no longer than the view, when there is nothing to scroll.
  std::optional<base::Vector2> NormalizedPositionFor(float p);
  engine::Routine FocusRoutine(float from, float to);

  base::Ref<engine::ScrollRect> _scroll;
  base::Ref<engine::LayoutGroup> _contentLayout;
  base::Ref<CollapseNode> _currNode;
  float _moveThreshold = 0.001f;
  engine::Routine _focusRoutine;
};

class CollapseNode : public CollapseNodeContainer {
 public:
  base::Ref<CollapseListView> rootCtrl;
  base::Ref<CollapseNodeContainer> parent;
  base::Ref<engine::Button> button;
  base::Ref<engine::RectTransform> container;
  float startSize = 0, endSize = 0;
  // Each hears the node's new state: the first after the flag changed, before the size does; the
  // second once the size change has been started or made.
  base::Function beforeStatusChange, afterStatusChanged;

  bool IsExpanded() const { return _expanded; }

  base::Ref<CollapseNode> RegChildNode(const base::Ref<engine::SceneObject>& go,
                                       const base::Ref<engine::SceneObject>& button,
                                       const base::Ref<engine::SceneObject>& container) override;
  // Collapsed: the container's size across the list, and the collapsed size along it.
  void InitLayoutElement();
  // At once, the node tells the root itself; animated, the caller decides.
  void Expand(bool immediate);
  // Its own children first, then itself; nothing deeper.
  void ExpandAll();
  void Collapse();
  void CollapseAll();

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void Toggle();
  int Axis() const;
  void ApplySize();
  engine::Routine SizeRoutine();

  bool _expanded = false;
  engine::Routine _coAnim;
  base::Ref<engine::LayoutElement> _layoutElement;
};

}  // namespace Game

// A dispatcher that is also a node of an ordered tree. Events dispatched on a node bubble up
// through its ancestors until a listener stops them; adding and removing a child announce
// themselves on the child, which may refuse them. Parents own their children; a child's links to
// its parent and root are weak. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "kq/event/event_dispatcher.h"

namespace kq {

class Node : public EventDispatcher {
 public:
  Node() = default;
  // Children that live on become roots of their own trees, without events.
  ~Node() override;

  Node* Parent() const { return _parent.Get(); }
  // Itself while it has no parent.
  Node& Root();
  // Re-roots the whole subtree top-down; each node announces "e_root_changed" with its old root.
  void SetRoot(Node& root);
  int NumChildren() const { return static_cast<int>(_children.size()); }

  // These give the child, or null when it is null, refused or out of place.
  std::shared_ptr<Node> AddChild(const std::shared_ptr<Node>& child);
  std::shared_ptr<Node> RemoveChild(const Node* child);
  // From `end` down to `begin`; negative bounds count from the end. A refused removal leaves that
  // child in place.
  void RemoveChildren(int begin = 0, int end = -1);
  // -1 when it is no child of this node.
  int GetChildIndex(const Node* child) const;
  std::shared_ptr<Node> GetChildAt(int index) const;
  void RemoveSelf();

  using EventDispatcher::Dispatch;
  // Delivers the event here, then on the parent, unless a listener stopped its bubbling.
  void Dispatch(const std::shared_ptr<Event>& event) override;

  // A child of this node only moves, without events. Another is announced with "e_add" (a listener
  // that prevents the default refuses it), taken from its parent (which may refuse that, and so the
  // add) and announced with "e_added". The index is clamped.
  virtual std::shared_ptr<Node> AddChildAt(const std::shared_ptr<Node>& child, int index);
  // Announced with "e_remove", which may refuse it, and "e_removed".
  virtual std::shared_ptr<Node> RemoveChildAt(int index);
  // Null when the index is out of range or the child is no child here or already there.
  virtual std::shared_ptr<Node> SetChildIndex(const Node* child, int index);

 private:
  // Whether this node is `node` or one of its ancestors.
  bool Contains(const Node* node) const;
  void SetRootQuietly(Node& root);

  std::vector<std::shared_ptr<Node>> _children;
  base::Ref<Node> _parent;
  base::Ref<Node> _root;  // null: this node
};

}  // namespace kq

#include "kq/node/node.h"

#include <algorithm>

#include "kq/core/gid.h"
#include "kq/event/event.h"

namespace kq {

Node::~Node() {
  for (const auto& child : _children) {
    child->_parent = nullptr;
    child->SetRootQuietly(*child);
  }
}

Node& Node::Root() {
  Node* root = _root.Get();
  return root ? *root : *this;
}

void Node::SetRootQuietly(Node& root) {
  _root = &root == this ? nullptr : base::Ref<Node>(&root);
  for (const auto& child : _children) child->SetRootQuietly(root);
}

void Node::SetRoot(Node& root) {
  Node& old = Root();
  if (&old == &root) return;
  const auto keep = root.weak_from_this().lock();  // listeners may let go of it
  const base::Value oldRoot(old);
  _root = &root == this ? nullptr : base::Ref<Node>(&root);
  Dispatch(GID::e_root_changed, {oldRoot});
  // A snapshot: listeners may add or remove children meanwhile. One added took the new root then.
  const auto children = _children;
  for (const auto& child : children) {
    if (child->Parent() == this) child->SetRoot(root);
  }
}

bool Node::Contains(const Node* node) const {
  for (; node; node = node->Parent()) {
    if (node == this) return true;
  }
  return false;
}

std::shared_ptr<Node> Node::AddChild(const std::shared_ptr<Node>& child) {
  return AddChildAt(child, NumChildren());
}

std::shared_ptr<Node> Node::AddChildAt(const std::shared_ptr<Node>& child, int index) {
  if (!child || child->Contains(this)) return nullptr;
  if (child->Parent() == this) {
    const int at = GetChildIndex(child.get());
    if (at < 0) return nullptr;  // under way out of this node
    index = std::clamp(index, 0, NumChildren() - 1);
    if (at != index) {
      _children.erase(_children.begin() + at);
      _children.insert(_children.begin() + index, child);
    }
    return child;
  }
  const auto self = weak_from_this().lock();  // listeners may let go of this node
  if (child->HasEventListener(GID::e_add) && child->Dispatch(GID::e_add, {child})) return nullptr;
  if (Node* parent = child->Parent(); parent && !parent->RemoveChild(child.get())) return nullptr;
  // Listeners may have placed the child, or this node, elsewhere meanwhile.
  if (child->Parent() || child->Contains(this)) return nullptr;
  index = std::clamp(index, 0, NumChildren());
  _children.insert(_children.begin() + index, child);
  child->_parent = this;
  child->SetRoot(Root());
  if (child->HasEventListener(GID::e_added)) child->Dispatch(GID::e_added, {child});
  return child;
}

std::shared_ptr<Node> Node::RemoveChild(const Node* child) {
  if (!child) return nullptr;
  return RemoveChildAt(GetChildIndex(child));
}

std::shared_ptr<Node> Node::RemoveChildAt(int index) {
  if (index < 0 || index >= NumChildren()) return nullptr;
  const auto self = weak_from_this().lock();  // listeners may let go of this node
  std::shared_ptr<Node> child = _children[index];
  if (child->HasEventListener(GID::e_remove) && child->Dispatch(GID::e_remove, {child})) {
    return nullptr;
  }
  // Its listeners may have changed the list.
  const int at = GetChildIndex(child.get());
  if (at < 0) return nullptr;
  _children.erase(_children.begin() + at);
  // The parent link goes last, so that the "e_root_changed" events still bubble through it.
  child->SetRoot(*child);
  child->_parent = nullptr;
  if (child->HasEventListener(GID::e_removed)) child->Dispatch(GID::e_removed, {child});
  return child;
}

void Node::RemoveChildren(int begin, int end) {
  const int count = NumChildren();
  if (begin < 0) begin += count;
  if (end < 0) end += count;
  end = std::min(end, count - 1);
  const auto children = _children;
  for (int i = end; i >= begin && i >= 0; --i) RemoveChild(children[i].get());
}

std::shared_ptr<Node> Node::SetChildIndex(const Node* child, int index) {
  if (index < 0 || index >= NumChildren()) return nullptr;
  const int at = GetChildIndex(child);
  if (at < 0 || at == index) return nullptr;
  const std::shared_ptr<Node> moved = _children[at];
  _children.erase(_children.begin() + at);
  _children.insert(_children.begin() + index, moved);
  return moved;
}

int Node::GetChildIndex(const Node* child) const {
  if (!child) return -1;
  const auto at = std::find_if(_children.begin(), _children.end(),
                               [child](const auto& each) { return each.get() == child; });
  return at == _children.end() ? -1 : static_cast<int>(at - _children.begin());
}

std::shared_ptr<Node> Node::GetChildAt(int index) const {
  if (index < 0 || index >= NumChildren()) return nullptr;
  return _children[index];
}

void Node::RemoveSelf() {
  if (Node* parent = Parent()) parent->RemoveChild(this);
}

void Node::Dispatch(const std::shared_ptr<Event>& event) {
  const auto self = weak_from_this().lock();  // a listener may drop the last other reference
  EventDispatcher::Dispatch(event);
  if (event->IsStopBubble()) return;
  if (Node* parent = Parent()) parent->Dispatch(event);
}

}  // namespace kq

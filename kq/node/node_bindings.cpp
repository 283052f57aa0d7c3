#include "kq/node/node.h"
#include "platform/base/types/registry.h"

namespace kq {

void DescribeNode(base::Registry& types) {
  using Child = const std::shared_ptr<Node>&;
  types.Class<Node, EventDispatcher>("kq.Node")
      .Constructor<>()
      .Property("Parent", &Node::Parent)
      .Property("Root", &Node::Root, &Node::SetRoot)
      .Property("NumChildren", &Node::NumChildren)
      .Method("AddChild", &Node::AddChild)
      .Method("AddChildAt", &Node::AddChildAt)
      .Method("RemoveChild", [](Node& self, Child child) { return self.RemoveChild(child.get()); })
      .Method("RemoveChildAt", &Node::RemoveChildAt)
      .Method("RemoveChildren", &Node::RemoveChildren, {0, -1})
      .Method("SetChildIndex", [](Node& self, Child child,
                                  int index) { return self.SetChildIndex(child.get(), index); })
      .Method("GetChildIndex",
              [](const Node& self, Child child) { return self.GetChildIndex(child.get()); })
      .Method("GetChildAt", &Node::GetChildAt)
      .Method("RemoveSelf", &Node::RemoveSelf);
}

}  // namespace kq

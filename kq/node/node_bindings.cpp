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
      .Names("child")
      .Method("AddChildAt", &Node::AddChildAt)
      .Names("child, index")
      .Method("RemoveChild", [](Node& self, Child child) { return self.RemoveChild(child.get()); })
      .Names("child")
      .Method("RemoveChildAt", &Node::RemoveChildAt)
      .Names("index")
      .Method("RemoveChildren", &Node::RemoveChildren, {0, -1})
      .Names("begin, endValue")
      .Method("SetChildIndex", [](Node& self, Child child,
                                  int index) { return self.SetChildIndex(child.get(), index); })
      .Names("child, index")
      .Method("GetChildIndex",
              [](const Node& self, Child child) { return self.GetChildIndex(child.get()); })
      .Names("child")
      .Method("GetChildAt", &Node::GetChildAt)
      .Names("index")
      .Method("RemoveSelf", &Node::RemoveSelf);
}

}  // namespace kq

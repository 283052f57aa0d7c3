/*
 * Exercises kq's tree nodes: how children are added, moved and removed, which events each change
 * sends and to whom, and what a refusing or interfering listener does to the change. The tests
 * build small trees of named nodes, attach listeners that append to one shared string, change the
 * tree, then compare the string and the order of the children with literal text. The string grows
 * until it is cleared, so an expectation covers everything heard since the last clear. The last
 * test drives the same nodes from a Lua script.
 */
#include "kq/node/node.h"
#include "kq/core/gid.h"
#include "kq/core/util.h"
#include "kq/event/event.h"
#include "kq/kq_library.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Value;

namespace {

using NodePtr = std::shared_ptr<Node>;

class NodeTest : public ProcessTest {
 protected:
  NodeTest() { Util::Init(); }

  // The name is kept beside the node, keyed by its raw address. Entries outlive their nodes, which
  // does no harm here: a later node at the same address overwrites the old name.
  NodePtr Make(std::string name) {
    auto node = std::make_shared<Node>();
    names[node.get()] = std::move(name);
    return node;
  }

  // "a b c": the children of `parent` by name.
  std::string Children(const NodePtr& parent) {
    std::string text;
    for (int i = 0; i < parent->NumChildren(); ++i) {
      text += (i ? " " : "") + names[parent->GetChildAt(i).get()];
    }
    return text;
  }

  // Notes "name:type" each time `node` hears one of the tree's events.
  void Log(const NodePtr& node, bool prevent = false) {
    for (auto type :
         {GID::e_add, GID::e_added, GID::e_remove, GID::e_removed, GID::e_root_changed}) {
      // The listener holds the raw pointer, because a shared one stored in the node's own listener
      // would keep the node alive.
      node->AddEventListener(type, EventHandler([this, node = node.get(), prevent](Event& event) {
                               heard += names[node] + ":" + *event.Type + " ";
                               if (prevent) event.PreventDefault();
                             }));
    }
  }

  // Children are named by position, so Parent(3) reads "a b c". No listeners are attached, so
  // building it adds nothing to `heard`.
  NodePtr Parent(int children) {
    auto parent = Make("p");
    for (int i = 0; i < children; ++i)
      parent->AddChild(Make(std::string(1, static_cast<char>('a' + i))));
    return parent;
  }

  std::map<const Node*, std::string> names;
  std::string heard;
};

TEST_F(NodeTest, ANodeIsNeverItsOwnAncestor) {
  auto root = Make("root"), child = Make("child"), grandchild = Make("grandchild");
  root->AddChild(child);
  child->AddChild(grandchild);
  // Each refused add returns null: the node itself, an ancestor at either distance, and null. The
  // checks after them show that the tree is left as it was.
  EXPECT_EQ(root->AddChild(root), nullptr);
  EXPECT_EQ(grandchild->AddChild(root), nullptr);
  EXPECT_EQ(grandchild->AddChild(child), nullptr);
  EXPECT_EQ(root->AddChild(nullptr), nullptr);
  EXPECT_EQ(Children(root), "child");
  EXPECT_EQ(&grandchild->Root(), root.get());
  EXPECT_EQ(grandchild->Parent(), child.get());
}

// The index is clamped to the list and counted after the child has been taken out. For index 1, "a
// b c" without a is "b c", and inserting at 1 gives "b a c"; 99 becomes the end and -5 the front.
TEST_F(NodeTest, AddingAChildAgainOnlyMovesIt) {
  struct Case {
    int index;
    std::string order;
  };
  for (const Case& each : {Case{99, "b c a"}, Case{-5, "a b c"}, Case{1, "b a c"}}) {
    auto parent = Parent(3);
    auto a = parent->GetChildAt(0);
    Log(a);
    EXPECT_EQ(parent->AddChildAt(a, each.index), a);
    EXPECT_EQ(Children(parent), each.order) << each.index;
  }
  // Covers all three moves: changing place under the same parent sends none of the logged events.
  EXPECT_EQ(heard, "");
}

TEST_F(NodeTest, AddAndRemoveAreAnnouncedOnTheChildAndMayBeRefused) {
  auto parent = Make("p"), quiet = Make("quiet"), refusing = Make("refusing");
  Log(parent);  // hears the add and remove only of children that listen themselves
  parent->AddChild(quiet);
  parent->RemoveChild(quiet.get());
  EXPECT_EQ(heard, "p:e_root_changed p:e_root_changed ");  // these are always sent
  heard.clear();

  Log(refusing, true);
  // The e_add event goes out before the child is attached, so p does not hear it and a refusal
  // leaves nothing to undo: no root change follows.
  EXPECT_EQ(parent->AddChild(refusing), nullptr);
  EXPECT_EQ(refusing->Parent(), nullptr);
  EXPECT_EQ(heard, "refusing:e_add ");

  auto child = Make("child");
  Log(child);
  parent->AddChild(child);
  // Starts with the refused add because `heard` was not cleared. By the time of e_root_changed and
  // e_added the child is attached, so both bubble on to p.
  EXPECT_EQ(heard,
            "refusing:e_add child:e_add child:e_root_changed p:e_root_changed "
            "child:e_added p:e_added ");
}

// Adding to B first announces e_add while the node still hangs under A, so A hears it too. The
// removal from A follows; its root changes still bubble to A, but e_removed comes after the
// detachment and reaches the node alone. Each node of the subtree sends its own e_root_changed, so
// inner's is heard by inner, node and the parent in turn. Attaching to B repeats that pattern and
// ends with e_added.
TEST_F(NodeTest, MovingANodeRemovesItFirstAndReRootsItsSubtree) {
  auto a = Make("A"), b = Make("B"), node = Make("node"), inner = Make("inner");
  a->AddChild(node);
  node->AddChild(inner);
  Log(a);
  Log(b);
  Log(node);
  Log(inner);
  b->AddChild(node);
  EXPECT_EQ(heard,
            "node:e_add A:e_add node:e_remove A:e_remove "
            "node:e_root_changed A:e_root_changed inner:e_root_changed node:e_root_changed "
            "A:e_root_changed node:e_removed "
            "node:e_root_changed B:e_root_changed inner:e_root_changed node:e_root_changed "
            "B:e_root_changed node:e_added B:e_added ");
  EXPECT_EQ(&inner->Root(), b.get());
  EXPECT_EQ(a->NumChildren(), 0);

  // Without a parent the node becomes its own root, and its subtree follows it.
  b->RemoveChildAt(0);
  EXPECT_EQ(&node->Root(), node.get());
  EXPECT_EQ(&inner->Root(), node.get());
  EXPECT_EQ(node->Parent(), nullptr);
}

// Taking a child from another parent includes a removal there, so a listener that prevents
// e_remove also makes the add return null. RemoveChildAt and RemoveSelf are stopped by the same
// listener.
TEST_F(NodeTest, ARefusedRemovalRefusesTheAdd) {
  auto a = Make("A"), b = Make("B"), node = Make("node");
  a->AddChild(node);
  node->AddEventListener(GID::e_remove, EventHandler([](Event& e) { e.PreventDefault(); }));
  EXPECT_EQ(b->AddChild(node), nullptr);
  EXPECT_EQ(b->NumChildren(), 0);
  EXPECT_EQ(node->Parent(), a.get());
  EXPECT_EQ(a->RemoveChildAt(0), nullptr);
  node->RemoveSelf();
  EXPECT_EQ(Children(a), "node");
}

TEST_F(NodeTest, ARemovalTakesOutTheChildItAnnouncedEvenWhenItsListenersMovedIt) {
  auto parent = Parent(3);
  auto c = parent->GetChildAt(2);
  // The listener turns "a b c" into "c a b" while index 2 is being removed. Removing by the old
  // index would now take b; the removal must follow the announced child instead.
  c->Once(GID::e_remove, EventHandler([&](Event&) { parent->AddChildAt(c, 0); }));
  EXPECT_EQ(parent->RemoveChildAt(2), c);
  EXPECT_EQ(Children(parent), "a b");

  auto b = parent->GetChildAt(1);
  // The nested removal announces e_remove again, so the listener must be a one-time one or it
  // would call itself without end.
  b->Once(GID::e_remove, EventHandler([&](Event&) { parent->RemoveChild(b.get()); }));
  EXPECT_EQ(parent->RemoveChildAt(1), nullptr);  // already gone
  EXPECT_EQ(Children(parent), "a");
  EXPECT_EQ(b->Parent(), nullptr);
}

// StopBubble lets the remaining listeners of the same node run, so child2 is still heard, but
// keeps the event from root. StopImmediate also cuts off the listeners added later on that node.
TEST_F(NodeTest, EventsBubbleUntilAListenerStopsThem) {
  struct Case {
    std::function<void(Event&)> atChild;
    std::string heard;
  } cases[] = {
      {[](Event&) {}, "grandchild child child2 root "},
      {[](Event& e) { e.StopBubble(); }, "grandchild child child2 "},
      {[](Event& e) { e.StopImmediate(); }, "grandchild child "},
  };
  for (const Case& each : cases) {
    auto root = Make("root"), child = Make("child"), grandchild = Make("grandchild");
    // AddChild returns the added child, so the chain builds root, child, grandchild in depth.
    root->AddChild(child)->AddChild(grandchild);
    heard.clear();
    const auto note = [this](std::string name) {
      return EventHandler([this, name](Event&) { heard += name + " "; });
    };
    grandchild->AddEventListener("go", note("grandchild"));
    child->AddEventListener("go", note("child"))
        .AddEventListener("go", EventHandler(each.atChild))
        .AddEventListener("go", note("child2"));
    root->AddEventListener("go", EventHandler([&](Event& event) {
                             heard += "root ";
                             // Target stays the node that dispatched the event, while
                             // CurrentTarget is the node whose listener is running.
                             EXPECT_EQ(event.Target.GetObject(), grandchild.get());
                             EXPECT_EQ(event.CurrentTarget.GetObject(), root.get());
                           }));
    grandchild->Dispatch("go");
    EXPECT_EQ(heard, each.heard);
  }
}

// Both bounds are inclusive. With four children, -2 and -1 mean 2 and 3, so c and d go. Bounds
// outside the list are clamped: 99 becomes 3, and -9 becomes 0. A begin past the end, as in 3 to
// 1, removes nothing.
TEST_F(NodeTest, RemoveChildrenCountsNegativeBoundsFromTheEnd) {
  struct Case {
    int begin, end;
    std::string left;
  };
  for (const Case& each : {Case{0, -1, ""}, Case{-2, -1, "a b"}, Case{1, 1, "a c d"},
                           Case{2, 99, "a b"}, Case{-9, 0, "b c d"}, Case{3, 1, "a b c d"}}) {
    auto parent = Parent(4);
    parent->RemoveChildren(each.begin, each.end);
    EXPECT_EQ(Children(parent), each.left) << each.begin << ", " << each.end;
  }
  auto parent = Parent(3);
  parent->GetChildAt(1)->AddEventListener(GID::e_remove,
                                          EventHandler([](Event& e) { e.PreventDefault(); }));
  // A child that refuses its removal stays, and the children after it are still removed.
  parent->RemoveChildren();
  EXPECT_EQ(Children(parent), "b");
}

// Unlike AddChildAt, this does not clamp: -1, or 3 with three children, is refused with null. Null
// also answers a move to the child's present index, so it means "not moved" rather than an error.
TEST_F(NodeTest, SetChildIndexMovesOnlyWithinRange) {
  struct Case {
    int from, to;
    bool moved;
    std::string order;
  };
  for (const Case& each :
       {Case{0, 2, true, "b c a"}, Case{2, 0, true, "c a b"}, Case{1, 1, false, "a b c"},
        Case{0, 3, false, "a b c"}, Case{0, -1, false, "a b c"}}) {
    auto parent = Parent(3);
    auto child = parent->GetChildAt(each.from);
    EXPECT_EQ(parent->SetChildIndex(child.get(), each.to) != nullptr, each.moved);
    EXPECT_EQ(Children(parent), each.order);
  }
  auto parent = Parent(1);
  EXPECT_EQ(parent->SetChildIndex(Make("stranger").get(), 0), nullptr);
  EXPECT_EQ(parent->GetChildIndex(nullptr), -1);
  EXPECT_EQ(parent->GetChildAt(1), nullptr);
}

TEST_F(NodeTest, AReRootingListenerMayChangeTheChildren) {
  auto root = Make("root"), node = Make("node"), a = Make("a"), b = Make("b");
  node->AddChild(a);
  node->AddChild(b);
  // Runs while the new root is being passed down, so that walk must cope with a shrinking list: b
  // still has to be reached, and a must not get the root it has just left. The listener is
  // one-time because the children's own root changes bubble up to node as well.
  node->Once(GID::e_root_changed, EventHandler([&](Event&) { node->RemoveChild(a.get()); }));
  root->AddChild(node);
  EXPECT_EQ(&a->Root(), a.get());
  EXPECT_EQ(&b->Root(), root.get());
}

// A child does not keep its parent alive. Nothing but the inner scope owns the parent, so it dies
// there, and the child must drop its link and become the root of what hangs below it.
TEST_F(NodeTest, ChildrenOfAGoneParentBecomeRoots) {
  auto child = Make("child"), grandchild = Make("grandchild");
  {
    auto parent = Make("parent");
    parent->AddChild(child)->AddChild(grandchild);
  }
  EXPECT_EQ(child->Parent(), nullptr);
  EXPECT_EQ(&child->Root(), child.get());
  EXPECT_EQ(&grandchild->Root(), child.get());
}

TEST_F(NodeTest, ScriptsBuildTreesAndHearThem) {
  base::Types().Include(DescribeKq);
  script::State lua;
  // The leaf's refusal protects it from child:RemoveChild but not from root:RemoveChildren, which
  // removes child with the leaf still under it. GetChildIndex looks at direct children, hence 0 in
  // child and -1 in root for the same leaf. Assigning child.Root reaches the leaf too and leaves
  // the child list alone.
  EXPECT_EQ(lua.DoString(R"(
    local log = {}
    local root, child, leaf = kq.Node.New(), kq.Node.New(), kq.Node.New()
    root:AddChild(child)
    child:AddChild(leaf)
    leaf:AddEventListener(kq.GID.e_remove, function(e) e:PreventDefault() end)
    root:AddEventListener("ping", function(e)
      log[#log + 1] = tostring(e.Target == leaf) .. tostring(e.CurrentTarget == root)
    end)
    leaf:Dispatch("ping")
    log[#log + 1] = tostring(child:RemoveChild(leaf) == nil) .. child.NumChildren
    log[#log + 1] = tostring(leaf.Root == root) .. tostring(leaf.Parent == child)
    log[#log + 1] = child:GetChildIndex(leaf) .. root:GetChildIndex(leaf)
    root:RemoveChildren()
    log[#log + 1] = tostring(leaf.Root == child) .. root.NumChildren
    local other = kq.Node.New()
    child.Root = other
    log[#log + 1] = tostring(leaf.Root == other) .. tostring(child:GetChildAt(0) == leaf)
    return table.concat(log, " "))"),
            Value("truetrue true1 truetrue 0-1 true0 truetrue"));
}

}  // namespace

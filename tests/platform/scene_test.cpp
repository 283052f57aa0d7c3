/*
 * Pins down the order in which behaviours receive their callbacks, and how destroying, disabling,
 * failing and reparenting affect a running scene. Test behaviours append each callback to one
 * shared log, and the tests compare its text after each frame or change. Reading the log empties
 * it, so an expectation covers only what happened since the last read.
 */
#include "platform/base/system/scope_exit.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

// Shared by all hooks, so the text also records how calls to different objects interleave. The
// fixture clears it before each test.
std::string heard;

struct Hooks : Behaviour {
  std::string tag;
  // Runs after the update has been logged, so whatever it triggers appears behind that entry.
  std::function<void()> onUpdate;
  void OnWake() override { heard += tag + ".wake "; }
  void OnEnable() override { heard += tag + ".enable "; }
  void OnStart() override { heard += tag + ".start "; }
  void OnUpdate() override {
    heard += tag + ".update ";
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate() override { heard += tag + ".late "; }
  void OnDisable() override { heard += tag + ".disable "; }
  void OnDestroy() override { heard += tag + ".destroy "; }
};

// Hooks that ask to run early.
struct EarlyHooks : Hooks {
  // Lower values run earlier; plain Hooks keep the default, which comes after -1.
  int UpdateOrder() const override { return -1; }
};

class SceneTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    Types().Include(DescribeEngine);
    Types().Include([](Registry& types) {
      types.Class<Hooks, Behaviour>("Test.Hooks");
      types.Class<EarlyHooks, Hooks>("Test.EarlyHooks");
    });
  }
  SceneTest() { heard.clear(); }
  static std::string Heard() { return std::exchange(heard, ""); }
  // The tag is set only after AddComponent has returned, so the wake and enable entries of a new
  // object carry no name.
  static Ref<Hooks> Make(std::string name, const Ref<Transform>& parent = nullptr) {
    auto object = SceneObject::Create(name, parent);
    auto hooks = object->AddComponent<Hooks>();
    hooks->tag = name;
    return hooks;
  }
};

TEST_F(SceneTest, HooksRunInFrameOrderAndDestroyWaitsForTheEndOfTheFrame) {
  auto a = Make("a");
  auto b = Make("b", &a->Owner().GetTransform());
  EXPECT_EQ(Heard(), ".wake .enable .wake .enable ");  // inside AddComponent, before the tag
  RunFrame(0.1);
  EXPECT_EQ(Heard(), "a.start b.start a.update b.update a.late b.late ");

  // Destroying only marks the tree. Both objects finish the frame, then the whole tree is disabled
  // before the first destroy callback runs, and the references turn false.
  a->onUpdate = [&] { Destroy(Value(Ref<SceneObject>(&a->Owner()))); };
  RunFrame(0.1);
  // b still updates in the frame in which its parent was destroyed.
  EXPECT_EQ(Heard(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  RunFrame(0.1);
  EXPECT_EQ(Heard(), "");
}

// One enabled during another's update starts in that frame's second round of starts and takes its
// place by order from the next hook on.
TEST_F(SceneTest, HooksRunByTheirOrderThenAsTheyStarted) {
  auto a = Make("a");
  auto early = SceneObject::Create("early")->AddComponent<EarlyHooks>();
  early->tag = "early";
  auto late = SceneObject::Create("late")->AddComponent<EarlyHooks>();
  late->tag = "late";
  // Disabled before its first frame, so it has not started yet and later takes its place behind
  // "early", which has the same order.
  late->SetEnabled(false);
  RunFrame(0.1);
  Heard();
  a->onUpdate = [&] { late->SetEnabled(true); };
  RunFrame(0.1);
  EXPECT_EQ(Heard(), "early.update a.update late.enable late.start early.late late.late a.late ");
  a->onUpdate = nullptr;
  RunFrame(0.1);
  EXPECT_EQ(Heard(), "early.update late.update a.update early.late late.late a.late ");
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  auto a = Make("a");
  auto b = Make("b");
  a->onUpdate = [] { throw Error("broken update"); };
  RunFrame(0.1);
  // The throwing hook loses only the rest of its own update: b still updates, and a still gets its
  // late update.
  EXPECT_THAT(Heard(), testing::HasSubstr("b.update a.late b.late"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("broken update")));
}

TEST_F(SceneTest, DestroyNowInsideACallbackTakesEffectAtOnce) {
  auto a = Make("a");
  auto b = Make("b");
  RunFrame(0.1);
  Heard();
  // Here b goes while a is still updating, so it never reaches its own update in this frame,
  // unlike with Destroy.
  a->onUpdate = [&] { DestroyNow(Value(Ref<SceneObject>(&b->Owner()))); };
  RunFrame(0.1);
  EXPECT_EQ(Heard(), "a.update b.disable b.destroy a.late ");
  EXPECT_FALSE(b);
  EXPECT_EQ(SceneObject::Find("b"), nullptr);
}

TEST_F(SceneTest, DeactivationDisablesTheTreeAndStopsItsRoutines) {
  auto a = Make("a");
  auto b = Make("b", &a->Owner().GetTransform());
  RunFrame(0.1);
  bool cleaned = false;
  int ticks = 0;
  // Counter and flag are passed as references, so the test's variables must outlive the routine.
  // The ScopeExit lives in the coroutine's frame and sets the flag when that frame is destroyed,
  // which is how the test sees that deactivation ended an endless loop.
  auto counting = [](int& counter, bool& flag) -> Routine {
    ScopeExit cleanUp([&] { flag = true; });
    for (;;) {
      ++counter;
      co_await NextFrame();
    }
  };
  b->StartRoutine(counting(ticks, cleaned));
  EXPECT_EQ(ticks, 1);  // ran at once up to its first wait
  RunFrame(0.1);
  EXPECT_EQ(ticks, 2);
  Heard();
  a->Owner().SetActive(false);
  EXPECT_EQ(Heard(), "a.disable b.disable ");
  EXPECT_TRUE(cleaned);
  RunFrame(0.1);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(Heard(), "");
  a->Owner().SetActive(true);
  EXPECT_EQ(Heard(), "a.enable b.enable ");
}

TEST_F(SceneTest, AFailingRoutineEndsTheRoutineThatWaitsForIt) {
  auto a = Make("a");
  std::string log;
  auto failing = []() -> Routine {
    co_await NextFrame();
    throw Error("inner failed");
  };
  auto outer = [](std::string& out, Routine inner) -> Routine {
    try {
      // The error thrown after the inner wait comes out of this co_await, so the line after it is
      // skipped and the handler logs the message.
      co_await inner;
      out += "not reached";
    } catch (const std::exception& error) {
      out += error.what();
    }
  };
  a->StartRoutine(outer(log, failing()));
  RunFrame(0.1);
  EXPECT_EQ(log, "inner failed");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseWhenAskedTo) {
  auto parent = SceneObject::Create("parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  auto child = SceneObject::Create("child");
  child->GetTransform().SetPosition({12, 0, 0});
  // Keeping the world position of 12 under a parent at 10 with scale 2 needs a local x of (12 -
  // 10) / 2 = 1. With false, the local position stays 0 and the object moves to its parent's 10.
  child->GetTransform().SetParent(&parent->GetTransform(), true);
  EXPECT_NEAR(child->GetTransform().Position().x, 12, 1e-5);
  EXPECT_NEAR(child->GetTransform().LocalPosition().x, 1, 1e-5);
  auto other = SceneObject::Create("other");
  other->GetTransform().SetParent(&parent->GetTransform(), false);
  EXPECT_NEAR(other->GetTransform().Position().x, 10, 1e-5);
  EXPECT_EQ(SceneObject::Find("parent/child"), child);
}

}  // namespace

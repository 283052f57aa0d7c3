/*
 * Drives the lifecycle observer through engine frames and checks whom it calls, when, and what it
 * logs. Probes register with it and count their calls, and a probe's callback can change the
 * registrations while a pass is running. Each Step runs one frame, hence one pass over the
 * registered probes. Engine events reach the test through handlers that append to one string, so
 * their order is checked together with their number.
 */
#include "corvane/core/corvane_core.h"
#include "corvane/core/lifecycle/cor_vane_lifecycle_observer.h"
#include "corvane/core/log/qm_logger.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;

namespace {

struct Probe : IOnUpdateObserver {
  std::function<void()> onUpdate;
  int calls = 0;
  void OnUpdate() override {
    ++calls;
    if (onUpdate) onUpdate();
  }
};

// The component lives on a scene object that the fixture holds, so a test can destroy it midway.
class LifecycleTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeCorVaneCore); }
  LifecycleTest() {
    holder = engine::SceneObject::Create("CorVaneContextHolder");
    observer = holder->AddComponent<CorVaneLifecycleObserver>();
  }
  void Step() override { engine::RunFrame(1.0 / 60); }
  std::shared_ptr<Probe> NewProbe() { return std::make_shared<Probe>(); }

  base::Ref<engine::SceneObject> holder;
  base::Ref<CorVaneLifecycleObserver> observer;
};

TEST_F(LifecycleTest, ObserversJoinAndLeaveAfterThePassInWhichTheyAsk) {
  auto a = NewProbe(), b = NewProbe(), late = NewProbe();
  observer->ScheduleUpdate(a);
  observer->ScheduleUpdate(a);  // once
  observer->ScheduleUpdate(b);
  // In the first pass a makes three requests, and they take effect when the pass ends: a and b
  // have one call each, late none. In the second pass late alone is called.
  a->onUpdate = [&] {
    observer->ScheduleUpdate(late);  // from the next frame on
    observer->UnscheduleUpdate(b);   // still called in this pass, as its turn has not come
    observer->UnscheduleUpdate(a);   // itself
  };
  Step();
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 1);
  EXPECT_EQ(late->calls, 0);
  a->onUpdate = nullptr;
  Step();
  EXPECT_EQ(a->calls, 1);
  EXPECT_EQ(b->calls, 1);
  EXPECT_EQ(late->calls, 1);

  // Within one pass: register then withdraw leaves it out; withdraw then register keeps it.
  auto x = NewProbe(), y = NewProbe();
  observer->ScheduleUpdate(y);
  // Here the last request within the pass decides: x ends withdrawn and y, registered before the
  // pass, ends registered.
  late->onUpdate = [&] {
    observer->ScheduleUpdate(x);
    observer->UnscheduleUpdate(x);
    observer->UnscheduleUpdate(y);
    observer->ScheduleUpdate(y);
  };
  Step();
  EXPECT_FALSE(observer->IsScheduled(x));
  EXPECT_TRUE(observer->IsScheduled(y));
}

TEST_F(LifecycleTest, AFailingObserverIsLoggedEveryFrameAndKept) {
  auto failing = NewProbe(), next = NewProbe();
  // The exception must not end the pass, or next, which is registered after this probe, would miss
  // its calls.
  failing->onUpdate = [] { throw base::Error("observer broke"); };
  observer->ScheduleUpdate(failing);
  observer->ScheduleUpdate(next);
  Step();
  Step();
  EXPECT_EQ(next->calls, 2);
  EXPECT_TRUE(observer->IsScheduled(failing));
  int errors = 0;
  for (const auto& line : LogLines()) {
    // One log entry holds the heading and the error text with a line break between them, so the
    // search spans both.
    if (line.find("[Error][CorVane][CorVaneLifecycleObserver]\nError:observer broke") !=
        std::string::npos) {
      ++errors;
    }
  }
  EXPECT_EQ(errors, 2);
  // An observer whose owner let it go is skipped.
  const std::weak_ptr<Probe> gone = next;
  // This drops the test's last owning pointer. The registration must not keep the probe alive, or
  // gone would not expire.
  next.reset();
  Step();
  EXPECT_TRUE(gone.expired());
}

TEST_F(LifecycleTest, EventsFollowTheEngineAndNothingIsCalledAfterDestroy) {
  QMLogger::SetLevel(QMLogLevel::DEBUG);
  std::string heard;
  observer->StartEvent.Add([&] { heard += "start "; });
  observer->OnApplicationPauseEvent.Add(
      [&](bool paused) { heard += paused ? "pause " : "resume "; });
  observer->OnApplicationFocusEvent.Add(
      [&](bool focused) { heard += focused ? "focus " : "blur "; });
  // Add returns the handle that Remove needs; the removed handler would put "never" into the
  // string.
  const auto removed = observer->OnApplicationQuitEvent.Add([&] { heard += "never "; });
  observer->OnApplicationQuitEvent.Remove(removed);
  observer->OnApplicationQuitEvent.Add([&] { heard += "quit "; });
  observer->DestroyEvent.Add([&] { heard += "destroy"; });
  auto probe = NewProbe();
  observer->ScheduleUpdate(probe);
  Step();
  engine::Application::SetPaused(true);
  engine::Application::SetFocused(false);
  int exitCode = -1;
  // The exit handler just stores the code, so the test process goes on after Quit.
  engine::Application::SetExit([&](int code) { exitCode = code; });
  engine::Application::Quit(0);
  Step();
  EXPECT_EQ(heard, "start pause blur quit ");
  // The destroy event is raised within this call, without a further frame.
  engine::DestroyNow(holder.Get());
  EXPECT_EQ(heard, "start pause blur quit destroy");
  const int calls = probe->calls;
  observer = nullptr;
  Step();
  EXPECT_EQ(probe->calls, calls);
  const auto lines = LogLines();
  const auto has = [&](const std::string& text) {
    // Matches the end of a line, since other text may stand before the level tag.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.ends_with(text); });
  };
  EXPECT_TRUE(has("[Event][CorVane][CorVaneLifecycleObserver] Lifecycle OnApplicationPause: True"));
  EXPECT_TRUE(
      has("[Event][CorVane][CorVaneLifecycleObserver] Lifecycle OnApplicationFocus: False"));
  EXPECT_TRUE(has("[Info][CorVane][CorVaneLifecycleObserver] Lifecycle OnDestroy"));
}

}  // namespace

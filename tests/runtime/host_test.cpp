#include <regex>
#include <thread>

#include "platform/base/system/clock.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/manager.h"
#include "runtime/host/thread_loom.h"
#include "runtime/runtime.h"
#include "tests/support/process_test.h"

using namespace Framework;

namespace {

std::string heard;

struct First : FrameworkComponent {
  void Restart() override { heard += "first "; }
  void Say() const { Log("said {0}", 7); }
};
struct Second : FrameworkComponent {
  void Restart() override { heard += "second "; }
};

class HostTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() {
    base::Types().Include(DescribeRuntime);
    base::Types().Include([](base::Registry& types) {
      types.Class<First, FrameworkComponent>("Test.First");
      types.Class<Second, FrameworkComponent>("Test.Second");
    });
  }
  HostTest() {
    heard.clear();
    auto boot = engine::SceneObject::Create("boot");
    manager = boot->AddComponent<Manager>();
    loom = manager->AddComponent<ThreadLoom>();
  }
  void Step() override { engine::RunFrame(0.1); }

  base::Ref<Manager> manager;
  base::Ref<ThreadLoom> loom;
};

TEST_F(HostTest, ServicesRestartInCreationOrderAndLogUnderTheirTag) {
  auto first = manager->AddComponent<First>();
  manager->AddComponent<Second>();
  manager->RestartAllComponents();
  EXPECT_EQ(heard, "first second ");
  first->Say();
  EXPECT_THAT(LogLines().back(), testing::EndsWith("[First] said 7"));
  EXPECT_EQ(ThreadLoom::Instance.Get(), loom.Get());
}

TEST_F(HostTest, TheLabelTellsTheMainThreadAndTheFrame) {
  const std::regex withFrame(R"(\d\d:\d\d:\d\d\.\d{3}[+-]\d\d \d+:x \{0\})");
  const std::regex withoutFrame(R"(\d\d:\d\d:\d\d\.\d{3}[+-]\d\d:x)");
  engine::RunFrame(0.1);
  Debug::LogFormat("x {0}", {});  // no argument: the placeholder stays
  EXPECT_TRUE(std::regex_match(LogLines().back(), withFrame)) << LogLines().back();
  std::thread([] { Debug::Log("x"); }).join();
  EXPECT_TRUE(std::regex_match(LogLines().back(), withoutFrame)) << LogLines().back();
  Debug::LogException(base::Error("plain"));
  EXPECT_EQ(LogLines().back(), "plain");
  TakeErrors();
}

TEST_F(HostTest, QueuedActionsRunInLaterFramesAndAFailureSparesTheRest) {
  std::string order;
  std::thread([&] { ThreadLoom::QueueOnMainThread([&] { order += "a"; }); }).join();
  ThreadLoom::QueueOnMainThread([&] { order += "late"; }, 0.25f);
  ThreadLoom::QueueOnMainThread([&] { order += "d"; }, -1);
  ThreadLoom::QueueOnMainThread([] { throw base::Error("broken action"); });
  ThreadLoom::QueueOnMainThread([&] {
    order += "b";
    ThreadLoom::QueueOnMainThread([&] { order += "c"; });
  });
  Step();
  EXPECT_EQ(order, "abd");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken action")));
  Step();
  EXPECT_EQ(order, "abdc");
  Step();
  Step();
  EXPECT_EQ(order, "abdclate");
}

TEST_F(HostTest, NoMoreThanEightJobsRunAtOnce) {
  std::atomic<bool> release = false;
  std::atomic<int> most = 0;
  for (int i = 0; i < ThreadLoom::MaxThreads; ++i) {
    ThreadLoom::RunAsync([&] {
      most = std::max(most.load(), ThreadLoom::RunningJobs());
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      throw base::Error("dropped");
    });
  }
  std::atomic<bool> ninthQueued = false;
  std::thread ninth([&] {
    ThreadLoom::RunAsync([] {});
    ninthQueued = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(ninthQueued);
  release = true;
  ninth.join();
  RunUntil([] { return ThreadLoom::RunningJobs() == 0; });
  EXPECT_LE(most, ThreadLoom::MaxThreads);
}

}  // namespace

/*
 * Drives the network watcher and the thread monitor with engine frames run by hand, and sets the
 * device's reachability directly in the engine settings. A test writes a value with Reach, runs
 * frames with Steps, then looks at the watcher's stored value, its event or the tasks it handed
 * out. Frames are counted rather than timed, so the watcher checks do not depend on how fast the
 * machine runs.
 */
#include <thread>

#include "corvane/core/async/async_utils.h"
#include "corvane/core/context/cor_vane_context.h"
#include "corvane/core/corvane_core.h"
#include "corvane/core/log/qm_logger.h"
#include "corvane/core/network/qm_network_watcher.h"
#include "corvane/core/network/qm_thread_monitor.h"
#include "platform/base/system/settings.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

using namespace QuenMoor::CorVane::Core;
using engine::Reachability;

namespace {

class NetworkWatcherTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeCorVaneCore); }
  NetworkWatcherTest() {
    AsyncUtils::Install();
    CorVaneContext::Instance();
    QMLogger::SetLevel(QMLogLevel::DEBUG);
  }
  void Step() override { engine::RunFrame(1.0 / 60); }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  static void Reach(Reachability reachability) {
    base::Settings<engine::DeviceSettings>().reachability = reachability;
  }
};

TEST_F(NetworkWatcherTest, EveryChangeIsToldOnceWithinSixtyFrames) {
  const auto watcher = QMNetworkWatcher::Instance();
  EXPECT_EQ(QMNetworkWatcher::Instance(), watcher);
  std::vector<Reachability> told;
  watcher->ReachabilityChangeEvent.Add([&](Reachability now) { told.push_back(now); });
  watcher->StartWatch();
  // Starting twice must leave the list below unchanged, with one entry for each change.
  watcher->StartWatch();
  Reach(Reachability::NotReachable);
  Steps(60);
  EXPECT_EQ(watcher->internetReachability(), Reachability::NotReachable);
  Reach(Reachability::LocalNetwork);
  Steps(60);
  Reach(Reachability::CarrierData);
  // Twice the span a change needs, so an unchanged value told again would show up as a fourth
  // entry.
  Steps(120);
  EXPECT_EQ(told, (std::vector{Reachability::NotReachable, Reachability::LocalNetwork,
                               Reachability::CarrierData}));
  // Not watching, nothing is sampled.
  watcher->StopWatch();
  Reach(Reachability::NotReachable);
  Steps(120);
  EXPECT_EQ(told.size(), 3u);
  EXPECT_EQ(watcher->internetReachability(), Reachability::CarrierData);
}

TEST_F(NetworkWatcherTest, WaitersShareOneSourceThatTheFirstReachableSampleEnds) {
  Reach(Reachability::NotReachable);
  const auto watcher = QMNetworkWatcher::Instance();
  base::CancelSource cancelled;
  // With its token cancelled beforehand, the wait comes back done although the network is not
  // reachable.
  cancelled.Cancel();
  EXPECT_TRUE(watcher->WaitAvaliable(cancelled.Token()).IsDone());
  std::vector<base::Task<>> waits;
  for (int i = 0; i < 3; ++i) waits.push_back(watcher->WaitAvaliable());
  base::Task<> fromPool;
  // The join makes sure fromPool is assigned before the main thread goes on to read it.
  std::thread([&] { fromPool = watcher->WaitAvaliable(); }).join();
  Steps(5);  // the waiter from the pool moves to the main thread
  Reach(Reachability::LocalNetwork);
  // Until someone watches, nothing ends them.
  Steps(120);
  for (const auto& wait : waits) EXPECT_FALSE(wait.IsDone());
  watcher->StartWatch();
  Steps(60);
  for (const auto& wait : waits) EXPECT_EQ(wait.Status(), base::TaskStatus::Succeeded);
  // Awaited rather than tested right after the frames, so the check does not depend on the frame
  // in which this waiter ends.
  Await(fromPool);
  int created = 0, reused = 0;
  for (const auto& line : LogLines()) {
    created += line.find("create source") != std::string::npos;
    reused += line.find("reuse source") != std::string::npos;
  }
  // Four waits were open together: the first creates the source, the other two from the loop and
  // the one from the pool reuse it. The wait with the cancelled token adds to neither count.
  EXPECT_EQ(created, 1);
  EXPECT_EQ(reused, 3);
  EXPECT_TRUE(watcher->WaitAvaliable().IsDone());
}

TEST_F(NetworkWatcherTest, AWatcherMadeOnThePoolTakesItsFirstValueWithoutAnEvent) {
  Reach(Reachability::CarrierData);
  std::shared_ptr<QMNetworkWatcher> watcher;
  std::thread([&] { watcher = QMNetworkWatcher::Instance(); }).join();
  int told = 0;
  watcher->ReachabilityChangeEvent.Add([&](Reachability) { ++told; });
  watcher->StartWatch();
  Steps(60);
  EXPECT_EQ(watcher->internetReachability(), Reachability::CarrierData);
  // Learning the first value is not a change, so the count stays 0 even though the listener was
  // added before watching began.
  EXPECT_EQ(told, 0);
}

TEST_F(NetworkWatcherTest, TheThreadMonitorStopsAtOnceFromItsSleep) {
  const auto monitor = QMThreadMonitor::Instance();
  EXPECT_EQ(QMThreadMonitor::Instance(), monitor);
  monitor->StartWatchDog();
  EXPECT_TRUE(monitor->isRunning());
  Steps(3);
  monitor->StopWatchDog();
  EXPECT_FALSE(monitor->isRunning());
  // isRunning is already false here, but the log line may come later, so this keeps going until it
  // appears.
  RunUntil([&] {
    const auto lines = LogLines();
    return std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
             return line.find("Thread detector stopped") != std::string::npos;
           }) != lines.end();
  });
}

}  // namespace

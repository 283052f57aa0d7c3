#include "kq/kq_library.h"
#include "kq/timer/mtimer.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Value;

namespace {

class TimerTest : public ProcessTest {
 protected:
  TimerTest() { Util::Init(); }
  void Tick(double ms) { Util::Notify(GID::nb_timer, ms); }

  std::string heard;
  base::Function Say(std::string word) {
    return base::Function([this, word] { heard += word + " "; });
  }
  base::Function Count() {
    return base::Function([this](double elapsed, int counted) {
      heard += std::to_string(static_cast<int>(elapsed)) + "/" + std::to_string(counted) + " ";
    });
  }
};

TEST_F(TimerTest, LaterAndDelayZeroFireAtTheFirstTickAfterTheirPromise) {
  auto later = Util::Later(Say("later"));
  auto delay = Util::Delay(0, Say("delay"));
  later->Then([this] { heard += "resolved "; });
  EXPECT_EQ(heard, "");
  Tick(1);
  EXPECT_EQ(heard, "resolved later delay ");
  EXPECT_TRUE(later->IsFulfilled());
  EXPECT_TRUE(Util::Instance<MTimer>()->timers.empty());
}

TEST_F(TimerTest, ATimerThatIsBehindCatchesUpWithinOneTick) {
  auto timer = Util::Loop(Count(), 100);
  Tick(350);
  EXPECT_EQ(heard, "350/1 0/2 0/3 ");
  heard.clear();
  Tick(50);
  EXPECT_EQ(heard, "50/4 ");

  timer->Stop();
  heard.clear();
  auto counted = Util::Loop(Count(), 100, 2, Say("done"));
  Tick(500);
  EXPECT_EQ(heard, "500/1 0/2 done ");
  EXPECT_TRUE(counted->IsFulfilled());
  EXPECT_TRUE(timer->IsRejected());
}

TEST_F(TimerTest, RateScalesTimeAndZeroStopsIt) {
  auto fast = Util::Loop(Count(), 100);
  fast->Rate = 2;
  auto frozen = Util::Loop(Say("never"), 100);
  frozen->Rate = 0;
  auto everyTick = Util::Loop(Say("tick"));
  everyTick->Rate = 0;
  Tick(50);
  Tick(50);
  EXPECT_EQ(heard, "100/1 tick 100/2 tick ");
}

TEST_F(TimerTest, StopRejectsAndResetStopsWithoutCompletion) {
  auto timer = Util::Loop(Say("once"), 10, 0, Say("complete"));
  timer->Stop(true);
  timer->Stop(true);
  EXPECT_EQ(heard, "complete ");
  EXPECT_TRUE(timer->IsRejected());
  EXPECT_EQ(Util::Instance<MTimer>()->timers.size(), 1u);
  Tick(100);
  EXPECT_TRUE(Util::Instance<MTimer>()->timers.empty());

  heard.clear();
  auto a = Util::Delay(10, Say("a"));
  auto paused = Util::Delay(10, Say("b"));
  paused->Pause();
  Tick(20);
  paused->Resume();
  Util::Notify(GID::nb_reset);
  Tick(20);
  EXPECT_EQ(heard, "a ");
  EXPECT_TRUE(paused->IsStopped());
}

TEST_F(TimerTest, ACallbackThatThrowsLeavesTheTick) {
  auto failing = Util::Later(base::Function([] { throw base::Error("boom"); }));
  auto next = Util::Later(Say("next"));
  EXPECT_ERROR(Tick(1), "boom");
  EXPECT_EQ(heard, "");
  Tick(1);
  EXPECT_EQ(heard, "next ");
}

TEST_F(TimerTest, ScriptsMakeTimers) {
  base::Types().Include(DescribeKq);
  script::State lua;
  lua.DoString(R"(
    fired = {}
    t = kq.Util.Loop(function(elapsed, n) fired[#fired + 1] = n end, 100, 2)
    kq.Util.Delay(150, function() fired[#fired + 1] = "delay" end))");
  Tick(200);
  EXPECT_EQ(lua.DoString("return table.concat(fired, ',')"), Value("1,2,delay"));
  EXPECT_EQ(lua.DoString("return t.IsFulfilled and not t.IsPaused"), Value(true));
  EXPECT_EQ(lua.DoString("return t:Stop().IsFulfilled"), Value(true));  // settled for good
}

}  // namespace

#include "kq/tween/tween.h"
#include "kq/kq_library.h"
#include "kq/log/dlogger.h"
#include "kq/tween/mtween.h"
#include "platform/base/data/vectors.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Value;

namespace {

class Mover : public base::Object {
 public:
  base::Vector3 Position() const { return _position; }
  void SetPosition(base::Vector3 position) { _position = position; }

  double x = 0;
  double y = 0;

 private:
  base::Vector3 _position;
};

void DescribeMover(base::Registry& types) {
  types.Class<Mover>("Test.Mover")
      .Constructor<>()
      .Field("x", &Mover::x)
      .Field("y", &Mover::y)
      .Property("position", &Mover::Position, &Mover::SetPosition);
}

class TweenTest : public ProcessTest {
 protected:
  TweenTest() {
    base::Types().Include(base::DescribeBase);
    base::Types().Include(DescribeMover);
    Util::Init();
    mover = std::make_shared<Mover>();
  }

  void Tick(double ms) { Util::Notify(GID::nb_timer, ms); }
  std::shared_ptr<Tween> NewTween() { return Util::Tween(mover); }
  base::Function Say(std::string word) {
    return base::Function([this, word] { heard += word; });
  }
  static std::shared_ptr<Tween> Hold(Tween& tween) { return base::Shared(&tween); }
  std::vector<std::shared_ptr<Tween>>& Live() { return Util::Instance<MTween>()->tweens; }

  std::shared_ptr<Mover> mover;
  std::string heard;
};

TEST_F(TweenTest, ATimedStepMovesItsMemberTickByTickAndThereAndBack) {
  struct Case {
    bool playback;
    std::vector<double> xs;
    std::string heard;  // after each tick
  };
  const Case cases[] = {
      {false, {25, 50, 75, 100}, "...done."},
      {true, {50, 100, 50, 0}, ".turn..done."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playback);
    mover->x = 0;
    heard.clear();
    auto tween = Hold(NewTween()->To({{"x", 100}}, 1000, c.playback, nullptr, Say("turn")));
    tween->Finally(Say("done"));
    std::vector<double> xs;
    std::string progress;
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(tween->IsPending());
      Tick(250);
      xs.push_back(mover->x);
      progress += heard + ".";
      heard.clear();
    }
    EXPECT_EQ(xs, c.xs);
    EXPECT_EQ(progress, c.heard);
    EXPECT_TRUE(tween->IsFulfilled());
  }
}

TEST_F(TweenTest, LeftoverTimeGoesOnButAStepEndingOnTheTickLeavesTheRestForTheNext) {
  auto tween = Hold(NewTween()->To({{"x", 10}}, 1000).Sleep(1000).Callback(Say("slept")));
  Tick(1500);
  Tick(499);
  EXPECT_EQ(heard, "");
  Tick(1);
  EXPECT_EQ(heard, "");  // the sleep ended exactly on the tick
  Tick(0);
  EXPECT_EQ(heard, "slept");
  EXPECT_TRUE(tween->IsFulfilled());
}

TEST_F(TweenTest, LoopsRepeatTheirOwnBodyAndFramesHoldUpdates) {
  auto counted = Hold(NewTween()->BeginLoop(3).By({{"x", 10}}, 100).EndLoop());
  Tick(250);
  EXPECT_DOUBLE_EQ(mover->x, 25);
  Tick(50);
  EXPECT_DOUBLE_EQ(mover->x, 30);
  Tick(0);  // the last pass ended on the tick, leaving the loop step for the next
  EXPECT_TRUE(counted->IsFulfilled());

  // The outer loop jumps back over the inner loop's body to its own first step.
  Tween nested;
  nested.BeginLoop(2).Callback(Say("A")).BeginLoop(2).Callback(Say("B")).EndLoop();
  nested.Callback(Say("C")).EndLoop().Update(1);
  EXPECT_EQ(heard, "ABBCABBC");
  EXPECT_TRUE(nested.IsFinished());

  heard.clear();
  Tween frames;
  frames.Frame(2).Callback(Say("after"));
  frames.Update(10).Update(10);
  EXPECT_EQ(heard, "");
  frames.Update(10);
  EXPECT_EQ(heard, "after");

  // Directly in a concurrent group the loop's body runs once, side by side.
  mover->y = 0;
  Tween branches({mover});
  branches.BeginConcurrent().BeginLoop(3).By({{"y", 1}}, 100).EndLoop().EndConcurrent();
  branches.Update(100);
  EXPECT_DOUBLE_EQ(mover->y, 1);
  EXPECT_TRUE(branches.IsFinished());
}

TEST_F(TweenTest, AnEndlessLoopEndsTheUpdateWhenAPassTakesNoTime) {
  int passes = 0;
  auto endless =
      Hold(NewTween()->BeginLoop().Callback(base::Function([&] { ++passes; })).EndLoop());
  Tick(16);
  EXPECT_EQ(passes, 2);  // the second pass shows that the body takes no time
  Tick(16);
  EXPECT_EQ(passes, 4);
  endless->Stop(true, true);
  EXPECT_EQ(passes, 4);
  EXPECT_TRUE(endless->IsRejected());

  auto timed = Hold(NewTween()->BeginLoop(0).By({{"x", 1}}, 100).EndLoop());
  Tick(1050);
  EXPECT_NEAR(mover->x, 10.5, 1e-9);
  EXPECT_FALSE(timed->IsFinished());
}

TEST_F(TweenTest, GroupsRunSideBySideOrInTurnAndPassOnWhatIsLeft) {
  auto tween = Hold(NewTween()
                        ->BeginConcurrent()
                        .To({{"x", 100}}, 100)
                        .BeginSequence()
                        .To({{"y", 10}}, 100)
                        .To({{"y", 30}}, 200)
                        .EndSequence()
                        .EndConcurrent()
                        .Sleep(100)
                        .Callback(Say("after")));
  Tick(50);
  EXPECT_DOUBLE_EQ(mover->x, 50);
  EXPECT_DOUBLE_EQ(mover->y, 5);
  Tick(100);
  EXPECT_DOUBLE_EQ(mover->x, 100);
  EXPECT_DOUBLE_EQ(mover->y, 15);
  Tick(200);  // the sequence ends 50 ms into this tick, and the sleep takes those
  EXPECT_DOUBLE_EQ(mover->y, 30);
  EXPECT_EQ(heard, "");
  Tick(60);
  EXPECT_EQ(heard, "after");
  EXPECT_TRUE(tween->IsFulfilled());
}

TEST_F(TweenTest, BuildingErrorsNameWhatIsNotClosed) {
  using Build = std::function<void(Tween&)>;
  const std::pair<Build, const char*> cases[] = {
      {[](Tween& t) { t.EndLoop(); }, "tween loop not end correct"},
      {[](Tween& t) { t.BeginConcurrent().EndLoop(); }, "tween loop not end correct"},
      {[](Tween& t) { t.EndConcurrent(); }, "tween concurrent not end correct"},
      {[](Tween& t) { t.EndSequence(); }, "tween sequence not end correct"},
      {[](Tween& t) { t.BeginConcurrent().BeginLoop().EndConcurrent(); },
       "tween loop not end before end concurrent"},
      {[](Tween& t) { t.BeginSequence().BeginLoop().EndSequence(); },
       "tween loop not end before end sequence"},
  };
  for (const auto& [build, message] : cases) {
    Tween tween;
    EXPECT_ERROR(build(tween), message);
  }
}

TEST_F(TweenTest, StoppingToTheEndWritesEverythingButCallsOnlyTheFinallyHandlers) {
  auto tween = Hold(NewTween()
                        ->To({{"x", 100}}, 1000, true, nullptr, Say("turn"))
                        .Callback(Say("skipped"))
                        .To({{"y", 50}}, 1000)
                        .Finally(Say("finally")));
  Tick(100);
  tween->Stop(true, true);
  EXPECT_DOUBLE_EQ(mover->x, 0);  // back at its start
  EXPECT_DOUBLE_EQ(mover->y, 50);
  EXPECT_EQ(heard, "finally");
  EXPECT_TRUE(tween->IsRejected());
  tween->Stop(true, true);
  EXPECT_EQ(heard, "finally");

  heard.clear();
  auto waiting =
      Hold(NewTween()->SetTo({{"x", 1}}).Frame().SetTo({{"x", 2}}).Finally(Say("finally")));
  waiting->Stop(false, true);
  EXPECT_DOUBLE_EQ(mover->x, 1);  // the frame step ends the run
  auto frozen = Hold(NewTween()->To({{"y", 0}}, 100).Finally(Say("finally")));
  Tick(50);
  frozen->Stop(false, false);
  Tick(50);
  EXPECT_DOUBLE_EQ(mover->y, 25);
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(Live().empty());
}

TEST_F(TweenTest, AStopFromACallbackEndsTheUpdateAtOnce) {
  std::shared_ptr<Tween> tween = NewTween();
  tween->Callback(base::Function([&] { tween->Stop(); })).SetTo({{"x", 5}});
  tween->BeginConcurrent().Callback(base::Function([&] { tween->Stop(); })).SetTo({{"y", 5}});
  tween->EndConcurrent();
  Tick(10);
  EXPECT_DOUBLE_EQ(mover->x, 0);
  EXPECT_TRUE(tween->IsRejected());

  auto grouped = NewTween();
  grouped->BeginSequence().Callback(base::Function([&] { grouped->Stop(); }));
  grouped->SetTo({{"y", 5}}).EndSequence();
  Tick(10);
  EXPECT_DOUBLE_EQ(mover->y, 0);
}

TEST_F(TweenTest, AFailingStepStopsItsTweenAndLeavesTheTick) {
  auto failing = Hold(NewTween()->Callback(base::Function([] { throw base::Error("broken"); })));
  auto later = Hold(NewTween()->To({{"x", 10}}, 100));
  EXPECT_ERROR(Tick(50), "broken");
  EXPECT_TRUE(failing->IsRejected());
  EXPECT_DOUBLE_EQ(mover->x, 0);  // not reached in that tick
  Tick(50);
  EXPECT_DOUBLE_EQ(mover->x, 5);

  Tick(50);
  EXPECT_TRUE(later->IsFulfilled());
}

// A target destroyed while its tween runs is left alone: the tween goes on driving the others and
// ends as it would have, and no tick fails.
TEST_F(TweenTest, ADestroyedTargetIsSkippedByEveryKindOfStep) {
  auto gone = std::make_unique<Mover>();
  auto unborn = std::make_unique<Mover>();
  auto orphan = Hold(Util::Tween(Value(*gone), Value(*unborn), Value(mover))
                         ->To({{"x", 10}}, 100)
                         .To({{"position.y", 4}}, 100)
                         .SetBy({{"y", 1}}));
  Tick(10);
  gone.reset();
  unborn.reset();  // before the second step first reads its members
  Tick(90);
  EXPECT_DOUBLE_EQ(mover->x, 10);
  Tick(101);
  EXPECT_DOUBLE_EQ(mover->Position().y, 4);
  EXPECT_DOUBLE_EQ(mover->y, 1);
  EXPECT_TRUE(orphan->IsFulfilled());
}

TEST_F(TweenTest, AtRateZeroEachUpdateRunsTheCurrentStepOnce) {
  Tween tween({mover});
  tween.Rate = 0;
  tween.SetTo({{"x", 1}}).To({{"x", 9}}, 100).SetTo({{"y", 2}});
  tween.Update(100);
  EXPECT_DOUBLE_EQ(mover->x, 1);
  tween.Update(100).Update(100);
  EXPECT_DOUBLE_EQ(mover->x, 1);
  EXPECT_EQ(tween.StepIndex, 1);

  Tween instant({mover});
  instant.RateTo(2).To({{"y", 10}}, 100).RateBy(-1.5).Sleep(10).SetTo({{"y", 0}});
  instant.Update(25);
  EXPECT_DOUBLE_EQ(mover->y, 2.5);  // the new rate counts from the next update
  instant.Update(25);
  EXPECT_DOUBLE_EQ(mover->y, 7.5);
  instant.Update(25);  // 25 at rate 2: the move ends and half the rest is left for the sleep
  instant.Update(10);
  EXPECT_DOUBLE_EQ(mover->y, 0);
}

// A step eased by a named curve takes a quicker way through the ticks of a pass than one eased by
// a function of its own; both must leave every member exactly where the other does.
TEST_F(TweenTest, ANamedCurveMovesMembersExactlyAsTheSameFunctionDoes) {
  const std::vector<double> ticks = {7, 13, 0, 29, 41, 3, 50, 90, 11, 60};
  for (const char* name :
       {"Linear", "QuadraticInOut", "SineOut", "BackInOut", "ElasticIn", "BounceOut"}) {
    SCOPED_TRACE(name);
    const base::ease::Curve curve = TweenEase::Find(name);
    ASSERT_NE(curve, nullptr);
    const EaseHandler own = [curve](double t, double b, double c, double d) {
      return curve(t, b, c, d);
    };
    auto named = std::make_shared<Mover>();
    auto other = std::make_shared<Mover>();
    const auto program = [](const std::shared_ptr<Mover>& target, EaseHandler ease) {
      return Hold(Util::Tween(target)
                      ->BeginLoop(2)
                      .To(TweenMixProperties{{"x", 10.0}, {"y", std::vector<double>{-5, 20}}}, 90,
                          false, ease)
                      .EndLoop()
                      .By({{"position.z", 4}}, 35, false, ease));
    };
    auto quick = program(named, curve);
    auto general = program(other, own);
    for (const double tick : ticks) {
      Tick(tick);
      EXPECT_EQ(named->x, other->x) << "after " << tick;
      EXPECT_EQ(named->y, other->y) << "after " << tick;
      EXPECT_EQ(named->Position(), other->Position()) << "after " << tick;
    }
    EXPECT_TRUE(quick->IsFulfilled());
    EXPECT_TRUE(general->IsFulfilled());
    EXPECT_EQ(named->Position().z, 4);
  }
}

TEST_F(TweenTest, MembersInRecordsCurvesValuesAndZeroDurations) {
  mover->SetPosition({1, 2, 3});
  auto tween = Hold(NewTween()
                        ->To({{"position.y", 12}}, 100)
                        .By(TweenBezierProperties{{"x", {40, 0, 10}}}, 100)
                        .To(TweenMixProperties{{"x", 0.0}, {"y", std::vector<double>{4}}}, 0)
                        .Value(base::Function([&](double v) { heard += std::to_string(int(v)); }),
                               10, 20, 100, false, TweenEase::QuadraticIn));
  Tick(50);
  EXPECT_EQ(mover->Position(), (base::Vector3{1, 7, 3}));
  Tick(50);
  EXPECT_EQ(mover->Position(), (base::Vector3{1, 12, 3}));
  Tick(50);
  EXPECT_DOUBLE_EQ(mover->x, Util::Bezier(0.5, std::vector<double>{0, 40, 0, 10}));
  Tick(50);
  EXPECT_DOUBLE_EQ(mover->x, 10);
  Tick(50);  // the step of no duration is at its end at once
  EXPECT_DOUBLE_EQ(mover->x, 0);
  EXPECT_DOUBLE_EQ(mover->y, 4);
  EXPECT_EQ(heard, "12");  // QuadraticIn at half time: a quarter of the way

  EXPECT_EQ(Util::Bezier(0.3, {}), 0);
  EXPECT_EQ(Util::Bezier(0.3, std::vector<double>{7}), 7);
  EXPECT_DOUBLE_EQ(Util::Bezier(0.5, std::vector<double>{0, 10, 20}), 10);
}

TEST_F(TweenTest, TheModuleResolvesFinishedTweensAndLetsGoOfThem) {
  auto empty = Util::Tween();
  auto paused = Hold(NewTween()->To({{"x", 10}}, 100));
  paused->Pause();
  std::shared_ptr<Tween> spawned;
  auto spawner = Hold(
      NewTween()->Callback(base::Function([&] { spawned = Hold(NewTween()->SetTo({{"y", 3}})); })));
  Tick(100);
  EXPECT_TRUE(empty->IsFulfilled());
  EXPECT_DOUBLE_EQ(mover->x, 0);
  EXPECT_DOUBLE_EQ(mover->y, 0);  // made in the tick, first run at the next
  EXPECT_TRUE(spawner->Targets.empty());
  EXPECT_EQ(Live(), (std::vector{paused, spawned}));

  Util::Notify(GID::nb_status);
  Util::Notify(GID::ni_logger_clear);
  paused->Resume();
  paused->Finally(Say("never"));
  Util::Notify(GID::nb_reset);
  EXPECT_TRUE(paused->IsRejected());
  EXPECT_TRUE(spawned->IsRejected());
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(Live().empty());
  EXPECT_TRUE(paused->OnCompletes.empty());
}

TEST_F(TweenTest, StatusCountsEachState) {
  NewTween()->Sleep(10);
  NewTween()->Sleep(10).Pause();
  NewTween()->Sleep(10).Stop();
  Util::Notify(GID::ni_logger_clear);
  Util::Notify(GID::nb_status);
  std::vector<std::string> lines;
  for (const auto& entry : Util::Notify<std::vector<std::shared_ptr<DLogger>>>("ng_logger_cache")) {
    lines.push_back(entry->ToString());
  }
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(
                         "Tween count : 3, running : 1, paused : 1, stopped : 1")));
}

TEST_F(TweenTest, ScriptsBuildTweensAndEaseByName) {
  base::Types().Include(DescribeKq);
  script::State lua;
  lua.Globals().Set("mover", mover);
  lua.DoString(R"(
    heard = ''
    tween = kq.Util.Tween(mover)
        :To({ x = 100 }, 100, false, 'QuadraticIn')
        :To({ ['position.z'] = 8 }, 100, false, kq.TweenEase.Linear)
        :By({ y = 4 }, 100, false, function(t, b, c, d) return b + c * (t / d) ^ 0.5 end)
        :Callback(function() heard = heard .. 'called' end)
        :Finally(function() heard = heard .. ' finally' end)
  )");
  Tick(50);
  EXPECT_DOUBLE_EQ(mover->x, 25);
  Tick(100);
  EXPECT_FLOAT_EQ(mover->Position().z, 4);
  Tick(75);
  EXPECT_DOUBLE_EQ(mover->y, 2);
  Tick(75);
  EXPECT_DOUBLE_EQ(mover->y, 4);
  Tick(0);
  EXPECT_EQ(lua.DoString("return heard").ToString(), "called finally");
  EXPECT_EQ(lua.DoString("return tween.IsFulfilled"), Value(true));
  EXPECT_ERROR(lua.DoString("kq.Util.Tween(mover):EndLoop()"), "tween loop not end correct");
  EXPECT_ERROR(lua.DoString("kq.Util.Tween(mover):To({ x = 'far' }, 10)"),
               "the value of 'x' is neither a number nor a list of numbers");
  EXPECT_ERROR(lua.DoString("kq.Util.Tween(mover):To({ x = 1 }, 10, false, 'Wobble')"),
               "there is no ease named 'Wobble'");
  EXPECT_EQ(lua.DoString("return kq.Util.Bezier(0.5, { 0, 10, 20 })"), Value(10.0));
  EXPECT_EQ(lua.DoString("local t = kq.Util.Tween(mover); return t:Sleep(5) == t"), Value(true));
}

}  // namespace

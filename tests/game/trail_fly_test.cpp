/*
 * Runs the trail animation component from Lua and checks its queue, its flights, its bursts and
 * its reports. Two times are moved separately: the manual clock decides when a queued task may
 * start, and engine frames of 0.1 carry a started trail to its end. Scripts append tasks, and the
 * callbacks add words to the Lua global `heard`, which the tests read back through Heard(). The
 * children of the component's object show which trails and bursts exist at the moment.
 */
#include "game/anim/trail_fly_anim.h"
#include "game/game.h"
#include "platform/base/system/clock.h"
#include "platform/base/types/registry.h"
#include "platform/engine/effects/particle_system.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/layers.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/lua/lua_manager.h"
#include "runtime/util/utility.h"
#include "tests/support/process_test.h"

using namespace Game;
using base::Ref, base::Value, base::Vector3;
using engine::SceneObject;

namespace {

class TrailFlyTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }
  TrailFlyTest() {
    clock = base::ManualClock::Install();
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<Framework::LuaManager>();
    for (auto* made : {&up, &down, &burst}) {
      *made = SceneObject::Create("template");
      (*made)->SetActive(false);
    }
    up->SetName("up");
    down->SetName("down");
    burst->SetName("burst");
    auto object = SceneObject::Create("lobby");
    // Stays inactive until the templates and timings are set, so the component is first enabled
    // with its fields in place.
    object->SetActive(false);
    trails = object->AddComponent<TrailFlyAnim>();
    trails->upTrial = up;
    trails->downTrail = down;
    trails->boom = burst;
    trails->duration = 0.5f;
    trails->interval = 100;
    trails->layer = LayerName::Top;
    object->SetActive(true);
    lua->State()->Globals().Set(Value("trails"), Value(trails));
    Run("heard = ''; V = Engine.Vector3.New; "
        "trails:RegOnFuncOfTypePlayEnd(function(data) heard = heard .. data .. ' ' end)");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  // Empties `heard` as it reads it, so an expectation covers just the reports since the last call.
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(0.1);
  }
  // The flying trails, by name.
  std::string Flying() const {
    std::string names;
    for (auto* child : trails->Owner().Children()) {
      // A destroyed child can still be listed for a while, so doomed ones are left out.
      if (!child->IsDoomed()) names += child->Name() + " ";
    }
    return names;
  }

  std::shared_ptr<base::ManualClock> clock;
  Ref<SceneObject> boot, up, down, burst;
  Ref<Framework::LuaManager> lua;
  Ref<TrailFlyAnim> trails;
};

TEST_F(TrailFlyTest, FlightsQueuedTogetherLeaveAnIntervalApart) {
  // The clock stands still while the tasks are queued, so with an interval of 100 the starts are
  // exactly now, now + 100 and now + 200.
  const double now = Framework::Utility::GetNowTimestamp();
  for (int i = 0; i < 3; ++i) Run("trails:AppendTask(V(0, 0, 0), V(0, 5, 0), 'a')");
  ASSERT_EQ(trails->_funcTasks.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(trails->_funcTasks[i]->startTime, now + 100 * i);
  EXPECT_EQ(trails->_funcTasks[0]->trail.Get(), up.Get());
  Frames(1);
  EXPECT_EQ(Flying(), "up(Clone) ");
  const auto trail = trails->Owner().GetTransform().Child(0).Owner().layer;
  EXPECT_EQ(trail, engine::LayerMask::NameToLayer("Top"));
  // 0.1 on the clock is 100 in timestamps: enough for the second start, not for the third.
  clock->Advance(0.1);
  Frames(1);
  EXPECT_EQ(trails->_funcTasks.size(), 1u);
  clock->Advance(0.1);
  Frames(1);
  EXPECT_EQ(trails->_funcTasks.size(), 0u);
  EXPECT_EQ(Flying(), "up(Clone) up(Clone) up(Clone) ");
  Frames(10);
  EXPECT_EQ(Heard(), "a a a ");
  EXPECT_EQ(Flying(), "");  // trails gone, and bursts without particles at once

  // After a pause longer than the interval a flight starts at once; a level one flies down.
  clock->Advance(10);
  Run("trails:AppendTask(V(0, 0, 0), V(5, 0, 0), 'level')");
  EXPECT_EQ(trails->_funcTasks[0]->startTime, Framework::Utility::GetNowTimestamp());
  EXPECT_EQ(trails->_funcTasks[0]->trail.Get(), down.Get());
  EXPECT_EQ(Run("return trails:GetInterval()").As<double>(), 100);
}

TEST_F(TrailFlyTest, TrailsFlyToTheirEndAndForksReportAfterTheLast) {
  Run("trails:AppendForkTask(V(0, 0, 0), {V(1, 0, 0), V(2, 0, 0), V(3, 0, 0), V(4, 0, 0)}, "
      "{'A', 'B', 'C', 'D'}, function() heard = heard .. 'fork ' end)");
  clock->Advance(0.1);
  Frames(3);
  // Three frames make 0.3 of the 0.5 a flight takes, so the first trail must be between its start
  // at x = 0 and its end at x = 1.
  auto& first = trails->Owner().GetTransform().Child(0);
  EXPECT_GT(first.LocalPosition().x, 0);
  EXPECT_LT(first.LocalPosition().x, 1);
  for (int i = 0; i < 4; ++i) {
    clock->Advance(0.1);
    Frames(3);
  }
  Frames(10);
  EXPECT_EQ(Heard(), "A B C D fork ");

  // Without starting points there is nothing to wait for: the callback runs inside the call and no
  // task is queued.
  Run("trails:AppendJoinTask({}, V(0, 0, 0), {}, function() heard = heard .. 'join ' end)");
  EXPECT_EQ(Heard(), "join ");
  EXPECT_TRUE(trails->_funcTasks.empty());
  // Two starting points need two texts. The error comes before any task is queued, so no half of
  // the join is left behind.
  EXPECT_ERROR(Run("trails:AppendJoinTask({V(1, 1, 0), V(2, 2, 0)}, V(0, 0, 0), {'x'})"),
               "fewer texts");
  EXPECT_TRUE(trails->_funcTasks.empty());
}

TEST_F(TrailFlyTest, ABurstPlaysItsParticlesAndLeavesWhenTheyHaveLived) {
  auto particles = SceneObject::Create("sparks", &burst->GetTransform());
  auto system = particles->AddComponent<engine::ParticleSystem>();
  system->main.startLifetime = 0.35f;
  // With automatic play off, IsPlaying() below can be true just because the burst's particles were
  // started explicitly.
  system->main.playOnAwake = false;
  trails->duration = 0.05f;
  Run("trails:AppendTask(V(0, 0, 0), V(3, 0, 0), 'boom')");
  Frames(2);
  EXPECT_EQ(Heard(), "boom ");
  EXPECT_EQ(Flying(), "burst(Clone) ");
  const auto& played = trails->Owner().GetTransform().Child(0);
  EXPECT_EQ(played.LocalPosition(), (Vector3{3, 0, 0}));
  EXPECT_TRUE(played.Child(0).Owner().GetComponent<engine::ParticleSystem>()->IsPlaying());
  // The burst has now lived at most 0.3, less than its particles' 0.35; three more frames take it
  // past that.
  Frames(2);
  EXPECT_EQ(Flying(), "burst(Clone) ");
  Frames(3);
  EXPECT_EQ(Flying(), "");
}

TEST_F(TrailFlyTest, EnablingClearsFlightsInTheAir) {
  Run("trails:AppendTask(V(0, 0, 0), V(0, 5, 0), 'lost')");
  clock->Advance(0.1);
  Frames(1);
  // Disabling counts the flights but leaves them; they are destroyed when the component is enabled
  // again, and then never report.
  trails->SetEnabled(false);
  EXPECT_EQ(LogLines().back().find("Exist 1 game objects in LobbyFuncAnim") != std::string::npos,
            true);
  trails->SetEnabled(true);
  EXPECT_NE(LogLines().back().find("Destroy game objects (count: 1) in LobbyFuncAnim"),
            std::string::npos);
  Frames(10);
  EXPECT_EQ(Heard(), "");
}

}  // namespace

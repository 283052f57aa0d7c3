/*
 * Follows coins from a fountain through their stages: wait, shoot out, land, rest and fly to the
 * pile. Plays are started from a script, whose two listeners append to the global heard, while the
 * tests look directly at the fountain's table of running states. Frames last 0.05 s and the curves
 * are straight, so the place of a coin at a given time can be worked out by hand.
 */
#include <cmath>

#include "game/anim/fountain_2d_ctrl.h"
#include "game/game.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/sorting_group.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace Game;
using base::Ref, base::Value, base::Vector3;
using engine::SceneObject;

namespace {

// Runs straight from (0, 0) to (1, 1), so progress along a leg equals the share of its time that
// has passed.
engine::Curve Line() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

class FountainTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }
  FountainTest() {
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<Framework::LuaManager>();
    coin = SceneObject::Create("coin");
    coin->SetActive(false);
    pile = SceneObject::Create("pile");
    pile->GetTransform().SetPosition({0, -100, 0});
    raised = SceneObject::Create("table");

    auto object = SceneObject::Create("fountain");
    // Inactive until its fields are filled, so that the component wakes with its settings
    // complete.
    object->SetActive(false);
    fountain = object->AddComponent<Fountain2DCtrl>();
    fountain->_object = coin;
    fountain->_startScale = fountain->_endScale = {1, 1};
    fountain->_injectDuration = fountain->_landingDuration = fountain->_collectDuration = 0.5f;
    // Ranges with equal ends take chance out of the height, landing distance and depth; the
    // sideways distance of 10 to 20 is left to vary.
    fountain->_injectHeight = {40, 40};
    fountain->_injectDistance = {10, 20};
    fountain->_landingDistance = {5, 5};
    fountain->_landingDepth = {-10, -10};
    fountain->_injectCurve = fountain->_landingCurve = fountain->_collectCurve = Line();
    fountain->_collectDelay = 0.2f;
    auto point = SceneObject::Create("bend", &object->GetTransform());
    point->GetTransform().SetLocalPosition({0, 50, 0});
    fountain->_bezierPoints = fountain->_bezierPointsRight = {&point->GetTransform()};
    auto jump = SceneObject::Create("jump", &object->GetTransform());
    jump->GetTransform().SetLocalPosition({0, -50, 0});
    fountain->_jumpLayerPos = &jump->GetTransform();
    fountain->_downObjs = {raised};
    fountain->_downLayer = 7;
    object->SetActive(true);
    lua->State()->Globals().Set(Value("fountain"), Value(fountain));
    lua->State()->Globals().Set(Value("pile"), Value(pile));
    // The listeners are registered once and stay for later plays.
    Run("heard = ''; fountain:OnFirstReach(function() heard = heard .. 'first ' end); "
        "fountain:OnComplete(function() heard = heard .. 'done ' end)");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  // Empties heard as it reads it, so each check covers what was called since the one before.
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::RunFrame(0.05);
  }
  // Copies the references out, so a test can still ask about coins after the fountain has dropped
  // them from its table.
  std::vector<Ref<engine::Transform>> Objects() const {
    std::vector<Ref<engine::Transform>> objects;
    for (const auto& [transform, state] : fountain->_stateDict) objects.push_back(transform);
    return objects;
  }
  void Play(int count) {
    Run("fountain:Play({" + std::to_string(count) + "}, pile, Engine.Vector3.New(0, 100, 0))");
  }

  Ref<SceneObject> boot, coin, pile, raised;
  Ref<Framework::LuaManager> lua;
  Ref<Fountain2DCtrl> fountain;
};

// With nothing to shoot, the end is told before Play returns, no first arrival is told, and the
// other layers are not raised.
TEST_F(FountainTest, NothingToShootCompletesWithinPlay) {
  Run("fountain:Play({0, 0}, pile, Engine.Vector3.New(0, 0, 0))");
  EXPECT_EQ(Heard(), "done ");
  EXPECT_FALSE(raised->GetComponent<engine::Canvas>());
}

TEST_F(FountainTest, ObjectsWaitShootLandAndAreCollectedAboveTheOtherLayers) {
  // The stages of the first coins end at 0.5 s (wait), 1 s (shot), 1.5 s (landing), 1.7 s (rest)
  // and 2.2 s (collection). The frame counts below stop at or between these times.
  fountain->_injectDelay = {0.5f, 0.5f};
  Play(3);
  const auto objects = Objects();
  ASSERT_EQ(objects.size(), 3u);
  ASSERT_TRUE(raised->GetComponent<engine::Canvas>());
  EXPECT_EQ(raised->GetComponent<engine::Canvas>()->SortingOrder(), 7);
  Frames(9);  // 0.45 s
  for (const auto& object : objects) {
    EXPECT_FALSE(object->Owner().IsActive());
    EXPECT_EQ(object->LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(object->Owner().GetComponent<engine::SortingGroup>()->sortingOrder, 7);
  }
  Frames(11);  // 1 s: inject done
  std::vector<float> injected;
  for (const auto& object : objects) {
    EXPECT_TRUE(object->Owner().IsActive());
    EXPECT_NEAR(object->LocalPosition().y, 40, 1e-3);
    // The sideways distance was drawn at random, so it is noted here; the landing must add exactly
    // 5 to it.
    injected.push_back(object->LocalPosition().x);
  }
  Frames(10);  // 1.5 s: landed, resting
  for (size_t i = 0; i < objects.size(); ++i) {
    EXPECT_NEAR(objects[i]->LocalPosition().x, injected[i] + 5, 1e-3);
    EXPECT_NEAR(objects[i]->LocalPosition().y, -10, 1e-3);
    EXPECT_EQ(objects[i]->Parent().Get(), &pile->GetTransform());
  }
  Play(1);  // joins the running play
  EXPECT_EQ(fountain->_stateDict.size(), 4u);
  // Now at 1.9 s, when the first three coins are 0.2 s into their flight to the pile.
  Frames(8);
  // Past the jump height the objects fly in the fountain's own tree, without their group.
  for (const auto& object : objects) {
    EXPECT_EQ(object->Parent().Get(), &fountain->Owner().GetTransform());
    EXPECT_FALSE(object->Owner().GetComponent<engine::SortingGroup>());
  }
  EXPECT_EQ(Heard(), "");
  // At 2.4 s the first coins have arrived but the coin added at 1.5 s has not, so the end is not
  // told yet.
  Frames(10);
  EXPECT_EQ(Heard(), "first ");
  // That coin needs 2.2 s as well and arrives at 3.7 s; this runs to 3.9 s. The joined play tells
  // no first arrival of its own.
  Frames(30);
  EXPECT_EQ(Heard(), "done ");
  EXPECT_FALSE(raised->GetComponent<engine::Canvas>());
  for (const auto& object : objects) EXPECT_FALSE(object);
}

TEST_F(FountainTest, LandingMovesFurtherOutOnTheSameSide) {
  for (auto range : {RangeFloat{-30, -10}, RangeFloat{10, 30}, RangeFloat{0, 0}}) {
    fountain->_injectDistance = range;
    Play(5);
    for (const auto& [object, inject] : fountain->_stateDict) {
      // Right after Play the table holds the shooting state, and the landing hangs behind it. A
      // coin shot to -20 must land at -25, and one shot to 0 moves to the positive side.
      const auto& landing = *inject->nextState;
      EXPECT_GT(std::abs(landing.endPosition.x), std::abs(inject->endPosition.x));
      EXPECT_EQ(std::signbit(landing.endPosition.x), std::signbit(inject->endPosition.x));
    }
    // Four seconds let this play finish, so that the next one starts anew instead of joining it.
    Frames(80);
  }
  EXPECT_EQ(Heard(), "first done first done first done ");
}

TEST_F(FountainTest, BadControlPointCountsFlyStraightThroughTheOrigin) {
  auto real = SceneObject::Create("real", &fountain->Owner().GetTransform());
  CollectState flying(&real->GetTransform(), &fountain->Owner().GetTransform(),
                      std::vector<Vector3>(5, {3, 3, 3}), Vector3{0, -1000, 0});
  flying.startPosition = {-10, 0, 0};
  flying.endPosition = {10, 0, 0};
  flying.duration = 1;
  flying.curve = Line();
  // Update takes the time passed since the last call. Half of the way from -10 to 10 is 0; a
  // further 0.25 makes three quarters, which is 5.
  flying.Update(0.5f);
  EXPECT_EQ(flying.position, (Vector3{0, 0, 0}));
  flying.Update(0.25f);
  EXPECT_NEAR(flying.position.x, 5, 1e-4);
  // Two updates ran but one error was reported, so the bad count is not reported with each frame.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(FountainTest, ObjectsBelowTheJumpStayInTheirContainerAndLegsOfNoTimeArrive) {
  fountain->_jumpLayerPos->SetLocalPosition({0, 1000, 0});
  // With a duration of 0, dividing the elapsed time by it would give no finite number, which the
  // check on x below would catch.
  fountain->_injectDuration = fountain->_landingDuration = fountain->_collectDuration = 0;
  fountain->_collectDelay = 0;
  Play(2);
  const auto objects = Objects();
  // The check comes before each frame, so the coins are also looked at as Play left them. Coins
  // already collected are skipped.
  for (int i = 0; i < 3 && !objects.empty(); ++i) {
    for (const auto& object : objects) {
      if (!object) continue;
      EXPECT_TRUE(std::isfinite(object->LocalPosition().x));
      EXPECT_EQ(object->Parent().Get(), &pile->GetTransform());
    }
    Frames(1);
  }
  EXPECT_EQ(Heard(), "first done ");
}

TEST_F(FountainTest, EnablingWhileIdleClearsLeftovers) {
  Play(3);
  const auto objects = Objects();
  fountain->_playing = false;  // as when a play was cut short
  fountain->SetEnabled(false);
  fountain->SetEnabled(true);
  EXPECT_TRUE(fountain->_stateDict.empty());
  // The table is empty as soon as the component is enabled; the coins themselves are looked at
  // after a frame, and no listener may have been called.
  Frames(1);
  for (const auto& object : objects) EXPECT_FALSE(object);
  EXPECT_EQ(Heard(), "");
}

}  // namespace

/*
 * Plays the chip payout animation through Lua calls and fixed frame steps, then checks where the
 * chips are and which callbacks were heard. The fixture builds an inactive chip template and a
 * payout object, publishes the payout to Lua as `payout`, and registers two functions that append
 * words to the Lua global `heard`. Tests start a play with Run, advance time with Frames and
 * collect the words with Heard. Speeds, scales and curves are fixed to simple values, so arrival
 * times can be worked out by hand from the distances.
 */
#include <cmath>

#include "game/anim/chip_converge_animation.h"
#include "game/game.h"
#include "platform/base/types/registry.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/layers.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/graphics/layer_name.h"
#include "runtime/lua/lua_manager.h"
#include "tests/support/process_test.h"

using namespace Game;
using base::Ref, base::Value, base::Vector3;
using engine::SceneObject;

namespace {

// A straight line from (0, 0) to (1, 1), so a leg's progress is simply its share of the elapsed
// time.
engine::Curve Line() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

class ChipConvergeTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }
  ChipConvergeTest() {
    boot = SceneObject::Create("boot");
    lua = boot->AddComponent<Framework::LuaManager>();
    chip = SceneObject::Create("chip");
    chip->SetActive(false);
    SceneObject::Create("face", &chip->GetTransform())->AddComponent<engine::MeshRenderer>();
    // Two materials, because Play takes one chip count per material: {2, 1} gives two chips the
    // first and one chip the second.
    for (int i = 0; i < 2; ++i) materials.push_back(std::make_shared<engine::Material>());

    auto object = SceneObject::Create("payout");
    // The object stays inactive until its fields are filled, so the component is not activated
    // half set up.
    object->SetActive(false);
    payout = object->AddComponent<ChipConvergeAnimation>();
    payout->_chipTemplate = chip;
    payout->_materials = materials;
    payout->_layer = LayerName::Popup;
    payout->_explodeCurve = payout->_convergeCurve = Line();
    // Ranges whose two ends are equal leave a single possible value, which keeps sizes, speeds and
    // the scatter's radius predictable.
    payout->startScale = payout->endScale = {1, 1};
    payout->rotationSpeed = {10, 10};
    payout->explodeSpeed = payout->convergeSpeed = {10, 10};
    payout->explodeDistance = {1, 1};
    object->SetActive(true);
    lua->State()->Globals().Set(Value("payout"), Value(payout));
    Run("heard = ''; payout:OnFirstReach(function() heard = heard .. 'first ' end); "
        "payout:OnComplete(function() heard = heard .. 'done ' end)");
  }
  Value Run(std::string_view source) { return lua->State()->DoString(source); }
  // Reading and clearing happen in one chunk, so each check sees just the calls made since the
  // previous one.
  std::string Heard() { return Run("local h = heard; heard = ''; return h").ToString(); }
  // At the fixture's speed of 10 units a second, one default step of 0.1 s moves a chip by one
  // unit.
  static void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) engine::RunFrame(seconds);
  }
  // Copies the references out, so a test can still look at the chips after the play has dropped
  // them from its dictionary. The material check below relies on the dictionary keeping the chips
  // in the order of the counts.
  std::vector<Ref<engine::Transform>> Chips() const {
    std::vector<Ref<engine::Transform>> chips;
    for (const auto& [transform, state] : payout->_stateDict) chips.push_back(transform);
    return chips;
  }

  Ref<SceneObject> boot, chip;
  Ref<Framework::LuaManager> lua;
  Ref<ChipConvergeAnimation> payout;
  std::vector<std::shared_ptr<engine::Material>> materials;
};

TEST_F(ChipConvergeTest, NoChipsCompleteWithinPlay) {
  Run("payout:Play({0, 0}, Engine.Vector3.New(0, 0, 0), Engine.Vector3.New(1, 0, 0))");
  // The word is there before any frame has run, and without "first", since no chip ever arrived.
  EXPECT_EQ(Heard(), "done ");
  EXPECT_FALSE(payout->_isPlaying);
}

TEST_F(ChipConvergeTest, ChipsScatterRestThenConvergeOnTheEndPoint) {
  payout->convergeDelay = 1;
  payout->explodeDirection = {0, 2, 0};
  Run("payout:Play({2, 1}, Engine.Vector3.New(0, 0, 0), Engine.Vector3.New(6, 0, 0))");
  const auto chips = Chips();
  ASSERT_EQ(chips.size(), 3u);
  for (size_t i = 0; i < chips.size(); ++i) {
    EXPECT_EQ(chips[i]->LocalPosition(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(chips[i]->Owner().IsActiveInHierarchy());
    EXPECT_EQ(chips[i]->Parent().Get(), &payout->Owner().GetTransform());
    EXPECT_EQ(chips[i]->Owner().layer, engine::LayerMask::NameToLayer("Popup"));
    const auto renderer =
        chips[i]->Owner().GetComponent<engine::MeshRenderer>(SceneObject::Search::Children);
    EXPECT_EQ(renderer->SharedMaterial(), materials[i < 2 ? 0 : 1]);
  }
  // Explosion legs are at most 3 units long at 10 a second.
  Frames(4);
  std::vector<Vector3> targets;
  for (const auto& chip : chips) {
    const Vector3 at = chip->LocalPosition();
    EXPECT_LE(base::Distance(at, Vector3{0, 2, 0}), 1 + 1e-5);  // within the scatter's radius
    targets.push_back(at);
  }
  // This brings the clock to 0.9 s, still less than the delay of 1 s.
  Frames(5);  // still resting
  for (size_t i = 0; i < chips.size(); ++i) EXPECT_EQ(chips[i]->LocalPosition(), targets[i]);
  EXPECT_EQ(Heard(), "");
  // The slowest chip needs at most 0.3 s to scatter, 1 s of rest and (6.33 + 1) / 10 = 0.73 s to
  // converge, 2.03 s in all; these frames bring the clock to 2.1 s.
  Frames(12);
  EXPECT_EQ(Heard(), "first done ");
  EXPECT_FALSE(payout->_isPlaying);
  for (const auto& chip : chips) EXPECT_FALSE(chip->Owner().IsActive());  // back in the pool
  Frames(3);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ChipConvergeTest, LegsOfNoLengthArriveWithoutLosingTheirNumbers) {
  payout->explodeDistance = {0, 0};
  payout->convergeDelay = 0.5f;
  payout->endScale = {3, 3};
  // Start and end are the same point and the scatter has no radius, so a plain distance-based
  // progress would divide zero by zero.
  Run("payout:Play({1}, Engine.Vector3.New(1, 1, 0), Engine.Vector3.New(1, 1, 0))");
  const auto chip = Chips().at(0);
  Frames(3);
  EXPECT_EQ(chip->LocalPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(chip->LocalScale(), (Vector3{1, 1, 1}));  // the delay is not over
  EXPECT_EQ(Heard(), "");
  // The clock goes from 0.3 s to 0.6 s and so passes the delay of 0.5 s.
  Frames(3);
  EXPECT_EQ(Heard(), "first done ");
  EXPECT_TRUE(std::isfinite(chip->LocalScale().x));
  EXPECT_EQ(chip->LocalPosition(), (Vector3{1, 1, 0}));

  // Each row is time, delay, duration and the expected fraction. A zero duration is a step: 0
  // before the delay is over, 1 from that moment on. Otherwise it is the share of the duration
  // gone, as in (1 - 0) / 2 = 0.5.
  for (auto [time, delay, duration, fraction] : std::vector<std::tuple<float, float, float, float>>{
           {0, 0, 0, 1}, {0.2f, 0.5f, 0, 0}, {0.5f, 0.5f, 0, 1}, {1, 0, 2, 0.5f}}) {
    EXPECT_EQ(ChipAnimationState::Fraction(time, delay, duration), fraction);
  }
  EXPECT_EQ(ChipAnimationState::DurationOf(3, 0), 0);
}

TEST_F(ChipConvergeTest, ScalingAccumulatesAndDisablingClearsWithoutCallbacks) {
  payout->startScale = {1, 2};
  // Each call multiplies both ranges in place: the start scale goes from {1, 2} to {2, 4} and then
  // {4, 8}, the end scale from 1 to 4.
  Run("payout:ScaleChip(2); payout:ScaleChip(2)");
  EXPECT_EQ(payout->startScale.min, 4);
  EXPECT_EQ(payout->startScale.max, 8);
  EXPECT_EQ(payout->endScale.max, 4);

  Run("payout:Play({3}, Engine.Vector3.New(0, 0, 0), Engine.Vector3.New(5, 0, 0))");
  const auto chips = Chips();
  Frames(2);
  payout->SetEnabled(false);
  Frames(20);
  EXPECT_TRUE(chips[0]->Owner().IsActive());  // stopped where it was
  // Disabling merely freezes the chips; by the time the component is enabled again they are back
  // in the pool and the play is forgotten, with neither callback called.
  payout->SetEnabled(true);
  EXPECT_TRUE(payout->_stateDict.empty());
  for (const auto& chip : chips) EXPECT_FALSE(chip->Owner().IsActive());
  Frames(20);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ChipConvergeTest, APlayStartedFromACallbackTakesOver) {
  Run("payout:OnFirstReach(function() heard = heard .. 'first '; "
      "payout:Play({1}, Engine.Vector3.New(0, 0, 0), Engine.Vector3.New(1, 0, 0)) end)");
  Run("payout:Play({2}, Engine.Vector3.New(0, 0, 0), Engine.Vector3.New(1, 0, 0))");
  Frames(10);
  // The second play's single chip arrives: its first reach starts a third, and so on; none of
  // them completes while the callback keeps replaying.
  EXPECT_TRUE(payout->_isPlaying);
  // Registering again replaces the replaying function, so the play now under way can run to its
  // end.
  Run("payout:OnFirstReach(function() heard = heard .. 'first ' end)");
  Frames(10);
  EXPECT_EQ(Heard().substr(0, 6), "first ");
  EXPECT_FALSE(payout->_isPlaying);
}

TEST_F(ChipConvergeTest, AStateChainCannotLeadBackToItself) {
  // With b already following a, setting a after b would close a loop. The refused assignment must
  // leave both links as they were, hence the nil for b.
  Run("a = Game.ChipAnimationState.New(); b = Game.ChipAnimationState.New(); a.nextState = b");
  EXPECT_ERROR(Run("b.nextState = a"), "a state cannot follow itself");
  EXPECT_ERROR(Run("a.nextState = a"), "a state cannot follow itself");
  EXPECT_EQ(Run("return tostring(a.nextState == b) .. ' ' .. tostring(b.nextState)").ToString(),
            "true nil");
  Run("f = Game.FountainState.New()");
  EXPECT_ERROR(Run("f.nextState = f"), "a state cannot follow itself");
}

}  // namespace

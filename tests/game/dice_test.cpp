/*
 * Checks dice throws whose faces are chosen beforehand: the controller simulates a throw, turns
 * each visible body so that the wanted face ends on top, and plays the recorded frames back. Most
 * tests start a throw, run frames until its end callback and then compare the faces last seen. The
 * fixture runs one frame first, because the dice do not exist before the controller has started.
 * Random numbers are seeded so that throws repeat.
 */
#include "game/dice/dice_scene_controller.h"

#include "game/game.h"
#include "platform/base/data/random.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "platform/script/state.h"
#include "tests/game/dice_table.h"
#include "tests/support/process_test.h"

using namespace Game;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Axes come in pairs, positive before negative: half the number chooses the component and an odd
// number the minus sign. So 3 gives (0, -1, 0).
Vector3 AxisVector(DiceAxisType axis) {
  Vector3 v;
  v[int(axis) / 2] = int(axis) % 2 == 0 ? 1.0f : -1.0f;
  return v;
}

class DiceTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { base::Types().Include(DescribeGame); }

  // Seeding comes after the frame, so that numbers drawn while the dice are built do not shift the
  // throws.
  DiceTest() {
    engine::RunFrame(0.02);  // the controller starts and builds its dice
    base::Random::Shared().Seed(7);
  }

  DiceSceneController& Controller() { return *table.controller; }
  DiceController& Dice(int i) { return *Controller()._diceControllerList.at(i); }

  // Plays frames until the end callback; the top face of each visible body in the last frame
  // played before the end, and where its dice stood then.
  struct Seen {
    std::vector<int> faces;
    std::vector<Vector3> places;
    int frames = 0;
  };
  // The flag is held by reference and read again in every round, so it must be the same variable
  // that the end callback sets.
  Seen PlayToEnd(const bool& ended) {
    return PlayToEnd([&] { return ended; });
  }
  // Gives up after 2000 frames, 40 seconds of play, and returns what it saw last, so callers also
  // check that the end came.
  Seen PlayToEnd(const std::function<bool()>& ended) {
    Seen seen;
    while (!ended() && seen.frames < 2000) {
      engine::RunFrame(0.02);
      // The end puts the dice back at their spawn points, so the frame that brings it must not
      // overwrite the resting faces and places.
      if (ended()) break;
      ++seen.frames;
      seen.faces.clear();
      seen.places.clear();
      for (auto& dice : Controller()._diceControllerList) {
        // Reads the body, not the rig: the body carries the turn that brings the wanted face up.
        seen.faces.push_back(
            Controller().ConvertAxisToNum(DiceSceneController::TopAxis(*dice->diceBody)));
        seen.places.push_back(dice->diceBody->Position());
      }
    }
    return seen;
  }

  // The function keeps a reference to the flag, so the flag must live as long as the controller
  // may still call it.
  base::Function Flag(bool& flag) {
    return base::Function([&flag] { flag = true; });
  }

  DiceTable table;
};

TEST_F(DiceTest, FacesMapBothWaysAndAnUnknownFaceShowsFive) {
  auto& c = Controller();
  for (int a = 0; a < 6; ++a)
    EXPECT_EQ(c.ConvertNumToAxis(c.ConvertAxisToNum(DiceAxisType(a))), DiceAxisType(a));
  // Flipping the lowest bit of an axis gives the opposite one, and opposite faces of a dice add up
  // to 7.
  for (int face = 1; face <= 6; ++face)
    EXPECT_EQ(c.ConvertAxisToNum(c.ConvertNumToAxis(face)) +
                  c.ConvertAxisToNum(DiceAxisType(int(c.ConvertNumToAxis(face)) ^ 1)),
              7);
  // 5 belongs to positive y in its own right; the other numbers are no faces and fall back to the
  // same axis.
  for (int face : {0, 5, 7, 9, -1}) EXPECT_EQ(c.ConvertNumToAxis(face), DiceAxisType::PositiveY);
  EXPECT_ERROR(c.ConvertAxisToNum(DiceAxisType(9)), "no face");
}

TEST_F(DiceTest, TheTopAxisIsTheOneMostNearlyUpAndATieGoesToZ) {
  auto object = engine::SceneObject::Create("Probe");
  auto& t = object->GetTransform();
  // A turn of 90 degrees about x points the body's z axis down, which leaves negative z on top. At
  // 45 degrees, y and negative z rise equally, about 0.707 each.
  const struct {
    Vector3 euler;
    DiceAxisType top;
  } cases[] = {{{0, 0, 0}, DiceAxisType::PositiveY},   {{180, 0, 0}, DiceAxisType::NegativeY},
               {{-90, 0, 0}, DiceAxisType::PositiveZ}, {{90, 0, 0}, DiceAxisType::NegativeZ},
               {{0, 0, 90}, DiceAxisType::PositiveX},  {{0, 0, -90}, DiceAxisType::NegativeX},
               {{45, 0, 0}, DiceAxisType::NegativeZ}};  // up and forward tie
  for (const auto& c : cases) {
    t.SetEulerAngles(c.euler);
    EXPECT_EQ(DiceSceneController::TopAxis(t), c.top) << c.euler.x << " " << c.euler.z;
  }
}

TEST_F(DiceTest, TurningTheBodyPutsEveryWantedFaceOnEveryTopAxis) {
  auto& dice = Dice(0);
  for (int seed = 0; seed < 8; ++seed) {  // both ways of turning to the opposite face
    base::Random::Shared().Seed(seed);
    for (int current = 0; current < 6; ++current) {
      for (int wanted = 0; wanted < 6; ++wanted) {
        DiceSceneController::FlipDiceToNum(dice, DiceAxisType(current), DiceAxisType(wanted));
        // The turn must carry the wanted axis to where the current one was, so that a rig landing
        // on the current axis shows the wanted face. The body is not reset between calls, so turns
        // that piled up would fail here.
        const Vector3 moved = dice.diceBody->LocalRotation() * AxisVector(DiceAxisType(wanted));
        const Vector3 target = AxisVector(DiceAxisType(current));
        EXPECT_NEAR((moved - target).Length(), 0, 1e-5f) << current << " " << wanted;
      }
    }
  }
}

// The worst fault of the table is a wrong face: every seeded throw must show the wanted ones.
TEST_F(DiceTest, AThousandSeededThrowsRestOnTheTableShowingTheWantedFaces) {
  // A generator of its own picks the faces and options, so these draws do not disturb the shared
  // sequence. Range leaves out its upper bound: 1 to 7 gives faces 1 to 6.
  base::Random wants(2024);
  for (int throwNumber = 0; throwNumber < 1000; ++throwNumber) {
    const std::vector<int> wanted = {wants.Range(1, 7), wants.Range(1, 7)};
    bool ended = false;
    const float seconds = Controller().RollDice(wanted, true, Flag(ended), nullptr,
                                                wants.Range(0, 2) == 1, wants.Range(0, 2) == 1);
    // Checked before playback, so that a throw that does not settle is reported as that and not as
    // a wrong face.
    ASSERT_LT(seconds, 9.9f) << "throw " << throwNumber << " never came to rest";
    const Seen seen = PlayToEnd(ended);
    ASSERT_TRUE(ended);
    ASSERT_EQ(seen.faces, wanted) << "throw " << throwNumber;
    // Flat on the table, on the plain hull or on the larger special one.
    for (const Vector3& place : seen.places) {
      // The plain dice rests at 0.5 and the one of 1.1 units at 0.55. A unit dice balanced on an
      // edge would stand at about 0.71 and fail.
      ASSERT_TRUE(place.y > 0.44f && place.y < 0.6f)
          << "throw " << throwNumber << " " << place.x << " " << place.z;
      ASSERT_LT(std::abs(place.x), 5) << "throw " << throwNumber;
      ASSERT_LT(std::abs(place.z), 5) << "throw " << throwNumber;
    }
  }
}

TEST_F(DiceTest, PlaybackTellsTheFirstDustOnceEachCollisionAndTheEndOnce) {
  int dust = 0, collisions = 0, luaCollisions = 0;
  bool ended = false;
  // The native and the script callback are kept side by side; setting the second does not replace
  // the first.
  Controller().SetCollisionCallback(
      std::function<void(DiceController&)>([&](DiceController&) { ++collisions; }));
  Controller().SetCollisionCallback(base::Function([&] { ++luaCollisions; }));
  Controller().aniSpeed = 1.5f;
  const float seconds = Controller().RollDice({6, 1}, true, Flag(ended),
                                              base::Function([&] { ++dust; }), false, false);
  int recorded = 0, transforms = 0;
  // A recording mixes collision and transform frames, and the cast gives null for the other kind.
  // Collisions are counted over both dice, transforms for the first dice alone.
  for (auto& anim : Controller()._dicePhysicAnims)
    for (auto& frame : anim.frames)
      recorded += dynamic_cast<DicePhysicAnimFrameCollision*>(frame.get()) != nullptr;
  for (auto& frame : Controller()._dicePhysicAnims[0].frames)
    transforms += dynamic_cast<DicePhysicAnimFrameTransform*>(frame.get()) != nullptr;
  // aniSpeed stretches the time, so a larger value plays slower: 200 transform frames at a step of
  // 0.02 s last 4 s, and 6 s at 1.5.
  EXPECT_FLOAT_EQ(seconds, engine::Time::FixedDelta() * float(transforms) * 1.5f);
  // Unlike the time returned, the playback length counts collision frames too. Halves round to the
  // even number: 201 frames give 301.5, so 302 steps.
  const int total =
      int(std::nearbyint(1.5f * float(Controller()._dicePhysicAnims[0].frames.size())));
  const Seen seen = PlayToEnd(ended);
  EXPECT_TRUE(ended);
  EXPECT_EQ(seen.frames + 1, total);  // the first step runs inside the throw
  // Makes sure that the equal counts below are not met by a throw without collisions.
  EXPECT_GE(recorded, 2);
  EXPECT_EQ(dust, 1);
  EXPECT_EQ(collisions, recorded);
  EXPECT_EQ(luaCollisions, recorded);
  // Back at the spawn points with colliders off; a replay moves nothing and tells nothing.
  EXPECT_EQ(Dice(0).GetTransform().Position(),
            Controller()._spawnPoints[0]->GetTransform().Position());
  EXPECT_FALSE(Dice(0)._collider->IsEnabled());
  Controller().PlaySimAnim();
  const Vector3 still = Dice(0).GetTransform().Position();
  for (int i = 0; i < total + 2; ++i) engine::RunFrame(0.02);
  EXPECT_EQ(Dice(0).GetTransform().Position(), still);
  EXPECT_EQ(collisions, recorded);
  EXPECT_EQ(dust, 1);
}

TEST_F(DiceTest, AThrowStartedInsideTheEndCallbackKeepsItsOwnCallbacks) {
  bool secondEnded = false;
  int throws = 0;
  // The counter lets just the first end start another throw; without it each end would start one
  // more.
  std::function<void()> again = [&] {
    if (++throws == 1)
      Controller().RollDice({2, 3}, true, base::Function([&] { secondEnded = true; }), nullptr,
                            false, false);
  };
  bool firstEnded = false;
  Controller().RollDice({1, 1}, true, base::Function([&] {
                          firstEnded = true;
                          again();
                        }),
                        nullptr, false, false);
  PlayToEnd(firstEnded);
  ASSERT_TRUE(firstEnded);
  // The second throw stored its callback while the first was still being called. Clearing the
  // field after that call would lose it.
  EXPECT_TRUE(Controller()._normalCallback);
  const Seen seen = PlayToEnd(secondEnded);
  EXPECT_TRUE(secondEnded);
  EXPECT_EQ(seen.faces, (std::vector<int>{2, 3}));
}

TEST_F(DiceTest, ASecondInitReplacesTheDiceInsteadOfAddingMore) {
  bool ended = false;
  Controller().RollDice({4, 5}, true, Flag(ended), nullptr, false, false);
  // A copy of the list, since Init replaces the controller's own; its references then tell whether
  // the old dice were destroyed.
  auto old = Controller()._diceControllerList;
  Controller().Init();
  ASSERT_EQ(Controller()._diceControllerList.size(), 2u);
  EXPECT_FALSE(old[0]);
  EXPECT_TRUE(Controller()._dicePhysicAnims.empty());
  for (int i = 0; i < 100; ++i) engine::RunFrame(0.02);
  EXPECT_FALSE(ended);  // the stopped playback calls nothing
  ended = false;
  Controller().RollDice({4, 5}, true, Flag(ended), nullptr, false, false);
  EXPECT_EQ(PlayToEnd(ended).faces, (std::vector<int>{4, 5}));
}

TEST_F(DiceTest, StoppingLeavesTheDiceWhereTheyAreAndCallsNothing) {
  bool ended = false;
  Controller().RollDice({3, 3}, true, Flag(ended), nullptr, false, false);
  for (int i = 0; i < 20; ++i) engine::RunFrame(0.02);
  Controller().StopSimAnim();
  const Vector3 where = Dice(0).GetTransform().Position();
  // 600 frames are 12 seconds, longer than a throw lasts, so a playback still running would have
  // reached its end.
  for (int i = 0; i < 600; ++i) engine::RunFrame(0.02);
  EXPECT_EQ(Dice(0).GetTransform().Position(), where);
  EXPECT_FALSE(ended);
}

TEST_F(DiceTest, AShortListThrowsOnlyTheFirstDiceAndExchangedParametersStay) {
  auto& points = Controller()._spawnPoints;
  // Saved before the throw, because points refers to the controller's own list and shows the
  // exchange afterwards. The delays, 0 and 0.1, change places while the points stay where they
  // are.
  const float firstDelay = points[0]->delay, secondDelay = points[1]->delay;
  const float firstX = points[0]->GetTransform().Position().x;
  bool ended = false;
  Controller().RollDice({6}, true, Flag(ended), nullptr, false, true);
  EXPECT_EQ(Controller()._dicePhysicAnims.size(), 1u);
  EXPECT_TRUE(Dice(1).Owner().IsActive());
  EXPECT_EQ(points[0]->delay, secondDelay);
  EXPECT_EQ(points[1]->delay, firstDelay);
  EXPECT_EQ(points[0]->GetTransform().Position().x, firstX);
  EXPECT_EQ(PlayToEnd(ended).faces.front(), 6);
}

TEST_F(DiceTest, ScriptsThrowWithATableOfFacesAndABadFaceChangesNothing) {
  script::State lua;
  lua.Globals().Set("table", base::Value(table.controller));
  // Faces may be numbers or strings that hold whole numbers, so "2" and 5 work side by side.
  lua.DoString(R"(
    ended = false
    local seconds = table:LuaRollDice({"2", 5}, function() ended = true end)
    assert(seconds > 0 and table.aniSpeed == 1 and table.collisionSoundPath ==
           "Assets/Audio/Board/OneDicePlay")
    assert(table:ConvertNumToAxis(7) == Game.DiceAxisType.PositiveY))");
  // The flag lives in the script, so it is fetched anew after each frame.
  const Seen seen = PlayToEnd([&] { return lua.DoString("return ended").As<bool>(); });
  EXPECT_TRUE(lua.DoString("return ended").As<bool>());
  EXPECT_EQ(seen.faces, (std::vector<int>{2, 5}));
  const size_t frames = Controller()._dicePhysicAnims[0].frames.size();
  // The first face is valid and the second is not, so the whole list has to be converted before
  // the old recording or the callback is touched.
  EXPECT_ERROR(lua.DoString(R"(table:LuaRollDice({"3", "x"}, function() end))"), "whole number");
  EXPECT_EQ(Controller()._dicePhysicAnims[0].frames.size(), frames);
  EXPECT_FALSE(Controller()._normalCallback);
}

}  // namespace

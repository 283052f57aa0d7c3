/*
 * Runs a seeded generator of random input frame by frame and checks its events in three ways: as
 * text for repeatability, against a small model of a device, and through the engine itself. The
 * device model keeps what is held, paused or blurred across frames and counts mouse and finger
 * events anew in each one. An event is checked against the state left by those before it and only
 * then changes that state, so the order within a frame matters. The first broken rule ends that
 * test.
 */
#include "app/random_input.h"

#include <map>
#include <set>

#include "platform/engine/input/input.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

using app::InputEvent;
using app::RandomInput;
using Kind = InputEvent::Kind;

namespace {

using RandomInputTest = ProcessTest;

std::string Text(const InputEvent& event) {
  return std::to_string(int(event.kind)) + " " + event.action + " " + std::to_string(event.x) +
         " " + std::to_string(event.y) + " " + std::to_string(event.button) + " " + event.key;
}

// A fresh generator for each call, so nothing but the seed and the frame count can make two
// results differ. The "-" closes each frame, even an empty one, so the same events spread
// differently over the frames compare as unequal.
std::vector<std::string> Generated(uint32_t seed, int frames) {
  RandomInput input(seed);
  std::vector<std::string> lines;
  for (int frame = 0; frame < frames; ++frame) {
    for (const InputEvent& event : input.NextFrame(810, 1440)) lines.push_back(Text(event));
    lines.push_back("-");
  }
  return lines;
}

TEST_F(RandomInputTest, ASeedGivesTheSameEventsAgainAndAnotherOtherOnes) {
  EXPECT_EQ(Generated(7, 2000), Generated(7, 2000));
  EXPECT_NE(Generated(7, 2000), Generated(8, 2000));
}

// What a device could report: points on the screen, one change of the mouse and of each finger a
// frame, nothing released that was not pressed, and in the end every kind of event, often enough
// to wander through screens.
TEST_F(RandomInputTest, ItsEventsAreThoseOfADeviceAndCoverEveryKind) {
  RandomInput input(2024);
  std::optional<int> mouseButton;  // held
  std::set<int> fingers, keys;
  std::set<std::string> held;
  bool paused = false, blurred = false;
  std::map<std::string, int> seen;
  // At 60 frames a second this is 1,000 seconds, which the lower bound on presses at the end
  // relies on: change the two together.
  for (int frame = 0; frame < 60000; ++frame) {
    int mouseEvents = 0;
    std::map<int, int> fingerEvents;
    for (const InputEvent& event : input.NextFrame(810, 1440)) {
      SCOPED_TRACE(Text(event) + " at frame " + std::to_string(frame));
      // The key is the kind's number followed by its action, such as "5down", or the bare number
      // when the action is empty. The list after the loop spells out these numbers, so renumbering
      // Kind means changing it too.
      ++seen[std::to_string(int(event.kind)) + event.action];
      switch (event.kind) {
        case Kind::Pointer:
          ASSERT_EQ(++mouseEvents, 1);
          ASSERT_TRUE(event.x >= 0 && event.x < 810 && event.y >= 0 && event.y < 1440);
          if (event.action == "down") {
            ASSERT_FALSE(mouseButton);
            mouseButton = event.button;
          } else if (event.action == "up") {
            // An empty optional equals no button, so this also fails on a release with nothing
            // held.
            ASSERT_EQ(mouseButton, event.button);
            mouseButton.reset();
          }
          break;
        case Kind::Touch:
          ASSERT_EQ(++fingerEvents[event.button], 1);
          ASSERT_TRUE(event.button >= 0 && event.button < RandomInput::kFingers);
          ASSERT_TRUE(event.x >= 0 && event.x < 810 && event.y >= 0 && event.y < 1440);
          // Two conditions in one: "down" needs a finger that is not yet on the screen, and any
          // other action needs one that is.
          ASSERT_EQ(fingers.count(event.button) == 1, event.action != "down");
          if (event.action == "down") fingers.insert(event.button);
          if (event.action == "up" || event.action == "cancel") fingers.erase(event.button);
          break;
        case Kind::Key:
          // A second "down" of a held key fails here, so key repeats are not allowed.
          ASSERT_EQ(held.count(event.key) == 1, event.action == "up");
          if (event.action == "down") held.insert(event.key);
          if (event.action == "up") held.erase(event.key);
          break;
        case Kind::Pause:
        case Kind::Resume:
          // Pause and resume must alternate, beginning with a pause.
          ASSERT_EQ(paused, event.kind == Kind::Resume);
          paused = event.kind == Kind::Pause;
          break;
        case Kind::Blur:
        case Kind::Focus:
          ASSERT_EQ(blurred, event.kind == Kind::Focus);
          blurred = event.kind == Kind::Blur;
          break;
        case Kind::Scroll:
        case Kind::Text:
          break;
        case Kind::Quit:
        case Kind::Service:
          FAIL() << "a person's input quits nothing and raises no service event";
      }
    }
  }
  for (const std::string& kind : {"5down", "5move", "5up", "6down", "6move", "6up", "6cancel",
                                  "8down", "8up", "7", "9", "0", "1", "2", "3"}) {
    // A kind that never came is inserted by the lookup as 0 and fails by name.
    EXPECT_GT(seen[kind], 0) << kind;
  }
  // A click a second or more, at 60 frames a second.
  EXPECT_GT(seen["5down"], 1000);
}

// Applied, the events move the engine's mouse and fingers.
TEST_F(RandomInputTest, AppliedTheyReachTheEngine) {
  RandomInput input(3);
  int presses = 0, touches = 0;
  for (int frame = 0; frame < 600; ++frame) {
    // The whole frame's events go in before the engine's frame runs, and its input is read after.
    for (const InputEvent& event : input.NextFrame(810, 1440)) app::ApplyEvent(event);
    engine::RunFrame(1 / 60.0);
    presses += engine::Input::GetMouseButtonDown(0);
    // Counts frames with a finger down, not touches: one finger held for ten frames adds 10.
    touches += engine::Input::TouchCount() > 0;
  }
  EXPECT_GT(presses, 5);
  EXPECT_GT(touches, 5);
}

}  // namespace

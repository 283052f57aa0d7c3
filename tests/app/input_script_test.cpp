/*
 * Reads small timed input files with InputScript and checks what the engine's Input then reports.
 * A step is ApplyDue with a script time, then RunFrame, then the queries, in that order, because
 * the events are looked at as the frame sees them. The script time is whatever the test passes and
 * doesn't follow from the frames, which last a sixtieth of a second each.
 */
#include "app/input_script.h"
#include "platform/base/types/registry.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

using InputScriptTest = ProcessTest;

TEST_F(InputScriptTest, PointersTouchesAndScrollingReachTheInputAtTheirTimes) {
  WriteFile("input.txt",
            "0 pointer down 10 20 1   # the right button\n"
            "0 touch down 4 30 40\n"
            "0 scroll 0 -2\n"
            "1 touch move 4 35 40\n"
            "1 pointer up 12 20 1\n"
            "2 touch cancel 4 35 40\n");
  auto script = app::InputScript::Read(Path("input.txt"));
  script.ApplyDue(0);
  RunFrame(1 / 60.0);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MousePosition(), (Vector2{10, 20}));
  EXPECT_EQ(Input::MouseScrollDelta(), (Vector2{0, -2}));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  script.ApplyDue(1);
  RunFrame(1 / 60.0);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  // The release carries its own position, so the pointer moves to 12 without a move line.
  EXPECT_EQ(Input::MousePosition(), (Vector2{12, 20}));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from (30, 40) to (35, 40), which leaves a delta of (5, 0).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{5, 0}));
  script.ApplyDue(2);
  RunFrame(1 / 60.0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_TRUE(script.IsFinished());

  // A press and its release due at once reach the input in two frames, and what follows waits.
  WriteFile("burst.txt",
            "3 pointer down 50 60\n3 pointer move 70 60\n3 pointer up 70 60\n"
            "3 touch down 1 5 5\n3 touch up 1 5 5\n");
  auto burst = app::InputScript::Read(Path("burst.txt"));
  // All five lines are due by 3.5, yet this call lets only the press through. Calling again with
  // the same time hands out the rest: the move in frame two, the release with the touch's start in
  // frame three, the touch's end in frame four.
  burst.ApplyDue(3.5);
  RunFrame(1 / 60.0);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::MousePosition(), (Vector2{50, 60}));
  // The touch is due as well, but it must not overtake the pointer lines written before it.
  EXPECT_EQ(Input::TouchCount(), 0);
  burst.ApplyDue(3.5);
  RunFrame(1 / 60.0);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MousePosition(), (Vector2{70, 60}));
  burst.ApplyDue(3.5);
  RunFrame(1 / 60.0);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  burst.ApplyDue(3.5);
  RunFrame(1 / 60.0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(burst.IsFinished());

  // One fault a row: a button outside 0 to 2, a button on a move, a negative finger, an unknown
  // touch action, a missing coordinate, and a word where scroll needs numbers.
  const std::pair<const char*, const char*> bad[] = {
      {"0 pointer down 1 2 3\n", "bad.txt:1: a pointer goes down or up with its button 0, 1 or 2"},
      {"0 pointer move 1 2 0\n", "with its button"},
      {"0 touch down -1 2 3\n", "expected the touch's finger"},
      {"0 touch lift 1 2 3\n", "a touch goes down, moves, goes up or is cancelled"},
      {"0 touch down 1 2\n", "wrong arguments for touch"},
      {"0 scroll up\n", "wrong arguments for scroll"},
  };
  for (const auto& [text, fault] : bad) {
    WriteFile("bad.txt", text);
    EXPECT_ERROR(app::InputScript::Read(Path("bad.txt")), fault);
  }
}

TEST_F(InputScriptTest, ATextLineTypesItsWordsForTheNextFrame) {
  WriteFile("input.txt",
            "0 text Hello   there\n"
            "1 text é\n");
  auto script = app::InputScript::Read(Path("input.txt"));
  script.ApplyDue(0);
  engine::RunFrame(1 / 60.0);
  // The three spaces in the file come out as one: the line is split into words, which are joined
  // again by single spaces.
  EXPECT_EQ(engine::Input::InputString(), "Hello there");
  engine::RunFrame(1 / 60.0);
  // No ApplyDue came before this frame, so typed text lasts for one frame and isn't repeated.
  EXPECT_EQ(engine::Input::InputString(), "");
  script.ApplyDue(1);
  engine::RunFrame(1 / 60.0);
  // A letter outside ASCII takes more than one byte in UTF-8 and must arrive whole.
  EXPECT_EQ(engine::Input::InputString(), "é");

  WriteFile("bad.txt", "0 text\n");
  EXPECT_ERROR(app::InputScript::Read(Path("bad.txt")), "wrong arguments for text");
}

}  // namespace

// What the window system reports, as the engine hears it. The events are SDL's own, put on its
// queue as the window system would.
#include <SDL.h>

#include "platform/base/system/global.h"
#include "platform/base/types/registry.h"
#include "platform/engine/device/application.h"
#include "platform/engine/input/host_events.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

using namespace engine;

namespace {

class HostEventsTest : public ProcessTest {
 protected:
  static void SetUpTestSuite() { Types().Include(DescribeEngine); }
  // Opening a window can queue events of its own. They are pumped and thrown away, so that a test
  // meets only what it pushes. The id is kept because the pushed events name their window by it.
  HostEventsTest() {
    Global<Window>().Open({.width = 100, .height = 80, .headless = true});
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    window = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  }
  // SDL copies the event, so passing a local is fine. It returns 1 when queued, 0 when filtered
  // out and a negative number on error.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Report(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window;
    event.window.event = what;
    Push(event);
  }
  // The queue is read before the frame runs, so that the frame already sees the new input.
  static void Frame() {
    PumpHostEvents();
    RunFrame(1 / 60.0);
  }

  Uint32 window = 0;
};

TEST_F(HostEventsTest, TheWindowsFocusAndMinimisingReachTheApplication) {
  Report(SDL_WINDOWEVENT_FOCUS_LOST);
  Report(SDL_WINDOWEVENT_MINIMIZED);
  PumpHostEvents();
  EXPECT_FALSE(Application::IsFocused());
  EXPECT_TRUE(Application::IsPaused());
  Report(SDL_WINDOWEVENT_RESTORED);
  Report(SDL_WINDOWEVENT_FOCUS_GAINED);
  PumpHostEvents();
  EXPECT_TRUE(Application::IsFocused());
  EXPECT_FALSE(Application::IsPaused());
}

TEST_F(HostEventsTest, TheMouseTouchesAndKeysArriveWithYUp) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.windowID = window;
  event.button.button = SDL_BUTTON_RIGHT;
  event.button.x = 10;
  event.button.y = 5;  // from the top
  Push(event);
  // SDL_Event is a union, so it is cleared before each reuse to keep old fields out of the next
  // event.
  event = {};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_RETURN;
  Push(event);
  event = {};
  event.type = SDL_FINGERDOWN;
  event.tfinger.fingerId = 7;
  event.tfinger.x = 0.5f;
  event.tfinger.y = 0.25f;
  Push(event);
  // A finger's copy as a mouse is not a second pointer.
  event = {};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.which = SDL_TOUCH_MOUSEID;
  event.button.button = SDL_BUTTON_LEFT;
  Push(event);
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // The finger's copy pressed the left button, which must not show here.
  EXPECT_FALSE(Input::GetMouseButton(0));
  // SDL counts y from the top row, 0, so in a height of 80 row 5 becomes 80 - 1 - 5 = 74.
  EXPECT_EQ(Input::MousePosition(), (Vector2{10, 74}));
  EXPECT_TRUE(Keyboard::WentDown("return"));
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  // Touches arrive as fractions of the window: 0.5 x 100 is 50, and (1 - 0.25) x 80 is 60.
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, 60}));
}

}  // namespace

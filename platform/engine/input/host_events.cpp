#include "platform/engine/input/host_events.h"

#include <SDL.h>

#include "platform/base/text/strings.h"
#include "platform/engine/device/application.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/render/window.h"

namespace engine {
namespace {

// Window coordinates (y down, in points) to screen pixels (y up).
Vector2 ToScreen(Uint32 windowId, int x, int y) {
  int width = 0, height = 0, pixelsWide = 0, pixelsHigh = 0;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    SDL_GetWindowSize(window, &width, &height);
    SDL_GL_GetDrawableSize(window, &pixelsWide, &pixelsHigh);
  }
  const float sx = width > 0 ? float(pixelsWide) / float(width) : 1;
  const float sy = height > 0 ? float(pixelsHigh) / float(height) : 1;
  const float high = pixelsHigh > 0 ? float(pixelsHigh) : float(Screen::Height());
  return {float(x) * sx, high - 1 - float(y) * sy};
}

int ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// Touch points come as fractions of the window, y down.
Vector2 TouchPoint(const SDL_TouchFingerEvent& finger) {
  const float width = float(Screen::Width()), height = float(Screen::Height());
  return {finger.x * width, (1 - finger.y) * height};
}

// Small, stable ids for the fingers of a touch, as a phone gives them.
int FingerId(SDL_FingerID finger) { return static_cast<int>(finger & 0x7fffffff); }

void OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Application::SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
      return Application::SetPaused(false);
    default:
      return;
  }
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit(0);
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return;
      const std::string name = base::ToLower(SDL_GetKeyName(event.key.keysym.sym));
      if (name.empty()) return;
      return event.type == SDL_KEYDOWN ? Keyboard::Press(name) : Keyboard::Release(name);
    }
    case SDL_TEXTINPUT:
      return Input::TypeText(event.text.text);
    case SDL_MOUSEMOTION:
      // A touch screen's fingers come as touches too; their copies as a mouse are dropped.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return Input::MoveMouse(ToScreen(event.motion.windowID, event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = ButtonOf(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) return;
      Input::MoveMouse(ToScreen(event.button.windowID, event.button.x, event.button.y));
      return event.type == SDL_MOUSEBUTTONDOWN ? Input::PressMouse(button)
                                               : Input::ReleaseMouse(button);
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      return Input::ScrollMouse({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
    }
    case SDL_FINGERDOWN:
      return Input::TouchDown(FingerId(event.tfinger.fingerId), TouchPoint(event.tfinger));
    case SDL_FINGERMOTION:
      return Input::TouchMove(FingerId(event.tfinger.fingerId), TouchPoint(event.tfinger));
    case SDL_FINGERUP:
      return Input::TouchUp(FingerId(event.tfinger.fingerId), TouchPoint(event.tfinger));
    default:
      return;
  }
}

}  // namespace

void PumpHostEvents() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

}  // namespace engine

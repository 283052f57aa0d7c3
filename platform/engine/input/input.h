// The mouse and the touches as the frames see them. The host reports what happens between two
// frames; the next frame takes it in at its start. A button or a finger that goes down and up
// between two frames is down throughout one frame and up in the next, so that no press is lost.
// Positions are screen pixels from the bottom-left corner, y up. Main thread only.
#pragma once

#include <vector>

#include <string>
#include <string_view>

#include "platform/base/data/vectors.h"
#include "platform/engine/engine.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position, deltaPosition;  // the move since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // For the host, between frames. Buttons are 0 (left), 1 (right) and 2 (middle).
  static void MoveMouse(Vector2 position);
  static void PressMouse(int button);
  static void ReleaseMouse(int button);
  static void ScrollMouse(Vector2 delta);  // in lines; y up is away from the user
  static void TouchDown(int finger, Vector2 position);
  static void TouchMove(int finger, Vector2 position);
  static void TouchUp(int finger, Vector2 position);
  static void TouchCancel(int finger);

  static bool MousePresent();
  static Vector2 MousePosition();
  static Vector2 MouseScrollDelta();  // what this frame took in
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Those that are down, and those that ended this frame, in the order they began.
  static int TouchCount();
  static Touch GetTouch(int index);  // throws outside 0 .. TouchCount() - 1
  static const std::vector<Touch>& Touches();
  static bool TouchSupported() { return true; }

  // Keys, by the lower-case names of engine::Keyboard.
  static bool GetKey(const std::string& key);
  static bool GetKeyDown(const std::string& key);
  static bool GetKeyUp(const std::string& key);
  static bool AnyKey();
  static bool AnyKeyDown();

  // Text that the keyboard typed, UTF-8, for the host between frames; the next frame takes it.
  static void TypeText(std::string_view utf8);
  // What this frame took in.
  static const std::string& InputString();
  // Asks the window system for typed text while an edit needs it, and a phone for its on-screen
  // keyboard. Text that arrives while nothing asks is still taken.
  static void StartTextInput();
  static void StopTextInput();
  static bool TextInputActive();

  static void Describe(Registry& types);
};

}  // namespace engine

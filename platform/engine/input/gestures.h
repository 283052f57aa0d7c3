// Finger gestures read from the frames' touches: down, up, tap, swipe, held down, held up, drag
// and two-finger pinch, raised as process-wide events during the input phase of each frame.
// Positions are screen pixels as Input reports them. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/base/types/listeners.h"
#include "platform/engine/engine.h"

namespace engine {

struct GestureSettings {
  // A finger that moved no farther from where it touched stays in place.
  float tapDistance = 20;
  // Pixels and unscaled seconds.
  double tapTime = 0.3, holdTime = 0.5;
  // A finger that lifts after moving at least this far within the swipe window has swiped; the
  // swipe delta is its movement over that window.
  float swipeDistance = 50;
  double swipeWindow = 0.25;
};

class Gestures {
 public:
  static GestureSettings& Settings();

  static Listeners<Vector2>& OnFingerDown();
  static Listeners<Vector2>& OnFingerUp();
  static Listeners<Vector2>& OnFingerTap();
  // The finger's position, then its swipe delta.
  static Listeners<Vector2, Vector2>& OnFingerSwipe();
  static Listeners<Vector2>& OnFingerHeldDown();
  static Listeners<Vector2>& OnFingerHeldUp();
  // The change of the distance between the first two fingers in this frame, as a factor.
  static Listeners<float>& OnPinch();
  static Listeners<Vector2>& OnFingerDrag();
};

}  // namespace engine

/*
 * Follows each finger from touch to lift and tells listeners of taps, holds, swipes, drags and
 * pinches. The state subscribes itself to the input phase when it is created; from then on Read
 * takes each frame's touches, runs Follow on each and then Pinch on all together. The accessors at
 * the end hand out that shared state's settings and listener lists.
 */
#include "platform/engine/input/gestures.h"

#include <cmath>
#include <deque>

#include "platform/base/system/global.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

struct Finger {
  Vector2 start;
  double began = 0;
  bool moved = false, held = false;
  std::deque<std::pair<double, Vector2>> recent;  // within the swipe window
};

struct GestureState {
  GestureSettings settings;
  Listeners<Vector2> down, up, tap, heldDown, heldUp, drag;
  Listeners<Vector2, Vector2> swipe;
  Listeners<float> pinch;
  std::map<int, Finger> fingers;
  float pinchDistance = 0;  // of the first two fingers last frame; 0 without two

  GestureState() {
    Input::TouchCount();  // so that the touches are taken in before they are read here
    OnPhase(Phase::Input).Add([] { Global<GestureState>().Read(); });
  }

  void Read() {
    const double now = Time::UnscaledNow();
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) Follow(touch, now);
    Pinch(touches);
  }

  void Follow(const Touch& touch, double now) {
    // A finger first seen in a later phase is also treated as going down, then carries on through
    // the steps below.
    if (touch.phase == TouchPhase::Began || !fingers.contains(touch.fingerId)) {
      fingers[touch.fingerId] = {touch.position, now, false, false, {{now, touch.position}}};
      down.Invoke(touch.position);
      if (touch.phase == TouchPhase::Began) return;
    }
    Finger& finger = fingers[touch.fingerId];
    finger.recent.emplace_back(now, touch.position);
    // At least one sample stays, so front() exists at the lift. With a window of 0.2 s, a lift at
    // 1.0 s measures its swipe from the first sample not older than 0.8 s.
    while (finger.recent.size() > 1 && now - finger.recent.front().first > settings.swipeWindow) {
      finger.recent.pop_front();
    }
    // Not reset while the finger is down, so one that wanders off and returns makes neither a tap
    // nor a hold.
    if (Distance(touch.position, finger.start) > settings.tapDistance) finger.moved = true;
    if (touch.phase == TouchPhase::Moved &&
        (touch.deltaPosition.x != 0 || touch.deltaPosition.y != 0)) {
      drag.Invoke(touch.position);
    }
    const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (!lifted) {
      if (!finger.held && !finger.moved && now - finger.began >= settings.holdTime) {
        finger.held = true;
        heldDown.Invoke(touch.position);
      }
      return;
    }
    // Copied because the erase ends the reference. Listeners then run with the finger already
    // forgotten.
    const Finger ended = finger;
    fingers.erase(touch.fingerId);
    up.Invoke(touch.position);
    if (ended.held) heldUp.Invoke(touch.position);
    if (touch.phase == TouchPhase::Canceled) return;
    const Vector2 delta = touch.position - ended.recent.front().second;
    // A lift gives a swipe or a tap, not both; one that is too short for a swipe but moved, was
    // held or came late gives neither.
    if (delta.Length() >= settings.swipeDistance) {
      swipe.Invoke(touch.position, delta);
    } else if (!ended.moved && !ended.held && now - ended.began <= settings.tapTime) {
      tap.Invoke(touch.position);
    }
  }

  void Pinch(const std::vector<Touch>& touches) {
    std::vector<Vector2> active;
    for (const Touch& touch : touches) {
      if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
        active.push_back(touch.position);
      }
    }
    if (active.size() < 2) {
      pinchDistance = 0;
      return;
    }
    const float distance = Distance(active[0], active[1]);
    // Sends the ratio to the last frame: from 100 to 120 gives 1.2. The first frame with two
    // fingers only records their distance.
    if (pinchDistance > 0 && distance > 0 && distance != pinchDistance) {
      pinch.Invoke(distance / pinchDistance);
    }
    pinchDistance = distance;
  }
};

GestureState& State() { return Global<GestureState>(); }

}  // namespace

GestureSettings& Gestures::Settings() { return State().settings; }
Listeners<Vector2>& Gestures::OnFingerDown() { return State().down; }
Listeners<Vector2>& Gestures::OnFingerUp() { return State().up; }
Listeners<Vector2>& Gestures::OnFingerTap() { return State().tap; }
Listeners<Vector2, Vector2>& Gestures::OnFingerSwipe() { return State().swipe; }
Listeners<Vector2>& Gestures::OnFingerHeldDown() { return State().heldDown; }
Listeners<Vector2>& Gestures::OnFingerHeldUp() { return State().heldUp; }
Listeners<float>& Gestures::OnPinch() { return State().pinch; }
Listeners<Vector2>& Gestures::OnFingerDrag() { return State().drag; }

}  // namespace engine

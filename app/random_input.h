// A person at the window who cannot see it, for long unattended runs: each frame it makes input
// events from a seeded generator, anywhere on the screen. The mouse moves, clicks, drags and turns
// its wheel, two fingers tap, swipe and are cancelled, keys go down and up, short words are
// typed, and now and then the application is paused or loses focus for a while. Every press is
// released later and every pause resumed. The same seed and screen size give the same events,
// so a run that fails can be played again.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/input_script.h"

namespace app {

class RandomInput {
 public:
  explicit RandomInput(uint32_t seed);

  // The events of the next frame on a screen of that size in pixels, at most one for the mouse
  // and one for each finger, as a device reports them; apply them with ApplyEvent.
  std::vector<InputEvent> NextFrame(int width, int height);

  static constexpr int kFingers = 2;

 private:
  struct Finger {
    bool down = false;
    float x = 0, y = 0;
  };
  struct HeldKey {
    std::string name;
    int frames;  // until it goes up
  };

  double Chance();  // from 0 to 1, 1 excluded
  int Below(int count);
  float Along(int pixels);
  InputEvent Event(InputEvent::Kind kind, std::string action = {});
  void Mouse(std::vector<InputEvent>& events, int width, int height);
  void Touches(std::vector<InputEvent>& events, int width, int height);
  void Keys(std::vector<InputEvent>& events);
  void Lifecycle(std::vector<InputEvent>& events);

  std::mt19937 _generator;
  bool _mouseDown = false;
  int _button = 0;
  float _mouseX = 0, _mouseY = 0;
  Finger _fingers[kFingers];
  std::vector<HeldKey> _keys;
  int _pausedFrames = 0, _blurredFrames = 0;  // until resumed, until focused again
};

}  // namespace app

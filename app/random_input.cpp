/*
 * Turns draws from one seeded generator into a frame's input events, and remembers between frames
 * what is still held: the mouse button, the fingers, the keys, and the frames left of a pause or
 * blur. NextFrame runs the four sources in a fixed order, and each looks at what is held before it
 * starts anything new. As they share the generator, a draw added, dropped or moved in one of them
 * shifts the numbers that all later choices get, and so changes the run that a seed gives.
 */
#include "app/random_input.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

using Kind = InputEvent::Kind;

// Those that screens answer to, the phone's back button among them, and a few letters.
constexpr std::array<const char*, 14> kKeys = {"up",    "down", "left",      "right",  "return",
                                               "space", "tab",  "backspace", "escape", "a",
                                               "z",     "0",    "1",         "9"};
constexpr std::array<const char*, 5> kWords = {"hello", "42", "Ünïcödé", "a b", "×÷"};

}  // namespace

RandomInput::RandomInput(uint32_t seed) : _generator(seed) {}

// The generator's own words, not the standard distributions, whose results differ between
// libraries: a seed gives the same run everywhere.
double RandomInput::Chance() { return double(_generator()) / 4294967296.0; }
// From 0 to count - 1, so count must be above 0: the remainder would otherwise divide by zero.
int RandomInput::Below(int count) { return static_cast<int>(_generator() % uint32_t(count)); }
// A size of 0 or less counts as 1 and gives 0, which keeps Below's divisor above zero.
float RandomInput::Along(int pixels) { return static_cast<float>(Below(std::max(pixels, 1))); }

InputEvent RandomInput::Event(Kind kind, std::string action) {
  InputEvent event;
  event.kind = kind;
  event.action = std::move(action);
  return event;
}

std::vector<InputEvent> RandomInput::NextFrame(int width, int height) {
  std::vector<InputEvent> events;
  Mouse(events, width, height);
  Touches(events, width, height);
  Keys(events);
  Lifecycle(events);
  return events;
}

// A click every second or so; a press is held for a few frames, often moving, so that it drags.
void RandomInput::Mouse(std::vector<InputEvent>& events, int width, int height) {
  // One draw picks the action, and its ranges depend on whether the button is held. While it is,
  // 0.3 a frame for the release makes a press last a little over three frames on average.
  const double chance = Chance();
  InputEvent event = Event(Kind::Pointer);
  if (_mouseDown) {
    if (chance < 0.3) {
      event.action = "up";
      // The button kept from the press, so that the release names the same one.
      event.button = _button;
      _mouseDown = false;
    } else if (chance < 0.8) {
      event.action = "move";
      // A step of -80 to 80 pixels, stopped at the edge: from 30, a step of -50 gives 0.
      _mouseX = std::clamp(_mouseX + float(Along(161) - 80), 0.f, float(width) - 1.f);
      _mouseY = std::clamp(_mouseY + float(Along(161) - 80), 0.f, float(height) - 1.f);
    } else {
      return;
    }
  } else if (chance < 0.05) {
    event.action = "down";
    _button = Chance() < 0.9 ? 0 : 1 + Below(2);
    event.button = _button;
    _mouseX = Along(width), _mouseY = Along(height);
    _mouseDown = true;
  } else if (chance < 0.12) {
    event.action = "move";
    _mouseX = Along(width), _mouseY = Along(height);
  } else if (chance < 0.13) {
    // Leaves by its own return, or the pointer's position would overwrite the lines to turn, here
    // -3 to 3.
    InputEvent scroll = Event(Kind::Scroll);
    scroll.y = static_cast<float>(Below(7) - 3);
    events.push_back(scroll);
    return;
  } else {
    return;
  }
  event.x = _mouseX, event.y = _mouseY;
  events.push_back(std::move(event));
}

// The second finger mostly while the first is down, as in a pinch.
void RandomInput::Touches(std::vector<InputEvent>& events, int width, int height) {
  for (int index = 0; index < kFingers; ++index) {
    Finger& finger = _fingers[index];
    const double chance = Chance();
    InputEvent event = Event(Kind::Touch);
    event.button = index;
    if (finger.down) {
      if (chance < 0.25) {
        event.action = "up";
        finger.down = false;
      } else if (chance < 0.27) {
        event.action = "cancel";
        finger.down = false;
      } else if (chance < 0.8) {
        event.action = "move";
        finger.x = std::clamp(finger.x + float(Along(121) - 60), 0.f, float(width) - 1.f);
        finger.y = std::clamp(finger.y + float(Along(121) - 60), 0.f, float(height) - 1.f);
      } else {
        continue;
      }
    } else if (chance < (index == 0 || _fingers[0].down ? 0.015 : 0.002)) {
      // The first finger has already had its turn in this loop, so the second goes by its state in
      // this very frame.
      event.action = "down";
      finger.down = true;
      finger.x = Along(width), finger.y = Along(height);
    } else {
      continue;
    }
    // For an up or a cancel this is still the finger's last position.
    event.x = finger.x, event.y = finger.y;
    events.push_back(std::move(event));
  }
}

void RandomInput::Keys(std::vector<InputEvent>& events) {
  for (auto key = _keys.begin(); key != _keys.end();) {
    // A key stored with 1 goes up in the next frame, one with 20 twenty frames on. Releases come
    // before the new press, so a key can go up and down again in one frame, in that order.
    if (--key->frames > 0) {
      ++key;
      continue;
    }
    InputEvent event = Event(Kind::Key, "up");
    event.key = key->name;
    events.push_back(std::move(event));
    key = _keys.erase(key);
  }
  const double chance = Chance();
  if (chance < 0.02) {
    const std::string name = kKeys[Below(kKeys.size())];
    // A second entry for a held key would send two releases for it.
    if (std::any_of(_keys.begin(), _keys.end(), [&](const HeldKey& k) { return k.name == name; })) {
      return;
    }
    InputEvent event = Event(Kind::Key, "down");
    event.key = name;
    events.push_back(std::move(event));
    _keys.push_back({name, 1 + Below(20)});
  } else if (chance < 0.023) {
    InputEvent event = Event(Kind::Text);
    event.key = kWords[Below(kWords.size())];
    events.push_back(std::move(event));
  }
}

// Rare, and short: a pause or a loss of focus every minute or so, for up to a second.
void RandomInput::Lifecycle(std::vector<InputEvent>& events) {
  if (_pausedFrames > 0) {
    --_pausedFrames;
    if (_pausedFrames == 0) events.push_back(Event(Kind::Resume));
  }
  if (_blurredFrames > 0) {
    --_blurredFrames;
    if (_blurredFrames == 0) events.push_back(Event(Kind::Focus));
  }
  // While paused, a draw below 0.0003 falls through to the second test and may start a blur, so
  // both can run at once. At 60 frames a second, 0.0003 comes about every 56 seconds.
  const double chance = Chance();
  if (chance < 0.0003 && _pausedFrames == 0) {
    events.push_back(Event(Kind::Pause));
    _pausedFrames = 1 + Below(60);
  } else if (chance < 0.0006 && _blurredFrames == 0) {
    events.push_back(Event(Kind::Blur));
    _blurredFrames = 1 + Below(60);
  }
}

}  // namespace app

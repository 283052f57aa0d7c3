#include "platform/engine/input/input.h"

#include <algorithm>

#include <SDL.h>

#include "platform/base/system/global.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

constexpr int kButtons = 3;

struct PointerState {
  enum class Kind { MouseMove, MouseDown, MouseUp, Scroll, TouchDown, TouchMove, TouchUp, Cancel };
  struct Report {
    Kind kind;
    int id;
    Vector2 position;
  };

  PointerState() {
    OnPhase(Phase::Input).Add([] { Global<PointerState>().Latch(); });
  }

  // Takes in reports in order until one would change a button or finger a second time; that one
  // and those behind it wait for the next frame.
  void Latch() {
    for (bool& flag : down) flag = false;
    for (bool& flag : up) flag = false;
    scroll = {};
    std::erase_if(touches, [](const Touch& touch) {
      return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches) {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = {};
    }
    bool buttonChanged[kButtons] = {};
    changedFingers.clear();
    size_t taken = 0;
    for (; taken < pending.size(); ++taken) {
      if (!Take(pending[taken], buttonChanged)) break;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(taken));
  }

  bool Take(const Report& report, bool* buttonChanged) {
    const auto fingerChanged = [&] {
      return std::find(changedFingers.begin(), changedFingers.end(), report.id) !=
             changedFingers.end();
    };
    switch (report.kind) {
      case Kind::MouseMove:
        // A press is seen where it happened, not where the mouse went after it.
        if (std::any_of(buttonChanged, buttonChanged + kButtons, [](bool b) { return b; })) {
          return false;
        }
        mouse = report.position;
        return true;
      case Kind::MouseDown:
      case Kind::MouseUp: {
        const bool press = report.kind == Kind::MouseDown;
        if (buttonChanged[report.id]) return false;
        if (held[report.id] == press) return true;
        held[report.id] = press;
        (press ? down : up)[report.id] = true;
        buttonChanged[report.id] = true;
        return true;
      }
      case Kind::Scroll:
        scroll = scroll + report.position;
        return true;
      default:
        break;
    }
    if (fingerChanged()) return false;
    Touch* touch = Find(report.id);
    if (report.kind == Kind::TouchDown && !touch) {
      touches.push_back({report.id, report.position, {}, TouchPhase::Began});
      changedFingers.push_back(report.id);
      return true;
    }
    if (!touch) return true;
    if (report.kind != Kind::Cancel && report.position != touch->position) {
      touch->deltaPosition = touch->deltaPosition + (report.position - touch->position);
      touch->position = report.position;
      touch->phase = TouchPhase::Moved;
    }
    if (report.kind == Kind::TouchUp || report.kind == Kind::Cancel) {
      touch->phase = report.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      changedFingers.push_back(report.id);
    }
    return true;
  }

  Touch* Find(int finger) {
    for (Touch& touch : touches) {
      if (touch.fingerId == finger) return &touch;
    }
    return nullptr;
  }

  std::vector<Report> pending;
  std::vector<Touch> touches;
  std::vector<int> changedFingers;
  Vector2 mouse, scroll;
  bool held[kButtons] = {}, down[kButtons] = {}, up[kButtons] = {};
};

PointerState& State() { return Global<PointerState>(); }

// Typed text, taken in whole at the start of the next frame.
struct TypedText {
  TypedText() {
    OnPhase(Phase::Input).Add([] {
      auto& self = Global<TypedText>();
      self.frame = std::exchange(self.pending, {});
    });
  }
  std::string pending, frame;
  bool active = false;
};

TypedText& Typed() { return Global<TypedText>(); }

void Report(PointerState::Kind kind, int id, Vector2 position) {
  State().pending.push_back({kind, id, position});
}

int Button(int button) {
  if (button < 0 || button >= kButtons) {
    throw ArgumentError("a mouse button is 0, 1 or 2, not " + std::to_string(button));
  }
  return button;
}

}  // namespace

void Input::MoveMouse(Vector2 position) { Report(PointerState::Kind::MouseMove, 0, position); }
void Input::PressMouse(int button) { Report(PointerState::Kind::MouseDown, Button(button), {}); }
void Input::ReleaseMouse(int button) { Report(PointerState::Kind::MouseUp, Button(button), {}); }
void Input::ScrollMouse(Vector2 delta) { Report(PointerState::Kind::Scroll, 0, delta); }

void Input::TouchDown(int finger, Vector2 position) {
  Report(PointerState::Kind::TouchDown, finger, position);
}
void Input::TouchMove(int finger, Vector2 position) {
  Report(PointerState::Kind::TouchMove, finger, position);
}
void Input::TouchUp(int finger, Vector2 position) {
  Report(PointerState::Kind::TouchUp, finger, position);
}
void Input::TouchCancel(int finger) { Report(PointerState::Kind::Cancel, finger, {}); }

// A desktop run stands in for the phone with its mouse.
bool Input::MousePresent() { return true; }
Vector2 Input::MousePosition() { return State().mouse; }
Vector2 Input::MouseScrollDelta() { return State().scroll; }
bool Input::GetMouseButton(int button) { return State().held[Button(button)]; }
bool Input::GetMouseButtonDown(int button) { return State().down[Button(button)]; }
bool Input::GetMouseButtonUp(int button) { return State().up[Button(button)]; }

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
const std::vector<Touch>& Input::Touches() { return State().touches; }

Touch Input::GetTouch(int index) {
  const auto& touches = State().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    throw ArgumentError("there is no touch " + std::to_string(index) + " of " +
                        std::to_string(touches.size()));
  }
  return touches[static_cast<size_t>(index)];
}

bool Input::GetKey(const std::string& key) { return Keyboard::IsHeld(key); }
bool Input::GetKeyDown(const std::string& key) { return Keyboard::WentDown(key); }
bool Input::GetKeyUp(const std::string& key) { return Keyboard::WentUp(key); }
bool Input::AnyKey() { return Keyboard::AnyHeld(); }
bool Input::AnyKeyDown() { return Keyboard::AnyDown(); }

void Input::TypeText(std::string_view utf8) { Typed().pending += utf8; }
const std::string& Input::InputString() { return Typed().frame; }
bool Input::TextInputActive() { return Typed().active; }

void Input::StartTextInput() {
  Typed().active = true;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
  Typed().active = false;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

}  // namespace engine

#include "kq/ulib/launcher/com_launcher.h"

#include "kq/core/util.h"
#include "kq/time/mtime.h"
#include "kq/ulib/core/gid.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/display/root.h"
#include "platform/base/system/settings.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/key_codes.h"
#include "platform/engine/input/keyboard.h"

namespace kq::ulib {

ComLauncher::ComLauncher() : EncryptKey(base::Settings<UlibSettings>().encryptKey) {}

void ComLauncher::OnWake() {
  Owner().KeepAcrossScenes();
  // The game's own class brings the game's modules along with kq's and the library's.
  std::vector<const ModuleClass*> classes;
  const auto& self = *this;
  if (const ModuleClass* type = FindModuleClass(typeid(self))) classes.push_back(type);
  UtilEngine::Init(classes);
  const auto root = std::make_shared<Root>(&Owner(), MainCameraDepth);
  Util::AddInstance(root);
}

void ComLauncher::OnStart() {
  if (SyncUTC) Util::SyncUTCTime();
  Util::Notify(GID::nb_launch);
}

void ComLauncher::OnUpdate() {
  try {
    FrameWork();
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the next frame starts over
  }
}

void ComLauncher::OnFocus(bool focused) { Util::Notify(focused ? GID::nb_resume : GID::nb_pause); }

void ComLauncher::FrameWork() {
  if (!Tick()) return;
  KeysDown();
  KeysUp();
  Pointers();
  RunQueued();
}

bool ComLauncher::Tick() {
  const double now = Util::TimeRunning();
  if (!_timestamp) {
    _timestamp = now;
    return true;
  }
  const double elapsed = now - *_timestamp;
  UtilEngine::SetFrameMS(static_cast<int32_t>(elapsed));
  // Short frames add up into the next tick.
  if (Frame != 0 && elapsed < 1000.0 / Frame) return false;
  _timestamp = now;
  if (elapsed <= MaxInterval) Util::Notify(GID::nb_timer, elapsed);
  return true;
}

void ComLauncher::KeysDown() {
  if (!engine::Keyboard::AnyDown()) return;
  for (const engine::KeyCode& key : engine::KeyCodes::All()) {
    if (!engine::Keyboard::WentDown(key.name)) continue;
    keyCodes.push_back(key.code);
    Util::Notify(GID::nb_key_down, key.code);
  }
}

void ComLauncher::KeysUp() {
  for (size_t i = keyCodes.size(); i-- > 0;) {
    if (i >= keyCodes.size()) continue;  // a handler let go of keys meanwhile
    const int32_t code = keyCodes[i];
    if (!engine::Keyboard::WentUp(engine::KeyCodes::NameOf(code))) continue;
    keyCodes.erase(keyCodes.begin() + static_cast<long>(i));
    Util::Notify(GID::nb_key_up, code);
  }
}

void ComLauncher::Pointers() {
  using engine::Input;
  if (Input::TouchCount() > 0) {
    Touches();
  } else if (Input::MousePresent()) {
    for (int button = 0; button < 3; ++button) MouseButton(button);
  }
}

void ComLauncher::Touches() {
  using engine::TouchPhase;
  // A handler may change what the input holds: ask for the count afresh each time.
  for (int i = 0; i < engine::Input::TouchCount(); ++i) {
    const engine::Touch touch = engine::Input::GetTouch(i);
    const int32_t id = touch.fingerId;
    const base::Vector2 position = touch.position;
    switch (touch.phase) {
      case TouchPhase::Began:
        buttonPositionMap[id] = position;
        buttonMovedMap[id] = false;
        Util::Notify(GID::nb_button_down, id, position);
        break;
      case TouchPhase::Moved: {
        // Any moved phase counts as moving, whether or not the position changed.
        buttonMovedMap[id] = true;
        const auto stored = buttonPositionMap.find(id);
        if (stored == buttonPositionMap.end()) break;
        const base::Vector2 step{position.x - stored->second.x, position.y - stored->second.y};
        if (step.SquaredLength() < 9.99999944e-11f) break;
        stored->second = position;
        Util::Notify(GID::nb_button_move, id, position);
        break;
      }
      case TouchPhase::Stationary:
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        Util::Notify(GID::nb_button_up, id, position);
        const auto moved = buttonMovedMap.find(id);
        if (moved != buttonMovedMap.end() && !moved->second) {
          Util::Notify(GID::nb_button_click, id, position);
        }
        break;
      }
    }
  }
}

void ComLauncher::MouseButton(int button) {
  using engine::Input;
  const base::Vector2 mouse = Input::MousePosition();
  if (Input::GetMouseButtonDown(button)) {
    buttonPositionMap[button] = mouse;
    buttonMovedMap[button] = false;
    Util::Notify(GID::nb_button_down, button, buttonPositionMap[button]);
  } else if (Input::GetMouseButtonUp(button)) {
    Util::Notify(GID::nb_button_up, button, mouse);
    const auto moved = buttonMovedMap.find(button);
    if (moved != buttonMovedMap.end() && !moved->second) {
      Util::Notify(GID::nb_button_click, button, mouse);
    }
  } else if (Input::GetMouseButton(button)) {
    const auto stored = buttonPositionMap.find(button);
    // For the mouse only a change of position is a move.
    if (stored == buttonPositionMap.end() || stored->second == mouse) return;
    stored->second = mouse;
    buttonMovedMap[button] = true;
    Util::Notify(GID::nb_button_move, button, mouse);
  }
}

// An action queued meanwhile runs in this frame too. A failing one has been taken out already;
// those behind it wait for the next frame.
void ComLauncher::RunQueued() {
  while (auto action = UtilEngine::TakeQueued()) {
    if (*action) (*action)();
  }
}

}  // namespace kq::ulib

/*
 * Runs one text-editing session at a time and feeds it each frame's typed text and keys until a
 * key, lost focus or a newer session ends it; the shared weak pointer tells which session is
 * current without keeping it alive.
 */
#include "platform/engine/input/screen_keyboard.h"

#include "platform/base/system/global.h"
#include "platform/engine/device/application.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keyboard.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

// The one open keyboard, which each frame's input phase feeds.
struct OpenKeyboard {
  OpenKeyboard() {
    // The frame's typed text and keys are taken in first.
    (void)Input::InputString();
    (void)Keyboard::IsHeld("");
    OnPhase(Phase::Input).Add([] {
      auto& self = Global<OpenKeyboard>();
      if (const auto keyboard = self.current.lock()) keyboard->TakeInput();
    });
  }
  std::weak_ptr<ScreenKeyboard> current;
};

// Drops the last UTF-8 character.
void DropLastCharacter(std::string& text) {
  // For a text ending in the bytes C3 A9, A9 is a continuation byte (10xxxxxx), so the loop goes
  // on and stops after removing C3.
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) break;
  }
}

}  // namespace

bool ScreenKeyboard::IsSupported() { return Global<Window>().IsOpen(); }

std::shared_ptr<ScreenKeyboard> ScreenKeyboard::Open(const std::string& text,
                                                     const Options& options) {
  auto& open = Global<OpenKeyboard>();
  // Ended while it is still current, so that its StopTextInput comes before the StartTextInput for
  // the new one.
  if (const auto previous = open.current.lock()) previous->End(Status::LostFocus);
  auto keyboard = std::make_shared<ScreenKeyboard>();
  keyboard->_text = text;
  keyboard->_options = options;
  open.current = keyboard;
  Input::StartTextInput();
  return keyboard;
}

void ScreenKeyboard::TakeInput() {
  if (_status != Status::Visible) return;
  if (!Application::IsFocused()) return End(Status::LostFocus);
  _text += Input::InputString();
  // Comes after the typed text is appended, so a backspace in the same frame removes from that
  // text.
  if (Keyboard::WentDown("backspace")) DropLastCharacter(_text);
  if (Keyboard::WentDown("escape")) return End(Status::Canceled);
  if (Keyboard::WentDown("return") || Keyboard::WentDown("keypad enter")) End(Status::Done);
}

void ScreenKeyboard::End(Status status) {
  // The first ending stands: a later Hide does not turn Done into LostFocus.
  if (_status != Status::Visible) return;
  _status = status;
  auto& open = Global<OpenKeyboard>();
  if (open.current.lock().get() == this) {
    open.current.reset();
    Input::StopTextInput();
  }
}

}  // namespace engine

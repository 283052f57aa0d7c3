// The device's on-screen keyboard, which edits a text of its own until it is finished. On the
// desktop it is the window's text input: typed text is appended, backspace removes the last
// character, Enter finishes it (Done), Escape cancels it (Canceled) and losing the window's focus
// ends it (LostFocus). It follows the frames' input, so what the host reports between two frames
// counts in the next. One keyboard is open at a time: opening another ends the first as LostFocus.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/base/types/object.h"
#include "platform/engine/engine.h"

namespace engine {

class ScreenKeyboard : public Object {
 public:
  enum class Status { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };

  struct Options {
    // A phone's layout of keys, by the numbers of InputField::KeyboardType; the desktop has one.
    int type = 0;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
  };

  // Only where there is a window to type into.
  static bool IsSupported();
  static std::shared_ptr<ScreenKeyboard> Open(const std::string& text, const Options& options);

  Status GetStatus() const { return _status; }
  bool IsVisible() const { return _status == Status::Visible; }
  const std::string& GetText() const { return _text; }
  void SetText(const std::string& text) { _text = text; }
  const Options& GetOptions() const { return _options; }
  // Takes it off the screen without an answer: it ends as LostFocus.
  void Hide() { End(Status::LostFocus); }

  // Once a frame, from the frame's input.
  void TakeInput();

 private:
  void End(Status status);

  std::string _text;
  Options _options;
  Status _status = Status::Visible;
};

}  // namespace engine

/*
 * Reads timed input events from a text file and plays them into the engine. Read cuts the file
 * into lines and words, and ParseEvent turns each line into one checked InputEvent, so a mistake
 * surfaces with its line number while the file is read. ApplyDue walks the list from _next and
 * hands each due event to ApplyEvent, which also takes events made elsewhere, such as by the
 * random generator. The list must stay sorted by time, which Read enforces.
 */
#include "app/input_script.h"

#include <charconv>
#include <set>
#include <sstream>
#include <utility>

#include "app/service_events.h"
#include "platform/base/system/files.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/errors.h"
#include "platform/engine/device/application.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keyboard.h"

namespace app {
namespace {

using Kind = InputEvent::Kind;

// Locale-free, so that "0.5" means the same everywhere.
template <class T>
bool ReadNumber(const std::string& word, T& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up: "12px" stops at "p" and fails, and so does "1.5" for an int. A
  // number too large for T gives an error instead of wrapping.
  return error == std::errc() && end == word.data() + word.size();
}

InputEvent ParseEvent(const std::vector<std::string>& words) {
  InputEvent event;
  if (!ReadNumber(words[0], event.seconds) || event.seconds < 0) {
    throw base::Error("expected a time in seconds, not \"" + words[0] + "\"");
  }
  const std::string& name = words.size() > 1 ? words[1] : "";
  // With a time alone on the line this wraps round to a huge value, but no branch reads it: name
  // is empty, so the line ends as an unknown event.
  const size_t arguments = words.size() - 2;
  const auto expect = [&](size_t least, size_t most) {
    if (arguments < least || arguments > most) throw base::Error("wrong arguments for " + name);
  };
  static const std::pair<const char*, Kind> kPlain[] = {{"pause", Kind::Pause},
                                                        {"resume", Kind::Resume},
                                                        {"focus", Kind::Focus},
                                                        {"blur", Kind::Blur}};
  for (const auto& [word, kind] : kPlain) {
    if (name == word) {
      expect(0, 0);
      event.kind = kind;
      return event;
    }
  }
  if (name == "quit") {
    expect(0, 1);
    event.kind = Kind::Quit;
    if (arguments == 1 && !ReadNumber(words[2], event.code)) {
      throw base::Error("expected a whole exit code, not \"" + words[2] + "\"");
    }
  } else if (name == "pointer") {
    expect(3, 4);
    event.kind = Kind::Pointer;
    event.action = words[2];
    if (event.action != "down" && event.action != "move" && event.action != "up") {
      throw base::Error("a pointer goes down, moves or goes up, not \"" + event.action + "\"");
    }
    if (!ReadNumber(words[3], event.x) || !ReadNumber(words[4], event.y)) {
      throw base::Error("expected the pointer's x and y in pixels");
    }
    // The button is optional and goes with down and up: "1 pointer down 5 6 2" has 4 arguments and
    // button 2, while the same line with move is refused.
    if (arguments == 4 && (!ReadNumber(words[5], event.button) || event.button < 0 ||
                           event.button > 2 || event.action == "move")) {
      throw base::Error("a pointer goes down or up with its button 0, 1 or 2, not \"" + words[5] +
                        "\"");
    }
  } else if (name == "touch") {
    expect(4, 4);
    event.kind = Kind::Touch;
    event.action = words[2];
    if (event.action != "down" && event.action != "move" && event.action != "up" &&
        event.action != "cancel") {
      throw base::Error("a touch goes down, moves, goes up or is cancelled, not \"" + event.action +
                        "\"");
    }
    // For touches the button field holds the finger's number; Touch and ApplyDue read it as such.
    if (!ReadNumber(words[3], event.button) || event.button < 0) {
      throw base::Error("expected the touch's finger, a whole number from 0, not \"" + words[3] +
                        "\"");
    }
    if (!ReadNumber(words[4], event.x) || !ReadNumber(words[5], event.y)) {
      throw base::Error("expected the touch's x and y in pixels");
    }
  } else if (name == "scroll") {
    expect(2, 2);
    event.kind = Kind::Scroll;
    if (!ReadNumber(words[2], event.x) || !ReadNumber(words[3], event.y)) {
      throw base::Error("expected the lines that a scroll turns across and up");
    }
  } else if (name == "key") {
    expect(2, 2);
    event.kind = Kind::Key;
    event.action = words[2];
    event.key = words[3];
    if (event.action != "down" && event.action != "up") {
      throw base::Error("a key goes down or up, not \"" + event.action + "\"");
    }
  } else if (name == "text") {
    // What the keyboard types, its words apart by one space.
    expect(1, words.size());
    event.kind = Kind::Text;
    // The words from index 2 on are joined: "3 text hi   there" types "hi there", as the splitting
    // dropped the extra spaces.
    for (size_t i = 2; i < words.size(); ++i) event.key += (i > 2 ? " " : "") + words[i];
  } else if (name == "service") {
    // Each event checks its own arguments: a push message takes any number of pairs.
    expect(1, words.size());
    event.kind = Kind::Service;
    event.action = words[2];
    event.arguments.assign(words.begin() + 3, words.end());
    // Checked while reading, so that a bad service line stops the run at its start, not when its
    // time comes.
    ServiceEvents::Check(event.action, event.arguments);
  } else {
    throw base::Error("unknown event \"" + name + "\"");
  }
  return event;
}

void Pointer(const InputEvent& event) {
  using engine::Input;
  // Moved first, so that a press or release happens at the event's own point.
  Input::MoveMouse({event.x, event.y});
  if (event.action == "down") Input::PressMouse(event.button);
  if (event.action == "up") Input::ReleaseMouse(event.button);
}

void Touch(const InputEvent& event) {
  using engine::Input;
  const engine::Vector2 point{event.x, event.y};
  if (event.action == "down") Input::TouchDown(event.button, point);
  if (event.action == "move") Input::TouchMove(event.button, point);
  if (event.action == "up") Input::TouchUp(event.button, point);
  if (event.action == "cancel") Input::TouchCancel(event.button);
}

}  // namespace

InputScript InputScript::Read(const std::string& path) {
  InputScript script;
  std::istringstream lines(base::files::Read(path));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Everything from # on is dropped, also in a text event, so a script cannot type that
    // character.
    if (const size_t comment = line.find('#'); comment != std::string::npos) line.resize(comment);
    std::istringstream split(line);
    std::vector<std::string> words;
    for (std::string word; split >> word;) words.push_back(word);
    if (words.empty()) continue;
    try {
      InputEvent event = ParseEvent(words);
      // Equal times are allowed and keep the file's order. ApplyDue stops at the first event not
      // yet due, so an earlier time behind a later one would be held back.
      if (!script._events.empty() && event.seconds < script._events.back().seconds) {
        throw base::Error("the time goes backwards");
      }
      script._events.push_back(std::move(event));
    } catch (const base::Error& error) {
      throw base::Error(path + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  return script;
}

void ApplyEvent(const InputEvent& event) {
  using engine::Application;
  switch (event.kind) {
    case Kind::Pause:
      Application::SetPaused(true);
      break;
    case Kind::Resume:
      Application::SetPaused(false);
      break;
    case Kind::Focus:
      Application::SetFocused(true);
      break;
    case Kind::Blur:
      Application::SetFocused(false);
      break;
    case Kind::Quit:
      Application::Quit(event.code);
      break;
    case Kind::Service:
      ServiceEvents::Raise(event.action, event.arguments);
      break;
    case Kind::Pointer:
      Pointer(event);
      break;
    case Kind::Touch:
      Touch(event);
      break;
    case Kind::Scroll:
      engine::Input::ScrollMouse({event.x, event.y});
      break;
    case Kind::Text:
      engine::Input::TypeText(event.key);
      break;
    case Kind::Key:
      if (event.action == "down") {
        // Lower-cased on press and release alike, so "Escape" down and "escape" up mean the same
        // key.
        engine::Keyboard::Press(base::ToLower(event.key));
      } else {
        engine::Keyboard::Release(base::ToLower(event.key));
      }
      break;
  }
}

void InputScript::ApplyDue(double seconds) {
  bool mouseChanged = false;
  std::set<int> fingersChanged;
  // In a fast run an event at 0.02 s waits while seconds is 0 and 0.0167, and is applied before
  // the third frame, at 0.0333.
  for (; _next < _events.size() && _events[_next].seconds <= seconds; ++_next) {
    const InputEvent& event = _events[_next];
    if (event.kind == Kind::Pointer) {
      // One mouse event a frame at most, so a down and an up with the same time fall on two
      // frames. Returning skips ++_next: this event comes first at the next call, and those after
      // it wait too, which keeps the order.
      if (std::exchange(mouseChanged, true)) return;
    } else if (event.kind == Kind::Touch) {
      // The same limit for each finger apart: fingers 0 and 1 can both go down in one frame, but a
      // second event of finger 0 ends this frame's scripted input.
      if (!fingersChanged.insert(event.button).second) return;
    }
    ApplyEvent(event);
  }
}

}  // namespace app

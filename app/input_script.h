// The events of a `--input` file, each at its time on the game clock, that stand in for what a
// person and the device would do: pause and resume, focus and blur, quit, pointer and key events,
// and the outside services' events (service_events.h).
//
//   # seconds  event
//   0.5  pause
//   1.0  resume
//   2    pointer down 540 960
//   2.5  service support.unread 3
//   3    quit 4
#pragma once

#include <string>
#include <vector>

namespace app {

struct InputEvent {
  enum class Kind { Pause, Resume, Focus, Blur, Quit, Pointer, Key, Service };

  double seconds = 0;
  Kind kind = Kind::Pause;
  std::string action;                  // down, move or up; a service event's name
  std::vector<std::string> arguments;  // of a service event
  float x = 0, y = 0;
  std::string key;
  int code = 0;  // of a quit
};

class InputScript {
 public:
  // Throws base::Error naming the file, the line and the fault. Events keep their order in the
  // file; their times must not go backwards.
  static InputScript Read(const std::string& path);

  // Applies the events that are due at `seconds`, in order: lifecycle events through
  // engine::Application, keys through engine::Keyboard. A pointer press reaches the activity
  // events; other pointer events are ignored until the pointer reaches the interface.
  void ApplyDue(double seconds);
  bool IsFinished() const { return _next == _events.size(); }

  const std::vector<InputEvent>& Events() const { return _events; }

 private:
  std::vector<InputEvent> _events;
  size_t _next = 0;
};

}  // namespace app

// The events of a `--input` file, each at its time on the game clock, that stand in for what a
// person and the device would do: pause and resume, focus and blur, quit, the mouse, touches,
// keys, and the outside services' events (service_events.h). Points are screen pixels from the
// bottom-left corner, y up. A pointer is the mouse, its button 0 (left) unless one is given;
// a touch names its finger.
//
//   # seconds  event
//   0.5  pause
//   1.0  resume
//   2    pointer down 540 960
//   2.1  pointer up 540 960
//   2.2  pointer move 100 200
//   2.3  pointer down 100 200 1
//   2.4  scroll 0 -1
//   2.5  touch down 0 300 400
//   2.6  touch move 0 300 600
//   2.7  touch up 0 300 600
//   2.8  key down return
//   2.85 text Hello there
//   2.9  service support.unread 3
//   3    quit 4
#pragma once

#include <string>
#include <vector>

namespace app {

struct InputEvent {
  enum class Kind { Pause, Resume, Focus, Blur, Quit, Pointer, Touch, Scroll, Key, Text, Service };

  double seconds = 0;
  Kind kind = Kind::Pause;
  std::string action;                  // down, move, up or cancel; a service event's name
  std::vector<std::string> arguments;  // of a service event
  float x = 0, y = 0;                  // of a scroll, the lines it turns
  int button = 0;                      // of a pointer; of a touch, the finger
  std::string key;                     // of a text event, what is typed
  int code = 0;                        // of a quit
};

// Lifecycle events through engine::Application, keys through engine::Keyboard, the mouse and
// touches through engine::Input, and service events through ServiceEvents.
void ApplyEvent(const InputEvent& event);

class InputScript {
 public:
  // Throws base::Error naming the file, the line and the fault. Events keep their order in the
  // file; their times must not go backwards.
  static InputScript Read(const std::string& path);

  // Applies the events that are due at `seconds`, in order.
  // The mouse and each finger change at most once a frame, as a device reports them: an event
  // for one already changed in this call waits, with all after it, for the next call.
  void ApplyDue(double seconds);
  bool IsFinished() const { return _next == _events.size(); }

  const std::vector<InputEvent>& Events() const { return _events; }

 private:
  std::vector<InputEvent> _events;
  size_t _next = 0;
};

}  // namespace app

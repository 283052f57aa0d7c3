// Messages that the Java side sends to a scene object by its name: a method name and at most one
// text, delivered on the main thread in the order they were sent. The object's side listens under
// its name; a message for a name that nobody listens to when it arrives is dropped, as the engine
// drops a message to an object that does not exist.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace android {

class NativeMessages {
 public:
  using Handler =
      std::function<void(const std::string& method, const std::optional<std::string>& text)>;

  // Replaces the listener of that name; an empty handler stops listening. Main thread.
  static void Listen(const std::string& object, Handler handler);
  // Any thread.
  static void Send(std::string object, std::string method, std::optional<std::string> text = {});
};

}  // namespace android

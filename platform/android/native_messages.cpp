#include "platform/android/native_messages.h"

#include <map>
#include <mutex>

#include "platform/base/system/global.h"
#include "platform/base/tasks/threads.h"

namespace android {
namespace {

struct Listeners {
  std::mutex lock;
  std::map<std::string, NativeMessages::Handler, std::less<>> handlers;
};

}  // namespace

void NativeMessages::Listen(const std::string& object, Handler handler) {
  auto& listeners = base::Global<Listeners>();
  std::lock_guard lock(listeners.lock);
  if (handler) {
    listeners.handlers[object] = std::move(handler);
  } else {
    listeners.handlers.erase(object);
  }
}

void NativeMessages::Send(std::string object, std::string method, std::optional<std::string> text) {
  base::PostToMain(
      [object = std::move(object), method = std::move(method), text = std::move(text)] {
        Handler handler;
        {
          auto& listeners = base::Global<Listeners>();
          std::lock_guard lock(listeners.lock);
          const auto found = listeners.handlers.find(object);
          if (found == listeners.handlers.end()) return;
          handler = found->second;  // a copy, so that the handler may stop listening
        }
        handler(method, text);
      });
}

}  // namespace android

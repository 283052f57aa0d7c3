// The object that the native side sends its messages to, by name: "NativeReceiver", kept across
// scene loads.
#pragma once

#include <string>

#include "platform/engine/scene/behaviour.h"

namespace Game {

class NativeReceiver : public engine::Behaviour {
 public:
  static inline base::Ref<NativeReceiver> Instance;

  // Creates the object once.
  static void Initialize();

  void OnSignInAppleResult(const std::string& result);
  // Shares need no answer here.
  void OnMessengerShareResult(const std::string&) {}
};

}  // namespace Game

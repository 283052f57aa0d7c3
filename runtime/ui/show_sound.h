// Asks the scripts to play a view's show sound when its object wakes: it calls the Lua global
// "OnPlaySound" with the sound's name, which the scripts map to a clip. The view options add it
// while their sound switch is on.
#pragma once

#include <string>

#include "platform/engine/scene/behaviour.h"

namespace Framework {

class ShowSound : public engine::Behaviour {
 public:
  static constexpr const char* DefaultSound = "show_common";

  std::string soundName = DefaultSound;
  bool useCustom = false;
  std::string customSoundID;

  // `customSoundID` when `useCustom` is set, else `soundName`.
  std::string SoundToPlay() const { return useCustom ? customSoundID : soundName; }

  // Calls "OnPlaySound" with the name, safely; nothing before the Lua host exists or while the
  // scripts have no such global. The click sound calls it too.
  static void CallOnPlaySound(const std::string& sound);

 protected:
  void OnWake() override;
};

}  // namespace Framework

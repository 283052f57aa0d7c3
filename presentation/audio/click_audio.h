// Asks the scripts for a click sound when a pointer goes down on its object: it calls the Lua
// global "OnPlaySound" with the sound's name, unless the object's button cannot be pressed now.
#pragma once

#include <string>

#include "platform/engine/input/event_handlers.h"
#include "platform/engine/ui/button.h"

namespace Framework {

class ClickAudio : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  static constexpr const char* DefaultSound = "btn_common";

  std::string soundName = DefaultSound;
  bool useCustom = false;
  std::string customSoundID;

  void OnPointerDown(engine::PointerEventData& data) override;

 protected:
  void OnWake() override;

 private:
  base::Ref<engine::Button> _button;  // on the same object, found when it wakes
};

}  // namespace Framework

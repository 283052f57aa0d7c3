#include "presentation/audio/click_audio.h"

#include "runtime/ui/show_sound.h"

namespace Framework {

void ClickAudio::OnWake() { _button = Owner().GetComponent<engine::Button>(); }

void ClickAudio::OnPointerDown(engine::PointerEventData&) {
  // A button found at wake-up and destroyed since no longer holds the sound back.
  if (_button && !(_button->IsInteractable() && _button->IsEnabled())) return;
  ShowSound::CallOnPlaySound(useCustom ? customSoundID : soundName);
}

}  // namespace Framework

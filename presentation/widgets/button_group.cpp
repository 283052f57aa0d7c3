/*
 * Looks up the button and the label's text effect on waking, then switches whichever parts are
 * present to grey and back.
 */
#include "presentation/widgets/button_group.h"

#include "platform/engine/scene/scene_object.h"
#include "runtime/host/debug.h"

namespace Framework {

void ButtonGroup::OnWake() {
  button = Owner().GetComponent<engine::Button>();
  if (_text) textEffect = _text->Owner().GetComponent<TextEffect>();
}

void ButtonGroup::SetGreyStatus(bool grey) {
  if (!button) {
    Debug::Log(base::Value("The ButtonGroup component is not awake."));
    return;
  }
  // Leaving grey passes null, the default material, and not one remembered from before.
  const auto material = grey ? s_greyMaterial : nullptr;
  button->SetInteractable(!grey);
  if (const auto graphic = button->GetTargetGraphic()) graphic->SetMaterial(material);
  if (textEffect) textEffect->SetGreyEffect(grey);
  if (_icon) _icon->SetMaterial(material);
}

}  // namespace Framework

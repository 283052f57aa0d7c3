// Switches a button, its label and its icon between their own looks and a grey one for when the
// button cannot be used: the grey material on the button's graphic and the icon, and the label's
// text effects in grey mode.
#pragma once

#include <memory>

#include "platform/engine/render/material.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "presentation/text/text_effect.h"

namespace Framework {

class ButtonGroup : public engine::Behaviour {
 public:
  // None until the scripts set one: grey then draws with the default material.
  static inline std::shared_ptr<engine::Material> s_greyMaterial;
  static void SetGreyMaterial(std::shared_ptr<engine::Material> material) {
    s_greyMaterial = std::move(material);
  }

  // Not interactable while grey.
  void SetGreyStatus(bool grey);

  base::Ref<engine::Text> _text;   // set in the scene
  base::Ref<engine::Image> _icon;  // set in the scene
  base::Ref<TextEffect> textEffect;
  base::Ref<engine::Button> button;

 protected:
  void OnWake() override;
};

}  // namespace Framework

// The base of the behaviours that change the mesh of the graphic on their object after the graphic
// built it (shadows, gradients, text effects). Switching one on or off builds the graphic again,
// with the effect or without it, and each needs a layout rectangle.
#pragma once

#include "platform/engine/ui/graphic.h"

namespace engine {

class MeshEffect : public Behaviour, public MeshModifier {
 public:
  // The graphic on the object builds again; call it after changing a setting from native code.
  void SetGraphicDirty();

  const Class* NeededTransform() const override;

 protected:
  void OnEnable() override { SetGraphicDirty(); }
  void OnDisable() override { SetGraphicDirty(); }
};

}  // namespace engine

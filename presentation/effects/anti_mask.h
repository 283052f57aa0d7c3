// Masks turned inside out. The engine's mask shows what lies below it only inside its shape and
// catches pointer input over its rectangle; here a mask lets input through its rectangle instead,
// and a graphic below it draws only outside its shape. Together they make a hole: a shape under
// which nothing of a covering image is drawn and through which touches reach what lies beneath.
#pragma once

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"

namespace Game {

// Catches pointer input only outside its rectangle; its shape clips as any mask's does.
class AntiMask : public engine::Mask {
 public:
  bool IsRaycastLocationValid(base::Vector2 sp,
                              const base::Ref<engine::Camera>& eventCamera) override;
  static void Describe(base::Registry& types);
};

class Hole : public AntiMask {
 public:
  static void Describe(base::Registry& types);
};

// Makes the graphic on its object draw only outside the masks above it.
class AntiMaskable : public engine::Behaviour, public engine::StencilModifier {
 public:
  engine::StencilUse ModifyStencil(engine::StencilUse stencil) override;
  static void Describe(base::Registry& types);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The graphic on its object once asked for, or null.
  engine::Graphic* Graphic();
  void StencilChanged();

  base::Ref<engine::Graphic> _graphic;
  bool _shouldRecalculateStencil = false;
};

// An image that draws only outside the masks above it.
class HoleImg : public engine::Image {
 public:
  engine::StencilUse StencilForRendering(engine::StencilUse inside) const override;
  static void Describe(base::Registry& types);
};

// Inside `inside`'s masks turned into outside them; the same when no mask is above.
engine::StencilUse OutsideMasks(engine::StencilUse inside);

}  // namespace Game

/*
 * Swaps "draw inside the masks" for "draw outside them" and reverses the mask's pointer test.
 * OutsideMasks does the swap both for AntiMaskable, which alters the graphic on its object, and
 * for HoleImg, which alters itself.
 */
#include "presentation/effects/anti_mask.h"

#include "platform/base/system/global.h"
#include "platform/engine/scene/scene_object.h"

namespace Game {

using engine::StencilUse;

StencilUse OutsideMasks(StencilUse inside) {
  // Only Test is turned round: Test at depth 2 becomes Outside at depth 2, and a second pass
  // leaves that as it is.
  if (inside.depth <= 0 || inside.op != StencilUse::Op::Test) return inside;
  return {StencilUse::Op::Outside, inside.depth, true};
}

bool AntiMask::IsRaycastLocationValid(base::Vector2 sp,
                                      const base::Ref<engine::Camera>& eventCamera) {
  if (!IsActiveAndEnabled()) return true;
  return !Mask::IsRaycastLocationValid(sp, eventCamera);
}

engine::Graphic* AntiMaskable::Graphic() {
  if (!_graphic) _graphic = Owner().GetComponent<engine::Graphic>();
  return _graphic.Get();
}

StencilUse AntiMaskable::ModifyStencil(StencilUse stencil) {
  return _shouldRecalculateStencil ? OutsideMasks(stencil) : stencil;
}

void AntiMaskable::StencilChanged() {
  if (engine::Graphic* graphic = Graphic()) graphic->SetMaterialDirty();
  // What is drawn below a mask on this object depends on its stencil too.
  if (Owner().GetComponent<engine::Mask>()) base::Global<engine::CanvasSystem>().MarkStructure();
}

void AntiMaskable::OnEnable() {
  // The flag goes first, because the redraw asked for next reads it through ModifyStencil.
  _shouldRecalculateStencil = true;
  StencilChanged();
}

void AntiMaskable::OnDisable() {
  _shouldRecalculateStencil = false;
  StencilChanged();
}

StencilUse HoleImg::StencilForRendering(StencilUse inside) const {
  return OutsideMasks(Image::StencilForRendering(inside));
}

}  // namespace Game

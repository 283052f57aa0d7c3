#include "platform/base/types/registry.h"
#include "presentation/effects/mirror_image.h"

namespace Game {

void MirrorImage::Describe(base::Registry& types) {
  using T = MirrorImage;
  types.Class<T, engine::Image>("Game.MirrorImage")
      .Stored("HMirror", &T::HMirror, &T::SetHMirror)
      .Stored("VMirror", &T::VMirror, &T::SetVMirror)
      .Stored("HPercent", &T::HPercent, &T::SetHPercent)
      .Stored("VPercent", &T::VPercent, &T::SetVPercent)
      .Stored("FillWithEdge", &T::FillWithEdge, &T::SetFillWithEdge)
      .Method("GetDrawingDimensions", &T::GetDrawingDimensions);
}

}  // namespace Game

namespace Framework {

void DescribeEffects(base::Registry& types) { Game::MirrorImage::Describe(types); }

}  // namespace Framework

/*
 * Copies the threshold to the image once, at start; later changes to the field do not reach it.
 */
#include "presentation/effects/img_alpha_filter.h"

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"

namespace Game {

void ImgAlphaFilter::OnStart() {
  if (const auto image = Owner().GetComponent<engine::Image>()) {
    image->alphaHitTestMinimumThreshold = alphaThreshold;
  }
}

}  // namespace Game

#include "platform/base/types/registry.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/scene_object.h"
#include "services/screenshot_processor.h"

namespace Game {

void DescribeScreenshotProcessor(base::Registry& types) {
  using T = ScreenshotProcessor;
  types.Class<T>("Game.ScreenshotProcessor")
      .Constructor()
      .Method("CaptureScreenshot", &T::CaptureScreenshot)
      .Method("ScaleTexture", &T::ScaleTexture)
      .Method("ComposeTexture", &T::ComposeTexture)
      .Method("ComposeAndScaleTexture", &T::ComposeAndScaleTexture)
      .Method("ComposeAndScaleTextureWithCoroutine", &T::ComposeAndScaleTextureWithCoroutine)
      .Method("DealScreenshotInThread", &T::DealScreenshotInThread);
}

}  // namespace Game

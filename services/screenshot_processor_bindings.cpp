/*
 * Registers the screenshot processor for the scripts under a fixed name, with a constructor and
 * its capture and composing methods.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/scene_object.h"
#include "services/screenshot_processor.h"

namespace Game {

// Each Names call belongs to the Method just before it and lists the parameters in the C++ order,
// so the two must change together. Screenshot() is not registered; scripts receive the captured
// texture through onComplete.
void DescribeScreenshotProcessor(base::Registry& types) {
  using T = ScreenshotProcessor;
  types.Class<T>("Game.ScreenshotProcessor")
      .Constructor()
      .Method("CaptureScreenshot", &T::CaptureScreenshot)
      .Names("screenRect, hideObjs, onComplete: fun(texture: Engine.Texture2D)")
      .Method("ScaleTexture", &T::ScaleTexture)
      .Names("targetSize")
      .Method("ComposeTexture", &T::ComposeTexture)
      .Names("coverTex, coverStartPos")
      .Method("ComposeAndScaleTexture", &T::ComposeAndScaleTexture)
      .Names("coverTex, coverStartPos, targetSize")
      .Method("ComposeAndScaleTextureWithCoroutine", &T::ComposeAndScaleTextureWithCoroutine)
      .Names("coverTex, coverStartPos, targetSize, onComplete: fun(texture: Engine.Texture2D)")
      .Method("DealScreenshotInThread", &T::DealScreenshotInThread)
      .Names("banner, bannerCorner, targetSize, onEnd: fun(texture: Engine.Texture2D)");
}

}  // namespace Game

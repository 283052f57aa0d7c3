// Takes a screenshot of a screen rectangle, with some objects moved out of view while it is
// taken, and makes pictures of it for sharing: scaled to a target size, with a banner laid over
// it, or both. The composition comes three ways: at once (bilinear), spread over frames at 50
// rows a frame, or on a worker of the runtime's pool (both nearest neighbour).
//
// Pixels are (column, row) from the bottom left. A cover pixel over a base pixel is
// cover * cover.a + base * (1 - cover.a), opaque. What falls outside the result is left out, and
// outside the cover the screenshot stays as it is.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/base/types/object.h"
#include "platform/base/types/ref.h"
#include "platform/base/types/value.h"
#include "platform/engine/scene/routine.h"

namespace engine {
class SceneObject;
class Texture2D;
}  // namespace engine

namespace Game {

class ScreenshotProcessor : public base::Object {
 public:
  // How far hidden objects are moved, down in world space, while the screen is read.
  static constexpr float kHideDistance = 10000;
  static constexpr int kRowsPerFrame = 50;

  // At the end of this frame, after drawing, reads the rectangle (screen pixels from the bottom
  // left; what lies off the screen is black) into the kept screenshot and calls onComplete with
  // it. The objects are back in place by then, also when the read fails; destroyed ones are
  // skipped.
  void CaptureScreenshot(base::Rect screenRect,
                         const std::optional<std::vector<base::Ref<engine::SceneObject>>>& hideObjs,
                         const base::Function& onComplete);

  // Each of these is null before the first capture.
  std::shared_ptr<engine::Texture2D> ScaleTexture(base::Vector2 targetSize) const;
  std::shared_ptr<engine::Texture2D> ComposeTexture(
      const std::shared_ptr<engine::Texture2D>& coverTex, base::Vector2 coverStartPos) const;
  // The cover's pixel (c - cx, r - cy) where c > cx and r > cy, so its first row and column
  // never show.
  std::shared_ptr<engine::Texture2D> ComposeAndScaleTexture(
      const std::shared_ptr<engine::Texture2D>& coverTex, base::Vector2 coverStartPos,
      base::Vector2 targetSize) const;

  // The deferred forms throw before the first capture. Both call back once, on the main thread.
  void ComposeAndScaleTextureWithCoroutine(const std::shared_ptr<engine::Texture2D>& coverTex,
                                           base::Vector2 coverStartPos, base::Vector2 targetSize,
                                           const base::Function& onComplete);
  void DealScreenshotInThread(const std::shared_ptr<engine::Texture2D>& banner,
                              base::Vector2 bannerCorner, base::Vector2 targetSize,
                              const base::Function& onEnd);

  const std::shared_ptr<engine::Texture2D>& Screenshot() const { return _tempTexture; }

 private:
  static engine::Routine Capture(std::shared_ptr<ScreenshotProcessor> self, base::Rect screenRect,
                                 std::vector<base::Ref<engine::SceneObject>> hidden,
                                 base::Function onComplete);
  static engine::Routine ComposeOverFrames(std::shared_ptr<engine::Texture2D> screenshot,
                                           std::shared_ptr<engine::Texture2D> cover, int cx, int cy,
                                           int width, int height, base::Function onComplete);
  const engine::Texture2D& RequireScreenshot() const;

  std::shared_ptr<engine::Texture2D> _tempTexture;
};

}  // namespace Game

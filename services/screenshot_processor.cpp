/*
 * Reads the screen into a kept texture and derives scaled and composed pictures from it. A capture
 * moves the hidden objects away, waits for the end of the frame, copies the rectangle and replaces
 * `_tempTexture`, which the other methods read and never alter. The direct methods build their
 * result through the engine's textures in one call. The two deferred ones share ComposeRows over
 * plain pixel copies, either 50 rows a frame or all at once on a worker. Results are handed over
 * only after Apply.
 */
#include "services/screenshot_processor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/render/texture.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/coroutine_proxy.h"
#include "runtime/host/thread_loom.h"
#include "runtime/lua/lua_function_helper.h"
#include "services/main_thread_callback.h"

namespace Game {
namespace {

using base::Color, base::Color32;
using engine::Texture2D;
using Framework::LuaFunctionHelper;

// Truncation goes toward zero: 10.9 becomes 10 and -0.5 becomes 0.
int Whole(float value) { return static_cast<int>(value); }  // truncated, as the scripts expect

// `cover` over `base`, opaque.
Color Over(Color cover, Color base) {
  // With a cover red of 1 at alpha 0.25 over a base red of 0.4, the result is 0.25 + 0.4 * 0.75 =
  // 0.55. The base's own alpha plays no part.
  return {cover.r * cover.a + base.r * (1 - cover.a), cover.g * cover.a + base.g * (1 - cover.a),
          cover.b * cover.a + base.b * (1 - cover.a), 1};
}

std::shared_ptr<Texture2D> NewTexture(int width, int height) {
  // Sizes arrive truncated, so a requested width of 0.8 is 0 by now and raises too.
  if (width <= 0 || height <= 0) {
    throw base::ArgumentError("a picture of " + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels has none");
  }
  auto texture = std::make_shared<Texture2D>(width, height);
  texture->name = "screenshot";
  return texture;
}

// The pixels of a picture, read once, so that a worker can use them without the engine.
struct Pixels {
  int width = 0, height = 0;
  std::vector<Color32> colors;

  explicit Pixels(const Texture2D& texture)
      : width(texture.Width()), height(texture.Height()), colors(texture.GetPixels32()) {}
  // Inside the picture, or nothing.
  const Color32* At(int x, int y) const {
    // The bounds are checked before the index is formed. Rows lie one after another: in a picture
    // 4 wide, (1, 2) is element 2 * 4 + 1 = 9.
    if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
    return &colors[size_t(y) * size_t(width) + size_t(x)];
  }
};

// Nearest-neighbour scaling of `source` to width x height, with the cover pixel (c - cx, r - cy)
// laid over wherever c > cx, r > cy, the cover has that pixel and it is not transparent. Rows from
// `first` up to, not including, `end`.
void ComposeRows(const Pixels& source, const Pixels& cover, int cx, int cy, int width, int height,
                 int first, int end, std::vector<Color32>& out) {
  // Only the rows in the range are written, so calls with successive ranges can fill one buffer.
  // `out` must already hold width * height pixels.
  for (int r = first; r < end; ++r) {
    // Since r < height, the quotient stays below source.height, and At cannot return null for the
    // base pixel below. Three source rows scaled to six are read as 0, 0, 1, 1, 2, 2. The product
    // is taken in 64 bits so that large sizes do not overflow.
    const int sourceRow = static_cast<int>(int64_t{r} * source.height / height);
    for (int c = 0; c < width; ++c) {
      const int sourceColumn = static_cast<int>(int64_t{c} * source.width / width);
      Color32 pixel = *source.At(sourceColumn, sourceRow);
      if (c > cx && r > cy) {
        const Color32* over = cover.At(c - cx, r - cy);
        if (over && over->a > 0) pixel = Color32::From(Over(over->ToColor(), pixel.ToColor()));
      }
      out[size_t(r) * size_t(width) + size_t(c)] = pixel;
    }
  }
}

// Moves the objects that still exist by `dy` in world space.
void Shift(const std::vector<base::Ref<engine::SceneObject>>& objects, float dy) {
  for (const auto& object : objects) {
    // A list may still name objects that have since been destroyed; those are passed over.
    if (!object) continue;
    engine::Transform& transform = object->GetTransform();
    const base::Vector3 at = transform.Position();
    // The move is relative to the present position, so a movement made between hiding and
    // restoring is kept. An object listed twice is moved twice each way, which balances.
    transform.SetPosition({at.x, at.y + dy, at.z});
  }
}

}  // namespace

void ScreenshotProcessor::CaptureScreenshot(
    base::Rect screenRect,
    const std::optional<std::vector<base::Ref<engine::SceneObject>>>& hideObjs,
    const base::Function& onComplete) {
  std::vector<base::Ref<engine::SceneObject>> hidden =
      hideObjs.value_or(std::vector<base::Ref<engine::SceneObject>>{});
  // Done before the routine starts, so the objects are already out of view when the current frame
  // is drawn.
  Shift(hidden, -kHideDistance);
  // The routine holds a shared pointer to this processor, which keeps it alive until the read has
  // ended.
  Framework::CoroutineProxy::Start(
      Capture(base::Shared(this), screenRect, std::move(hidden), onComplete));
}

engine::Routine ScreenshotProcessor::Capture(std::shared_ptr<ScreenshotProcessor> self,
                                             base::Rect screenRect,
                                             std::vector<base::Ref<engine::SceneObject>> hidden,
                                             base::Function onComplete) {
  // Back in place however the read ends, also when the routine is stopped.
  struct Restore {
    // A reference to the routine's own list, not a copy, so emptying that list leaves the
    // destructor nothing to move. The parameter outlives this local, so the reference is still
    // valid in the destructor.
    std::vector<base::Ref<engine::SceneObject>>& objects;
    ~Restore() { Shift(objects, kHideDistance); }
  } restore{hidden};
  co_await engine::EndOfFrame();
  const int x = Whole(screenRect.x), y = Whole(screenRect.y);
  auto texture = NewTexture(Whole(screenRect.width), Whole(screenRect.height));
  const Pixels screen(*engine::Screen::ReadPixels());
  // Starts as opaque black, and pixels off the screen are simply not written. With x = -2, columns
  // 0 and 1 stay black and column 2 takes screen column 0.
  std::vector<Color32> pixels(size_t(texture->Width()) * size_t(texture->Height()),
                              Color32{0, 0, 0, 255});
  for (int row = 0; row < texture->Height(); ++row) {
    for (int column = 0; column < texture->Width(); ++column) {
      // The screenshot keeps colour only.
      if (const Color32* at = screen.At(x + column, y + row)) {
        pixels[size_t(row) * size_t(texture->Width()) + size_t(column)] = {at->r, at->g, at->b,
                                                                           255};
      }
    }
  }
  texture->SetPixels32(std::move(pixels));
  texture->Apply();
  // Replaced only once the new picture is complete, so a failed read leaves the previous
  // screenshot in place.
  self->_tempTexture = texture;
  // Puts the objects back before the script is called and empties the list in the same step;
  // otherwise Restore would move them up a second time.
  Shift(std::exchange(hidden, {}), kHideDistance);
  LuaFunctionHelper::Call(onComplete, texture);
}

const Texture2D& ScreenshotProcessor::RequireScreenshot() const {
  if (!_tempTexture) throw base::Error("no screenshot has been taken yet");
  return *_tempTexture;
}

std::shared_ptr<Texture2D> ScreenshotProcessor::ScaleTexture(base::Vector2 targetSize) const {
  if (!_tempTexture) return nullptr;
  const int width = Whole(targetSize.x), height = Whole(targetSize.y);
  auto result = NewTexture(width, height);
  std::vector<Color32> pixels(size_t(width) * size_t(height));
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      // At the centre of each result pixel, so that equal sizes copy exactly.
      pixels[size_t(r) * size_t(width) + size_t(c)] = Color32::From(_tempTexture->GetPixelBilinear(
          (float(c) + 0.5f) / float(width), (float(r) + 0.5f) / float(height)));
    }
  }
  result->SetPixels32(std::move(pixels));
  result->Apply();
  return result;
}

std::shared_ptr<Texture2D> ScreenshotProcessor::ComposeTexture(
    const std::shared_ptr<Texture2D>& coverTex, base::Vector2 coverStartPos) const {
  if (!_tempTexture) return nullptr;
  const Texture2D& cover = base::Require(coverTex);
  auto result = NewTexture(_tempTexture->Width(), _tempTexture->Height());
  // Starting from a full copy keeps the screenshot wherever the cover does not reach.
  result->SetPixels32(_tempTexture->GetPixels32());
  const int cx = Whole(coverStartPos.x), cy = Whole(coverStartPos.y);
  for (int j = 0; j < cover.Height(); ++j) {
    for (int i = 0; i < cover.Width(); ++i) {
      const int x = cx + i, y = cy + j;
      // The cover may hang over any edge: with cx = -3, its columns 0 to 2 are skipped and column
      // 3 lands on x = 0.
      if (x < 0 || y < 0 || x >= result->Width() || y >= result->Height()) continue;
      // The base is read from the screenshot, not from the result being written.
      result->SetPixel(x, y, Over(cover.GetPixel(i, j), _tempTexture->GetPixel(x, y)));
    }
  }
  result->Apply();
  return result;
}

std::shared_ptr<Texture2D> ScreenshotProcessor::ComposeAndScaleTexture(
    const std::shared_ptr<Texture2D>& coverTex, base::Vector2 coverStartPos,
    base::Vector2 targetSize) const {
  if (!_tempTexture) return nullptr;
  const Texture2D& cover = base::Require(coverTex);
  const int width = Whole(targetSize.x), height = Whole(targetSize.y);
  const int cx = Whole(coverStartPos.x), cy = Whole(coverStartPos.y);
  auto result = NewTexture(width, height);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      const Color base = _tempTexture->GetPixelBilinear((float(c) + 0.5f) / float(width),
                                                        (float(r) + 0.5f) / float(height));
      // c > cx makes c - cx at least 1, so only the upper bounds need a check. With cx = 10,
      // column 10 shows the base and column 11 takes cover column 1.
      const bool covered = c > cx && r > cy && c - cx < cover.Width() && r - cy < cover.Height();
      result->SetPixel(c, r, covered ? Over(cover.GetPixel(c - cx, r - cy), base) : base);
    }
  }
  result->Apply();
  return result;
}

void ScreenshotProcessor::ComposeAndScaleTextureWithCoroutine(
    const std::shared_ptr<Texture2D>& coverTex, base::Vector2 coverStartPos,
    base::Vector2 targetSize, const base::Function& onComplete) {
  // Called for its check alone, so that a missing screenshot raises in the caller and not inside
  // the routine.
  RequireScreenshot();
  base::Require(coverTex);
  const int width = Whole(targetSize.x), height = Whole(targetSize.y);
  NewTexture(width, height);  // a size without pixels raises here, not in a later frame
  // Passes the present texture itself; a later capture puts a new one in `_tempTexture` and leaves
  // this picture unchanged.
  Framework::CoroutineProxy::Start(ComposeOverFrames(_tempTexture, coverTex, Whole(coverStartPos.x),
                                                     Whole(coverStartPos.y), width, height,
                                                     onComplete));
}

engine::Routine ScreenshotProcessor::ComposeOverFrames(std::shared_ptr<Texture2D> screenshot,
                                                       std::shared_ptr<Texture2D> cover, int cx,
                                                       int cy, int width, int height,
                                                       base::Function onComplete) {
  const Pixels source(*screenshot);
  auto result = NewTexture(width, height);
  std::vector<Color32> buffer(size_t(width) * size_t(height));
  co_await engine::NextFrame();
  // The cover is read as it is when its rows come up, as the engine's pixel access would.
  for (int row = 0; row < height; row += kRowsPerFrame) {
    co_await engine::NextFrame();
    ComposeRows(source, Pixels(*cover), cx, cy, width, height, row,
                std::min(height, row + kRowsPerFrame), buffer);
  }
  co_await engine::NextFrame();
  result->SetPixels32(std::move(buffer));
  result->Apply();
  LuaFunctionHelper::Call(onComplete, result);
}

void ScreenshotProcessor::DealScreenshotInThread(const std::shared_ptr<Texture2D>& banner,
                                                 base::Vector2 bannerCorner,
                                                 base::Vector2 targetSize,
                                                 const base::Function& onEnd) {
  // Both pictures are copied here, before the worker starts, so it never reads an engine texture.
  // Later changes to either do not reach the result.
  auto source = std::make_shared<const Pixels>(RequireScreenshot());
  auto cover = std::make_shared<const Pixels>(base::Require(banner));
  const int width = Whole(targetSize.x), height = Whole(targetSize.y);
  const int cx = Whole(bannerCorner.x), cy = Whole(bannerCorner.y);
  // Made on the calling thread, where a size without pixels raises directly to the caller.
  std::shared_ptr<Texture2D> output = NewTexture(width, height);
  // The script's function is only called, and released, on the main thread.
  const Framework::MainThreadCallback callback(onEnd);
  Framework::ThreadLoom::RunAsync([source, cover, cx, cy, width, height, output, callback] {
    // Shared, so that the queued step can take the pixels over without a copy; that step moves
    // them out, so it may run only once.
    auto buffer = std::make_shared<std::vector<Color32>>(size_t(width) * size_t(height));
    ComposeRows(*source, *cover, cx, cy, width, height, 0, height, *buffer);
    Framework::ThreadLoom::QueueOnMainThread([output, buffer, callback] {
      output->SetPixels32(std::move(*buffer));
      output->Apply();
      callback.Call(output);
    });
  });
}

}  // namespace Game

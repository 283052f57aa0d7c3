/*
 * Composes a GIF's frames into screen-sized pixel arrays and makes textures and sprites of them.
 * ApplyTexture and GetTexture take their pixels from InitFrameColors, and GetSprite builds on
 * GetTexture. A frame is laid over the one before it only if that one is already composed, so
 * asking in ascending order gives the accumulated picture. Results are cached by frame number
 * alone.
 */
#include "kq/ulib/gif/ugif.h"

#include "platform/base/types/errors.h"
#include "platform/engine/render/sprite.h"
#include "platform/engine/render/texture.h"
#include "platform/engine/scene/scene_object.h"

namespace kq::ulib {
namespace {

// Each cast keeps the low byte after the shift: 0x80FF4020 becomes {255, 64, 32, 128}, alpha last.
base::Color32 FromARGB(uint32_t argb) {
  return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
          static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)};
}

}  // namespace

UGIF::UGIF(base::Bytes bytes) : GIF(std::move(bytes)) {
  // One empty slot for each entry of Frames; Destroy relies on both lists having the same length.
  textures.resize(Frames.size());
  sprites.resize(Frames.size());
}

void UGIF::CheckScreen() const {
  // A downloaded file may claim 65535 x 65535: refuse before anything that large is made.
  if (int64_t(Width) > kMaxTextureSide || int64_t(Height) > kMaxTextureSide) {
    throw base::ArgumentError("the GIF's screen of " + std::to_string(Width) + " x " +
                              std::to_string(Height) + " is larger than a texture may be");
  }
}

// The reference points into colorsMap and holds until Destroy clears it; composing further frames
// does not move it.
const std::vector<base::Color32>& UGIF::InitFrameColors(int frame, bool superimpose) {
  if (auto cached = colorsMap.find(frame); cached != colorsMap.end()) return cached->second;
  CheckScreen();
  GIFFrame& source = *Frames.at(static_cast<size_t>(frame));
  if (!source.Colors) ReadImageData(Bytes, source);
  const int64_t width = Width, height = Height;
  std::vector<base::Color32> screen;
  const auto previous = colorsMap.find(frame - 1);
  if (frame > 0 && superimpose && previous != colorsMap.end()) {
    screen = previous->second;
  } else {
    screen.assign(static_cast<size_t>(width * height), base::Color32{0, 0, 0, 0});
  }
  const auto& colors = *source.Colors;
  const int64_t frameWidth = source.Width, frameHeight = source.Height;
  for (int64_t i = 0; i < frameHeight; ++i) {
    // Rows counted from the bottom of the screen; parts outside it are not drawn.
    const int64_t row = height - source.OffsetTop - frameHeight + i;
    if (row < 0 || row >= height) continue;
    for (int64_t j = 0; j < frameWidth; ++j) {
      const int64_t column = source.OffsetLeft + j;
      if (column < 0 || column >= width) continue;
      const size_t index = static_cast<size_t>(i * frameWidth + j);
      if (index >= colors.size()) continue;
      const uint32_t color = colors[index];
      // Colour 0 lets the picture beneath show through.
      if (color == 0 && superimpose) continue;
      screen[static_cast<size_t>(row * width + column)] = FromARGB(color);
    }
  }
  source.Colors = nullptr;
  source.ColorTable = nullptr;
  auto& stored = colorsMap[frame] = std::move(screen);
  // Frames not yet composed still need the bytes, so these go only when the count is full.
  if (static_cast<int>(colorsMap.size()) == NumFrames()) {
    Bytes = base::Bytes();
    GlobalColorTable = nullptr;
  }
  return stored;
}

void UGIF::ApplyTexture(engine::Texture2D& texture, int frame, bool superimpose) {
  if (!InRange(frame)) return;
  if (texture.Width() != Width || texture.Height() != Height) {
    throw base::ArgumentError("the texture is not of the GIF's size");
  }
  texture.SetPixels32(InitFrameColors(frame, superimpose));
  texture.Apply();
}

std::shared_ptr<engine::Texture2D> UGIF::GetTexture(int frame, bool superimpose, bool alpha) {
  if (!InRange(frame)) return nullptr;
  auto& texture = textures[static_cast<size_t>(frame)];
  if (texture) return texture;
  // Needed here as well, because the texture is made before InitFrameColors runs its own check.
  CheckScreen();
  texture = std::make_shared<engine::Texture2D>(Width, Height);
  // A copy: forcing alpha on the cached frame would also change the frames later laid over it.
  std::vector<base::Color32> pixels = InitFrameColors(frame, superimpose);
  if (!alpha) {
    for (auto& pixel : pixels) pixel.a = 255;  // a texture without an alpha channel
  }
  texture->SetPixels32(std::move(pixels));
  texture->Apply();
  return texture;
}

std::shared_ptr<engine::Sprite> UGIF::GetSprite(int frame, bool superimpose, bool alpha) {
  if (!InRange(frame)) return nullptr;
  auto& sprite = sprites[static_cast<size_t>(frame)];
  if (sprite) return sprite;
  // The texture comes from the same cache, so one made earlier with other flags is what the sprite
  // shows.
  const auto texture = GetTexture(frame, superimpose, alpha);
  sprite = engine::Sprite::Create(
      texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
      {0, 0});
  return sprite;
}

// Each sprite goes before the texture it was made from. The emptied slots remain, so the lists
// still match Frames. Callers share these objects, so textures they were handed are destroyed too.
void UGIF::Destroy() {
  for (size_t i = textures.size(); i-- > 0;) {
    if (sprites[i]) engine::Destroy(base::Value(sprites[i]));
    if (textures[i]) engine::Destroy(base::Value(textures[i]));
    sprites[i] = nullptr;
    textures[i] = nullptr;
  }
  colorsMap.clear();
}

}  // namespace kq::ulib

// A GIF for the engine: each frame composed on the logical screen, optionally over the frame
// before it, and turned into a texture and a sprite on request; all three are kept per frame.
// Once every frame is composed the file's bytes are let go.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "kq/gif/gif.h"
#include "platform/base/data/vectors.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace kq::ulib {

class UGIF : public GIF {
 public:
  // Neither side of a texture may exceed this many pixels.
  static constexpr int64_t kMaxTextureSide = 16384;

  explicit UGIF(base::Bytes bytes);

  // Into a texture of the logical screen's size; a frame out of range does nothing.
  void ApplyTexture(engine::Texture2D& texture, int frame, bool superimpose = true);
  // Made on first request and kept, whatever later flags say; null out of range.
  std::shared_ptr<engine::Texture2D> GetTexture(int frame, bool superimpose = true,
                                                bool alpha = false);
  std::shared_ptr<engine::Sprite> GetSprite(int frame, bool superimpose = true, bool alpha = false);
  // Destroys the textures and sprites made and forgets the composed frames.
  void Destroy();

  // Width x Height colours of the screen, bottom row first.
  const std::vector<base::Color32>& InitFrameColors(int frame, bool superimpose);

  std::map<int, std::vector<base::Color32>> colorsMap;
  std::vector<std::shared_ptr<engine::Texture2D>> textures;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

 private:
  bool InRange(int frame) const { return frame >= 0 && frame < NumFrames(); }
  void CheckScreen() const;
};

}  // namespace kq::ulib

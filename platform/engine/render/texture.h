// A picture: pixels kept in memory, row 0 at the bottom, and their copy on the graphics card,
// which is refreshed on the first draw after Apply.
#pragma once

#include <vector>

#include "platform/base/data/vectors.h"
#include "platform/engine/assets/asset.h"

namespace engine {

enum class WrapMode { Repeat = 0, Clamp = 1 };

class Texture2D : public Asset {
 public:
  Texture2D() = default;
  Texture2D(int width, int height);
  ~Texture2D() override;

  // A PNG or JPEG file. A broken one throws an error that names `name`.
  static std::shared_ptr<Texture2D> Decode(std::string_view bytes, const std::string& name);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Changes the size and clears the pixels to transparent black.
  void Resize(int width, int height);

  Color32 GetPixel32(int x, int y) const;  // clamped to the edges
  Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
  // With u and v from 0 to 1 across the picture, between the four nearest pixels.
  Color GetPixelBilinear(float u, float v) const;
  void SetPixel(int x, int y, Color color);  // outside is ignored
  const std::vector<Color32>& GetPixels32() const { return _pixels; }
  void SetPixels32(std::vector<Color32> pixels);  // one per pixel, row by row from the bottom
  // Copies what was set to the graphics card at the next draw.
  void Apply() { ++_version; }
  // Copies the pixels of `source` (in pixels from the bottom-left corner) of the active render
  // texture, or of the screen, to its own from (x, y); what lies outside either is left alone.
  // Apply shows them on the card. Throws without a window.
  void ReadPixels(Rect source, int x, int y);

  // Replaces the size and pixels with those of a PNG or JPEG file; false when it is neither.
  bool LoadImage(std::string_view bytes);
  Bytes EncodeToPNG() const;
  Bytes EncodeToJPG(int quality = 75) const;

  WrapMode wrapMode = WrapMode::Clamp;
  bool bilinear = true;

  // For the renderer: the card's texture, made or refreshed first.
  virtual unsigned Bind();

  static void Describe(Registry& types);

 protected:
  void OnUnload() override;

 private:
  int _width = 0, _height = 0;
  std::vector<Color32> _pixels;
  unsigned _handle = 0;
  uint64_t _version = 1, _uploaded = 0, _generation = 0;
};

}  // namespace engine

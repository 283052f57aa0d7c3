/*
 * Holds a picture's pixels in memory, converts them to and from image files through SDL_image, and
 * uploads them to OpenGL ES when bound. Setters change only the pixels; Apply raises the version,
 * and Bind uploads when that differs from the one it last sent. Resize calls Apply itself, and
 * loading goes through Resize. Files keep their top row first, so loading and encoding both flip
 * the rows. A card handle counts only in the context generation that made it.
 */
#include "platform/engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/engine/render/gpu.h"

namespace engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// RGBA in memory order, whatever the machine's byte order.
constexpr Uint32 kRgba = SDL_PIXELFORMAT_ABGR8888;

// Rows from the top, as files and SDL keep them.
Surface ToSurface(const std::vector<Color32>& pixels, int width, int height) {
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kRgba));
  if (!surface) throw Error(std::string("no memory for a picture: ") + SDL_GetError());
  for (int row = 0; row < height; ++row) {
    // Rows go one at a time because the surface may pad them to its pitch, and in reverse to flip
    // them: with height 4, row 0 is filled from pixel row 3.
    std::memcpy(
        static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch,
        pixels.data() + static_cast<ptrdiff_t>(height - 1 - row) * width, width * sizeof(Color32));
  }
  return surface;
}

Bytes Encode(const Texture2D& texture, bool png, int quality) {
  Surface surface = ToSurface(texture.GetPixels32(), texture.Width(), texture.Height());
  // A growing memory stream: SDL has none, so its writer calls back into ours.
  struct Sink {
    SDL_RWops ops;
    Bytes bytes;
  };
  Sink sink{};
  sink.ops.type = SDL_RWOPS_UNKNOWN;
  // The callbacks get only the SDL_RWops, so this pointer leads them back to the sink, which must
  // not move until encoding ends.
  sink.ops.hidden.unknown.data1 = &sink;
  sink.ops.size = [](SDL_RWops* ops) -> Sint64 {
    return static_cast<Sint64>(static_cast<Sink*>(ops->hidden.unknown.data1)->bytes.size());
  };
  sink.ops.seek = [](SDL_RWops* ops, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<Sink*>(ops->hidden.unknown.data1)->bytes.size());
  };
  sink.ops.read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  sink.ops.write = [](SDL_RWops* ops, const void* data, size_t size, size_t count) -> size_t {
    static_cast<Sink*>(ops->hidden.unknown.data1)
        ->bytes.append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not bytes; fewer than `count` would mean failure.
    return count;
  };
  sink.ops.close = [](SDL_RWops*) { return 0; };
  // The 0 keeps SDL from closing the stream, which is a local of this function.
  const int status = png ? IMG_SavePNG_RW(surface.get(), &sink.ops, 0)
                         : IMG_SaveJPG_RW(surface.get(), &sink.ops, 0, quality);
  if (status != 0) throw Error("'" + texture.name + "' cannot be encoded: " + IMG_GetError());
  return std::move(sink.bytes);
}

}  // namespace

Texture2D::Texture2D(int width, int height) { Resize(width, height); }

Texture2D::~Texture2D() { OnUnload(); }

std::shared_ptr<Texture2D> Texture2D::Decode(std::string_view bytes, const std::string& name) {
  auto texture = std::make_shared<Texture2D>();
  texture->name = name;
  if (!texture->LoadImage(bytes)) {
    throw Error("the image '" + name + "' cannot be read: " + IMG_GetError());
  }
  return texture;
}

void Texture2D::Resize(int width, int height) {
  // The product is taken in 64 bits so that it cannot overflow. The limit is 67,108,864 pixels:
  // 8192 x 8192 passes, 8192 x 8193 throws. A zero side is allowed and leaves no pixels.
  if (width < 0 || height < 0 || int64_t(width) * height > (int64_t(1) << 26)) {
    throw ArgumentError("a texture of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels cannot be made");
  }
  _width = width;
  _height = height;
  _pixels.assign(size_t(width) * height, Color32{0, 0, 0, 0});
  Apply();
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (_pixels.empty()) throw ArgumentError("the texture '" + name + "' has no pixels");
  return _pixels[size_t(Clamp(y, 0, _height - 1)) * _width + Clamp(x, 0, _width - 1)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Pixel centres lie at half-pixel positions.
  const float x = u * static_cast<float>(_width) - 0.5f, y = v * static_cast<float>(_height) - 0.5f;
  // With width 4, u = 0.5 gives x = 1.5, so pixels 1 and 2 mix equally. At u = 0, x is -0.5: floor
  // gives -1, which GetPixel clamps to pixel 0, whereas a plain cast would give 0 and a negative
  // weight.
  const float left = std::floor(x), bottom = std::floor(y);
  const int x0 = int(left), y0 = int(bottom);
  const float fx = x - left, fy = y - bottom;
  const auto at = [&](int dx, int dy) { return GetPixel(x0 + dx, y0 + dy); };
  return (at(0, 0) * (1 - fx) + at(1, 0) * fx) * (1 - fy) +
         (at(0, 1) * (1 - fx) + at(1, 1) * fx) * fy;
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[size_t(y) * _width + x] = Color32::From(color);
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
  if (pixels.size() != _pixels.size()) {
    throw ArgumentError("the texture '" + name + "' takes " + std::to_string(_pixels.size()) +
                        " pixels, not " + std::to_string(pixels.size()));
  }
  _pixels = std::move(pixels);
}

bool Texture2D::LoadImage(std::string_view bytes) {
  SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  Surface loaded(in ? IMG_Load_RW(in, 1) : nullptr);
  if (!loaded) return false;
  Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), kRgba, 0));
  if (!rgba) return false;
  Resize(rgba->w, rgba->h);
  for (int row = 0; row < _height; ++row) {
    std::memcpy(_pixels.data() + static_cast<ptrdiff_t>(_height - 1 - row) * _width,
                static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch,
                _width * sizeof(Color32));
  }
  return true;
}

Bytes Texture2D::EncodeToPNG() const { return Encode(*this, true, 0); }
Bytes Texture2D::EncodeToJPG(int quality) const { return Encode(*this, false, quality); }

unsigned Texture2D::Bind() {
  const uint64_t generation = gpu::Generation();
  // The context that made the handle is gone, and the number may belong to another texture in the
  // new one, so it is forgotten, not deleted.
  if (_handle && _generation != generation) _handle = 0;
  if (!_handle) {
    glGenTextures(1, &_handle);
    _generation = generation;
    // Versions start at 1, so 0 forces an upload to the new handle.
    _uploaded = 0;
  }
  glBindTexture(GL_TEXTURE_2D, _handle);
  if (_uploaded != _version) {
    _uploaded = _version;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _pixels.data());
  }
  // Set at each bind, since both fields can change without Apply. Neither filter needs mipmaps, as
  // only level 0 is uploaded; GL's default minifying filter would leave the texture incomplete.
  const GLint filter = bilinear ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return _handle;
}

void Texture2D::OnUnload() {
  if (_handle && _generation == gpu::Generation()) glDeleteTextures(1, &_handle);
  _handle = 0;
  // Swapping frees the memory, which clear would keep reserved.
  std::vector<Color32>().swap(_pixels);
}

}  // namespace engine

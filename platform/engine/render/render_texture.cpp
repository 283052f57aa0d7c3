/*
 * Gives a render texture its objects on the graphics card and copies drawn pixels back into
 * ordinary textures. Nothing is made by the constructor: the first BindTarget, Bind or ReadPixels
 * goes through Create, which builds the objects again when the gpu generation has moved on. The
 * active target is one shared slot, set by SetActive and read by Texture2D::ReadPixels, which
 * falls back to the screen when it is null.
 */
#include "platform/engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

#include "platform/base/system/global.h"
#include "platform/engine/render/gpu.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/render/window.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : Texture2D(width, height) {
  name = "render texture";
}

// Inside a destructor the virtual call resolves to this class's own OnUnload, so the framebuffer
// is released here.
RenderTexture::~RenderTexture() { OnUnload(); }

void RenderTexture::Create() {
  // Handles count only in the generation that made them: after a move from 1 to 2, a non-zero
  // _framebuffer is stale and everything is made anew.
  if (_framebuffer && _generation == gpu::Generation()) return;
  if (!gpu::Generation()) throw Error("the render texture '" + name + "' needs a window");
  _generation = gpu::Generation();
  glGenTextures(1, &_color);
  glBindTexture(GL_TEXTURE_2D, _color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Depth and stencil share one renderbuffer, since they are only drawn against and never sampled
  // as the colour texture is.
  glGenRenderbuffers(1, &_depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Width(), Height());
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            _depthStencil);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // The status is taken while the framebuffer is bound; unbinding before the throw leaves the
  // screen as the target for whoever catches it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw Error("the render texture '" + name + "' cannot be drawn into (" +
                std::to_string(status) + ")");
  }
  // Transparent until something is drawn.
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTexture::BindTarget() {
  Global<RenderSystem>().BeforeUse();
  // Create leaves framebuffer 0 bound whenever it builds, so the bind has to follow it.
  Create();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

unsigned RenderTexture::Bind() {
  // Sampling before anything was drawn is allowed: Create then supplies a cleared, transparent
  // texture.
  Create();
  glBindTexture(GL_TEXTURE_2D, _color);
  return _color;
}

std::shared_ptr<Texture2D> RenderTexture::ReadPixels() {
  BindTarget();
  std::vector<Color32> pixels(size_t(Width()) * Height());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Leaves the screen bound rather than the earlier target, unlike Texture2D::ReadPixels, which
  // restores it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  auto copy = std::make_shared<Texture2D>(Width(), Height());
  copy->name = name;
  copy->SetPixels32(std::move(pixels));
  return copy;
}

namespace {

// Owns a share of the texture, so an active target stays alive until another one, or null,
// replaces it.
struct ActiveTarget {
  std::shared_ptr<RenderTexture> texture;
};

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Active() { return Global<ActiveTarget>().texture; }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
  Global<ActiveTarget>().texture = std::move(texture);
}

void Texture2D::ReadPixels(Rect source, int x, int y) {
  if (!gpu::Generation())
    throw Error("the texture '" + name + "' cannot read pixels without a window");
  constexpr float kFarthest = 1e8f;  // beyond any target, and within an int
  // Converting a NaN or an out-of-range float to int is undefined, so these are refused before the
  // casts below. The limit also keeps the sums in clip within an int.
  for (const float value : {source.x, source.y, source.width, source.height, float(x), float(y)}) {
    if (!std::isfinite(value) || std::abs(value) > kFarthest) {
      throw ArgumentError("the texture '" + name + "' cannot read pixels of that rectangle");
    }
  }
  const auto active = RenderTexture::Active();
  const Window& window = Global<Window>();
  GLint previous = 0;
  // Read before BindTarget changes the binding, so that the caller's target can be put back at the
  // end.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (active) {
    active->BindTarget();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  const int sourceWidth = active ? active->Width() : window.Width();
  const int sourceHeight = active ? active->Height() : window.Height();
  // The part of the source that lies inside both the source target and this texture.
  int left = int(std::floor(source.x)), bottom = int(std::floor(source.y));
  int width = int(source.width), height = int(source.height);
  int toX = x, toY = y;
  // Trims one axis at both ends, moving source and destination together. With from -10, to 5, size
  // 50, a source of 100 and an own size of 32: before is 10, giving from 0, to 15, size 40, which
  // the room left in this texture cuts to 17.
  const auto clip = [](int& from, int& to, int& size, int sourceSize, int ownSize) {
    const int before = std::max({0, -from, -to});
    from += before, to += before, size -= before;
    size = std::min({size, sourceSize - from, ownSize - to});
  };
  clip(left, toX, width, sourceWidth, Width());
  clip(bottom, toY, height, sourceHeight, Height());
  // No overlap leaves a size of zero or less; the texture then keeps its pixels.
  if (width > 0 && height > 0) {
    std::vector<Color32> read(size_t(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
    std::vector<Color32> pixels = GetPixels32();
    for (int row = 0; row < height; ++row) {
      // Rows are tight in `read` but a full texture width apart in `pixels`: with width 32, toX 15
      // and toY 2, row 1 starts at 3 * 32 + 15 = 111.
      std::copy_n(read.begin() + ptrdiff_t(row) * width, width,
                  pixels.begin() + ptrdiff_t(toY + row) * Width() + toX);
    }
    SetPixels32(std::move(pixels));
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
}

void RenderTexture::OnUnload() {
  // Names from an earlier generation are dropped without a delete, because the same numbers may
  // belong to other objects by now.
  if (_framebuffer && _generation == gpu::Generation()) {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depthStencil);
    glDeleteTextures(1, &_color);
  }
  _framebuffer = _color = _depthStencil = 0;
  Texture2D::OnUnload();
}

}  // namespace engine

// A texture that cameras draw into instead of the screen. Its pixels live on the graphics card;
// ReadPixels copies them out, and materials sample it as any texture.
#pragma once

#include "platform/engine/render/texture.h"

namespace engine {

class RenderTexture : public Texture2D {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;

  // What was drawn into it, row 0 at the bottom. Throws without a window.
  std::shared_ptr<Texture2D> ReadPixels();

  // Where `Texture2D::ReadPixels` reads: this one, or the screen when null (at first).
  static std::shared_ptr<RenderTexture> Active();
  static void SetActive(std::shared_ptr<RenderTexture> texture);

  // For the renderer: makes it the target of drawing.
  void BindTarget();
  unsigned Bind() override;

  static void Describe(Registry& types);

 private:
  void Create();
  void OnUnload() override;

  unsigned _framebuffer = 0, _color = 0, _depthStencil = 0;
  uint64_t _generation = 0;
};

}  // namespace engine

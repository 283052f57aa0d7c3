// Draws each frame in its draw phase, once a window is open: every enabled camera in depth order
// (its clear, the renderers of its layers by render queue and sorting order, then what the
// interface draws for it), then what goes over the screen; it shows the result at the frame's end,
// after the routines that wait for it, which may still read the screen.
#pragma once

#include "platform/base/types/listeners.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/gpu_mesh.h"
#include "platform/engine/render/material.h"
#include "platform/engine/render/renderer.h"

namespace engine {

// How a draw call meets the stencil buffer, which masks use: each mask raises the stencil value
// inside its shape by one, what it clips draws only where the value is its depth, and the mask
// lowers it again after them. A shader that declares the float `_StencilClip` is given 1 while it
// draws a mask, so that it can discard clear pixels and the mask take the shape of its picture.
// What draws outside the masks above it draws only where the value
// is not their depth, which cuts their shapes out of it as holes.
struct StencilUse {
  enum class Op { None, Test, Raise, Lower, Outside };
  Op op = Op::None;
  int depth = 0;  // of the masks around the draw, its own included
  bool writeColour = true;

  bool operator==(const StencilUse&) const = default;
};

class RenderSystem {
 public:
  RenderSystem();

  void DrawFrame();
  // Shows what the last DrawFrame drew, once.
  void Present();

  // One draw call, blended; `mainTexture` may stand for the material's "_MainTex". Nothing is
  // drawn, and an error is logged once, when the shader does not build.
  void Draw(GpuMesh& mesh, int first, int count, const Material& material, Texture2D* mainTexture,
            const Matrix4& modelViewProjection, bool depthTest = false, StencilUse stencil = {});
  int DrawCalls() const { return _lastDrawCalls; }  // in the last frame drawn

  // After the renderers of each camera, with its view-projection matrix; and once after all
  // cameras, over the whole screen.
  Listeners<Camera*, const Matrix4&> onCamera;
  Listeners<> onOverlay;
  // Once each, after the next frame is drawn and before it is shown.
  std::vector<std::function<void()>> beforePresent;
  // After every frame is drawn, before it is shown.
  Listeners<> onDrawn;

 private:
  void DrawCamera(Camera& camera);

  int _drawCalls = 0, _lastDrawCalls = 0;
  bool _unshown = false;
  // Kept from frame to frame so that drawing allocates nothing.
  std::vector<Ref<Camera>> _cameras;
  std::vector<Ref<Renderer>> _renderers;
  std::vector<std::function<void()>> _presenting;
};

}  // namespace engine

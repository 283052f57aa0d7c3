// Draws each frame in its draw phase, once a window is open: every enabled camera in depth order
// (its clear, the renderers of its layers by render queue and sorting order, then what the
// interface draws for it), then what goes over the screen; it shows the result at the frame's end,
// after the routines that wait for it, which may still read the screen.
#pragma once

#include <array>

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

  // A frame that turns out to be clears alone, the same as those of the frame on the screen (a
  // boot with nothing to show yet, a scene that hides everything), is neither drawn nor shown
  // again: its clears wait for the first draw, and are dropped if none comes.
  void DrawFrame();
  // Shows what the last DrawFrame drew, once.
  void Present();
  // Before anything but the frame's own clears draws into or reads a framebuffer: issues the
  // clears held back so far, or puts back the picture of a frame that was not drawn again.
  void BeforeUse();

  // One draw call, blended; `mainTexture` may stand for the material's "_MainTex". Nothing is
  // drawn, and an error is logged once, when the shader does not build.
  void Draw(GpuMesh& mesh, int first, int count, const Material& material, Texture2D* mainTexture,
            const Matrix4& modelViewProjection, bool depthTest = false, StencilUse stencil = {});
  int DrawCalls() const { return _lastDrawCalls; }  // in the last frame drawn
  // Handed to the window so far: one that the screen already shows is not.
  int FramesShown() const { return _framesShown; }

  // After the renderers of each camera, with its view-projection matrix; and once after all
  // cameras, over the whole screen.
  Listeners<Camera*, const Matrix4&> onCamera;
  Listeners<> onOverlay;
  // Once each, after the next frame is drawn and before it is shown.
  std::vector<std::function<void()>> beforePresent;
  // After every frame is drawn, before it is shown.
  Listeners<> onDrawn;

 private:
  // One glClear of the screen with the state that it depends on.
  struct ClearCall {
    bool colour = false, depthStencil = false;
    Color background;
    bool scissored = false;
    int box[4] = {};
    bool operator==(const ClearCall&) const = default;
  };

  void DrawCamera(Camera& camera);
  void Clear(bool colour, bool depthStencil, Color background = {});
  static void Issue(const std::vector<ClearCall>& clears);
  void EndFrameClears();

  int _drawCalls = 0, _lastDrawCalls = 0;
  bool _unshown = false;
  int _framesShown = 0;
  bool _holding = false;  // the frame's clears wait in _held
  std::vector<ClearCall> _held;
  // The clears that the screen's picture is made of, when they are all that it is, in the window
  // of that generation; and whether the last frame was left out for being the same.
  std::vector<ClearCall> _shown;
  std::array<uint64_t, 3> _shownScreen = {};  // the window's generation, width and height
  bool _skipped = false;
  // Kept from frame to frame so that drawing allocates nothing.
  std::vector<Ref<Camera>> _cameras;
  std::vector<Ref<Renderer>> _renderers;
  std::vector<std::function<void()>> _presenting;
};

}  // namespace engine

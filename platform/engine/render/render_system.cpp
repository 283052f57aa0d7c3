/*
 * Turns a frame into GL calls in two phases: DrawFrame draws the cameras and the overlay, and
 * Present later shows the result if _unshown says that there is one. While _holding is set, Clear
 * stores its calls in _held instead of issuing them. BeforeUse issues them ahead of the first
 * draw, and EndFrameClears settles a frame that never got one. Whatever draws or reads pixels by
 * its own GL calls must therefore call BeforeUse first, as Draw does.
 */
#include "platform/engine/render/render_system.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/render/gpu.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/sorting.h"
#include "platform/engine/render/sorting_group.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {

RenderSystem::RenderSystem() {
  OnPhase(Phase::Draw).Add([] { Global<RenderSystem>().DrawFrame(); });
  // Shown only once the frame's end-of-frame routines ran, so that they still read what it drew.
  OnPhase(Phase::Ended).Add([] { Global<RenderSystem>().Present(); });
}

void RenderSystem::Present() {
  // The flag falls even when the window is closed, so a picture missed then is not shown later.
  if (!std::exchange(_unshown, false)) return;
  if (Window& window = Global<Window>(); window.IsOpen()) {
    window.Present();
    ++_framesShown;
  }
}

void RenderSystem::DrawFrame() {
  Window& window = Global<Window>();
  if (!window.IsOpen()) return;
  _drawCalls = 0;
  _held.clear();
  _holding = true;
  _skipped = false;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, window.Width(), window.Height());
  Clear(true, true, Color{0, 0, 0, 1});
  Camera::CollectCameras(_cameras);
  for (const Ref<Camera>& camera : _cameras) {
    if (!camera) continue;
    Log::Guard([&] {
      if (camera->targetTexture) camera->targetTexture->BindTarget();  // which issues the clears
      DrawCamera(*camera);
    });
    // Outside the guarded call, so that a camera that fails halfway still leaves the screen bound
    // for the next one.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, window.Width(), window.Height());
  // The overlay keeps the cameras' colours but starts with fresh depth and stencil, so no mask or
  // mesh of theirs can cut into it.
  Clear(false, true);
  onOverlay.Invoke();
  // Stored before the listeners and jobs below, whose own draw calls are thus not counted.
  _lastDrawCalls = _drawCalls;
  Log::Guard([this] { onDrawn.Invoke(); });
  if (!beforePresent.empty()) {
    // Swapped out first, so that a job may add another while the loop runs; the new one waits for
    // the next frame.
    _presenting.swap(beforePresent);
    for (const auto& job : _presenting) Log::Guard(job);
    _presenting.clear();
  }
  EndFrameClears();
}

// Held while the frame has drawn nothing, always into the screen then; once it has, into whatever
// is bound, such as a camera's render texture.
void RenderSystem::Clear(bool colour, bool depthStencil, Color background) {
  if (!_holding) {
    glClearColor(background.r, background.g, background.b, background.a);
    glClear((colour ? GL_COLOR_BUFFER_BIT : 0) |
            (depthStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    return;
  }
  ClearCall clear{.colour = colour, .depthStencil = depthStencil, .background = background};
  clear.scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  // The box is read only with the scissor on. Otherwise it stays zero, so two unscissored clears
  // compare equal whatever box GL still holds.
  if (clear.scissored) glGetIntegerv(GL_SCISSOR_BOX, clear.box);
  _held.push_back(clear);
}

// Each as it was asked for, on the screen; the framebuffer bound and the scissor stay as they were.
void RenderSystem::Issue(const std::vector<ClearCall>& clears) {
  if (clears.empty()) return;
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
  int box[4] = {}, framebuffer = 0;
  glGetIntegerv(GL_SCISSOR_BOX, box);
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  if (framebuffer != 0) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  for (const ClearCall& clear : clears) {
    if (clear.scissored) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(clear.box[0], clear.box[1], clear.box[2], clear.box[3]);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const Color c = clear.background;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear((clear.colour ? GL_COLOR_BUFFER_BIT : 0) |
            (clear.depthStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
  }
  glScissor(box[0], box[1], box[2], box[3]);
  scissored ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST);
  if (framebuffer != 0) glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
}

void RenderSystem::BeforeUse() {
  if (_holding) {
    _holding = false;
    Issue(_held);
  } else if (_skipped) {
    // The screen shows the picture, but a window's next buffer need not hold it.
    Issue(_shown);
    _unshown = true;
  }
  _skipped = false;
  _shown.clear();  // the screen is about to hold more than clears, or to be read
}

// A frame that drew something is simply marked for showing. One of clears alone is compared with
// the picture on the screen: at boot the first such frame is issued and remembered in _shown, and
// an equal second one is skipped, leaving _unshown false. A window resized from 800 to 900 wide no
// longer matches _shownScreen, so the clears are issued again.
void RenderSystem::EndFrameClears() {
  if (!_holding) {
    _unshown = true;
    return;
  }
  _holding = false;
  const Window& window = Global<Window>();
  const std::array<uint64_t, 3> screen = {gpu::Generation(), uint64_t(window.Width()),
                                          uint64_t(window.Height())};
  if (!_shown.empty() && _held == _shown && screen == _shownScreen) {
    _skipped = true;
    return;
  }
  Issue(_held);
  _shown = _held;
  _shownScreen = screen;
  _unshown = true;
}

void RenderSystem::DrawCamera(Camera& camera) {
  const Rect pixels = camera.PixelRect();
  const int x = int(pixels.x), y = int(pixels.y), width = int(pixels.width),
            height = int(pixels.height);
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  // glClear ignores the viewport but keeps to the scissor, so without this a camera with a small
  // rect would clear the whole target.
  glEnable(GL_SCISSOR_TEST);
  if (camera.clearFlags != CameraClearFlags::Nothing) {
    Clear(camera.clearFlags == CameraClearFlags::Skybox ||
              camera.clearFlags == CameraClearFlags::SolidColor,
          true, camera.backgroundColor);
  }

  const Matrix4 viewProjection = camera.ViewProjection();
  Renderer::CollectEnabled(_renderers);
  // By the render queue of the first material (lower first), then by sorting order, a group's
  // standing for its renderers'.
  StableSortBy(_renderers, [](const Ref<Renderer>& r) {
    const auto material = r->SharedMaterial();
    return std::pair{material ? material->RenderQueue() : Shader::kDefaultQueue,
                     SortingGroup::SortingOrderOf(*r)};
  });
  for (const Ref<Renderer>& renderer : _renderers) {
    auto* meshRenderer = dynamic_cast<MeshRenderer*>(renderer.Get());
    if (!meshRenderer || !meshRenderer->mesh || !camera.Sees(meshRenderer->Owner().layer)) continue;
    Log::Guard([&] {
      GpuMesh& mesh = meshRenderer->mesh->Upload();
      const Matrix4 mvp = viewProjection * meshRenderer->GetTransform().LocalToWorld();
      // Each material draws the whole mesh again: two of them make two draw calls.
      for (const auto& material : meshRenderer->sharedMaterials) {
        if (material) Draw(mesh, 0, mesh.IndexCount(), *material, nullptr, mvp, true);
      }
    });
  }
  onCamera.Invoke(&camera, viewProjection);
}

void RenderSystem::Draw(GpuMesh& mesh, int first, int count, const Material& material,
                        Texture2D* mainTexture, const Matrix4& modelViewProjection, bool depthTest,
                        StencilUse stencil) {
  BeforeUse();
  if (!material.Bind(mainTexture)) return;
  const int location = material.GetShader()->Location("_MatrixMVP");
  if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, modelViewProjection.m);
  // A mask's shape is where its graphic shows, so a shader that can leaves its clear pixels out of
  // the stencil.
  const int clip = material.GetShader()->Location("_StencilClip");
  if (clip >= 0) {
    const bool writes = stencil.op == StencilUse::Op::Raise || stencil.op == StencilUse::Op::Lower;
    glUniform1f(clip, writes ? 1.f : 0.f);
  }
  material.ApplyBlend();
  if (depthTest) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  glDisable(GL_CULL_FACE);
  if (stencil.op == StencilUse::Op::None) {
    glDisable(GL_STENCIL_TEST);
  } else {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    // For a mask at depth 2, Raise passes where the stencil holds 1 and makes it 2, Test then
    // passes at 2, and Lower takes 2 back to 1. Outside passes wherever the value is not 2.
    const int below = stencil.op == StencilUse::Op::Raise ? stencil.depth - 1 : stencil.depth;
    glStencilFunc(stencil.op == StencilUse::Op::Outside ? GL_NOTEQUAL : GL_EQUAL, below, 0xff);
    const GLenum pass = stencil.op == StencilUse::Op::Raise   ? GL_INCR
                        : stencil.op == StencilUse::Op::Lower ? GL_DECR
                                                              : GL_KEEP;
    glStencilOp(GL_KEEP, GL_KEEP, pass);
  }
  const bool colour = stencil.writeColour;
  glColorMask(colour, colour, colour, colour);
  mesh.Draw(first, count);
  // Restored because glClear obeys the mask too: after a mask drawn without colour, the next clear
  // would leave the colours standing.
  glColorMask(true, true, true, true);
  ++_drawCalls;
}

}  // namespace engine

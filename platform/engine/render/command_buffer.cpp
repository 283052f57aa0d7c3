/*
 * Drawing commands are stored as a list of variants and replayed in recorded order on the graphics
 * context. The recording methods only append, so they need no window; Execute makes the graphics
 * calls. A target or a pair of matrices applies to every later draw until another replaces it,
 * which makes the order of recording significant. SavedTarget wraps the replay and puts the
 * surrounding drawing state back.
 */
#include "platform/engine/render/command_buffer.h"

#include <GLES3/gl3.h>

#include "platform/base/system/global.h"
#include "platform/base/system/log.h"
#include "platform/engine/render/gpu.h"
#include "platform/engine/render/render_system.h"
#include "platform/engine/render/window.h"

namespace engine {

// Opposite edges must differ, since each pair is divided by its difference. With left 0 and right
// 200, x is scaled by 0.01 and shifted by -1, so 0 lands on -1 and 200 on 1. Depth grows towards
// negative z, whereas Camera::Projection has it grow with positive z.
Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
  Matrix4 p;
  p.m[0] = 2 / (right - left);
  p.m[5] = 2 / (top - bottom);
  p.m[10] = -2 / (far - near);
  p.m[12] = -(right + left) / (right - left);
  p.m[13] = -(top + bottom) / (top - bottom);
  p.m[14] = -(far + near) / (far - near);
  return p;
}

void CommandBuffer::SetRenderTarget(std::shared_ptr<RenderTexture> target) {
  _commands.emplace_back(Target{std::move(target)});
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color background) {
  _commands.emplace_back(ClearTarget{clearDepth, clearColor, background});
}

void CommandBuffer::SetViewProjectionMatrices(const Matrix4& view, const Matrix4& projection) {
  _commands.emplace_back(Matrices{view, projection});
}

void CommandBuffer::SetOrthographic(float left, float right, float bottom, float top) {
  // Only equal edges are refused, as they would divide by zero; swapped edges pass and mirror the
  // picture.
  if (left == right || bottom == top) throw ArgumentError("an orthographic box needs a size");
  // Near -1 and far 100 keep z from 1 down to -100, so flat meshes at z 0 are inside the box.
  SetViewProjectionMatrices({}, Orthographic(left, right, bottom, top, -1, 100));
}

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix,
                             std::shared_ptr<Material> material) {
  // Null is refused while recording, so the error reaches the caller that passed it, and Execute
  // can use both pointers without checking.
  if (!mesh) throw NullError("a command buffer draws a mesh, not nil");
  if (!material) throw NullError("a command buffer draws with a material, not nil");
  _commands.emplace_back(DrawMeshCommand{std::move(mesh), matrix, std::move(material)});
}

namespace {

// What drawing used before the buffer ran, put back after it, so that a buffer run in the middle
// of a frame leaves the frame as it was.
class SavedTarget {
 public:
  SavedTarget() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_VIEWPORT, _viewport);
    _scissor = glIsEnabled(GL_SCISSOR_TEST);
  }
  ~SavedTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_framebuffer));
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    // Execute only ever turns the scissor test off, so there is nothing to undo when it was off
    // before.
    if (_scissor) glEnable(GL_SCISSOR_TEST);
  }

 private:
  GLint _framebuffer = 0, _viewport[4] = {};
  GLboolean _scissor = GL_FALSE;
};

void Bind(const std::shared_ptr<RenderTexture>& texture) {
  if (texture) {
    texture->BindTarget();
    // The viewport is not part of a framebuffer binding, so it has to follow each change of
    // target.
    glViewport(0, 0, texture->Width(), texture->Height());
  } else {
    const Window& window = Global<Window>();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.Width(), window.Height());
  }
}

}  // namespace

void CommandBuffer::Execute() const {
  // This comes before any graphics call, because those need a current context and generation 0
  // means there is none.
  if (!gpu::Generation()) throw Error("the command buffer '" + name + "' needs a window");
  Global<RenderSystem>().BeforeUse();
  // The destructor restores the state on every way out, including an exception from binding a
  // target.
  SavedTarget saved;
  // Clears obey the scissor test too, so a rectangle left by earlier drawing would cut them short.
  glDisable(GL_SCISSOR_TEST);
  Bind(nullptr);
  Matrix4 viewProjection;
  for (const auto& command : _commands) {
    if (const auto* target = std::get_if<Target>(&command)) {
      Bind(target->texture);
    } else if (const auto* clear = std::get_if<ClearTarget>(&command)) {
      const Color c = clear->background;
      glClearColor(c.r, c.g, c.b, c.a);
      // glClear respects the write masks. After a draw that had switched off depth writes, a depth
      // clear would otherwise do nothing.
      glColorMask(true, true, true, true);
      glDepthMask(GL_TRUE);
      glClear((clear->colour ? GL_COLOR_BUFFER_BIT : 0) |
              (clear->depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
    } else if (const auto* matrices = std::get_if<Matrices>(&command)) {
      // The view is applied first, then the projection. Changing the target leaves this product in
      // force.
      viewProjection = matrices->projection * matrices->view;
    } else if (const auto* draw = std::get_if<DrawMeshCommand>(&command)) {
      Log::Guard([&] {
        // The upload is inside the guard as well, so a mesh that cannot be uploaded costs only its
        // own draw.
        GpuMesh& mesh = draw->mesh->Upload();
        Global<RenderSystem>().Draw(mesh, 0, mesh.IndexCount(), *draw->material, nullptr,
                                    viewProjection * draw->matrix);
      });
    }
  }
}

}  // namespace engine

// Drawing that code records and runs when it chooses, outside the cameras: into a render texture
// or onto the screen, with matrices of its own. Recording keeps references to what it draws;
// running draws it all at once, and may be done again. `Clear` forgets what was recorded.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "platform/engine/render/material.h"
#include "platform/engine/render/mesh.h"
#include "platform/engine/render/render_texture.h"

namespace engine {

// The projection that maps the box from (left, bottom, -near) to (right, top, -far) onto the
// target, as a camera's orthographic one does.
Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

class CommandBuffer : public Object {
 public:
  explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}

  std::string name;  // for messages

  void Clear() { _commands.clear(); }
  int Count() const { return int(_commands.size()); }

  // Where the following draws go: a render texture, or the screen when null. The screen until
  // one is set.
  void SetRenderTarget(std::shared_ptr<RenderTexture> target);
  void ClearRenderTarget(bool clearDepth, bool clearColor, Color background);
  // For the following draws; both identity until set.
  void SetViewProjectionMatrices(const Matrix4& view, const Matrix4& projection);
  // View identity and an orthographic projection over the box, as a 2D pass wants.
  void SetOrthographic(float left, float right, float bottom, float top);
  // `matrix` places the mesh in the world; the material says how it blends.
  void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix,
                std::shared_ptr<Material> material);

  // Runs what was recorded. The target, viewport and matrices in use before are restored after.
  // A draw that fails is logged and the rest go on. Throws without a window.
  void Execute() const;

  static void Describe(Registry& types);

 private:
  struct Target {
    std::shared_ptr<RenderTexture> texture;
  };
  struct ClearTarget {
    bool depth, colour;
    Color background;
  };
  struct Matrices {
    Matrix4 view, projection;
  };
  struct DrawMeshCommand {
    std::shared_ptr<Mesh> mesh;
    Matrix4 matrix;
    std::shared_ptr<Material> material;
  };
  std::vector<std::variant<Target, ClearTarget, Matrices, DrawMeshCommand>> _commands;
};

// Drawing outside the cameras, for scripts.
struct Graphics {
  static void ExecuteCommandBuffer(const CommandBuffer& buffer) { buffer.Execute(); }
};

}  // namespace engine

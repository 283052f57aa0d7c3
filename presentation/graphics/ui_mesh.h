// An interface graphic that draws a mesh asset instead of its rectangle, so that 3D models and
// effect meshes take part in a canvas: its vertices scaled by 100, in opaque white, with the
// mesh's first two sets of texture coordinates.
#pragma once

#include "platform/engine/render/mesh.h"
#include "platform/engine/ui/graphic.h"

class UIMesh : public engine::Graphic {
 public:
  // After changing the mesh from native code, call SetVerticesDirty; scripts need not.
  std::shared_ptr<engine::Mesh> m_MeshData;
  // Kept with the component for the scenes; not read here.
  std::shared_ptr<engine::Material> m_MaterialData;

  // Adds the mesh's vertices and its whole triangles; a set of texture coordinates whose length
  // is not the vertex count gives (0, 0) throughout.
  static void AddMeshToVertexHelper(const engine::Mesh& mesh, engine::VertexHelper& vh);

  static void Describe(base::Registry& types);

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};

/*
 * Rebuilds the canvas geometry from the mesh asset by copying vertices first and triangles after,
 * with indices unchanged. The helper must therefore be empty beforehand, as the populate step
 * makes it.
 */
#include "presentation/graphics/ui_mesh.h"

void UIMesh::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  // Without a mesh the graphic stays empty.
  if (m_MeshData) AddMeshToVertexHelper(*m_MeshData, vh);
}

void UIMesh::AddMeshToVertexHelper(const engine::Mesh& mesh, engine::VertexHelper& vh) {
  const auto& vertices = mesh.vertices;
  const bool first = mesh.uv.size() == vertices.size();
  const bool second = mesh.uv2.size() == vertices.size();
  for (size_t i = 0; i < vertices.size(); ++i) {
    vh.AddVert({.position = vertices[i] * 100,
                .color = {255, 255, 255, 255},
                .uv0 = first ? mesh.uv[i] : base::Vector2{},
                .uv1 = second ? mesh.uv2[i] : base::Vector2{},
                .normal = {},
                .tangent = {}});
  }
  const auto& indices = mesh.triangles;
  // `i` is the middle corner, so an incomplete last triangle is dropped: 7 indices give two
  // triangles. Writing `i + 1 < size` also avoids unsigned wrap-around on an empty list.
  for (size_t i = 1; i + 1 < indices.size(); i += 3) {
    vh.AddTriangle(indices[i - 1], indices[i], indices[i + 1]);
  }
}

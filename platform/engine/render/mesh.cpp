/*
 * Packs a mesh's separate lists into one vertex array for the card, and again only when the
 * version that MarkChanged raises differs from the one last uploaded. A list edited without that
 * call leaves the old copy in use.
 */
#include "platform/engine/render/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  colors.clear();
  uv.clear();
  uv2.clear();
  normals.clear();
  tangents.clear();
  triangles.clear();
  MarkChanged();
}

GpuMesh& Mesh::Upload() {
  if (_uploaded == _version) return _gpu;
  std::vector<UIVertex> packed(vertices.size());
  for (size_t i = 0; i < packed.size(); ++i) {
    UIVertex& vertex = packed[i];
    vertex.position = vertices[i];
    if (i < colors.size()) vertex.color = Color32::From(colors[i]);
    if (i < uv.size()) vertex.uv0 = uv[i];
    if (i < uv2.size()) vertex.uv1 = uv2[i];
    if (i < normals.size()) vertex.normal = normals[i];
    if (i < tangents.size()) vertex.tangent = tangents[i];
  }
  std::vector<uint32_t> indices;
  // A trailing incomplete triangle is dropped: 7 indices give 6.
  indices.reserve(triangles.size() - triangles.size() % 3);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    for (size_t corner = i; corner < i + 3; ++corner) {
      if (triangles[corner] < 0 || size_t(triangles[corner]) >= vertices.size()) {
        throw ArgumentError("the mesh '" + name + "' has a triangle with the vertex " +
                            std::to_string(triangles[corner]) + " of " +
                            std::to_string(vertices.size()));
      }
      indices.push_back(uint32_t(triangles[corner]));
    }
  }
  _gpu.Upload(packed, indices);
  // Set last, so that a bad index leaves the mesh out of date and the next call throws again.
  _uploaded = _version;
  return _gpu;
}

}  // namespace engine

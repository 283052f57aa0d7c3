/*
 * Gathers vertices and index triples for a graphic and copies them into a Mesh. Vertices are added
 * first, triangles then name them by position, and FillMesh hands over the result. The stream
 * methods convert to and from a flat list with three vertices per triangle.
 */
#include "platform/engine/ui/vertex_helper.h"

namespace engine {

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0, Vector2 uv1,
                           Vector3 normal, Vector4 tangent) {
  _vertices.push_back({position, color, uv0, uv1, normal, tangent});
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  // All three are checked before any is stored, so a refused triangle leaves the indices as they
  // were. A negative index has to be caught here, as the cast below would make it huge.
  for (int index : {a, b, c}) {
    if (index < 0 || index >= CurrentVertCount()) {
      throw ArgumentError("a triangle names the vertex " + std::to_string(index) + " of " +
                          std::to_string(CurrentVertCount()));
    }
  }
  _indices.insert(_indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
}

UIVertex VertexHelper::PopulateUIVertex(int index) const {
  if (index < 0 || index >= CurrentVertCount()) {
    throw ArgumentError("there is no vertex " + std::to_string(index));
  }
  return _vertices[index];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  if (index < 0 || index >= CurrentVertCount()) {
    throw ArgumentError("there is no vertex " + std::to_string(index));
  }
  _vertices[index] = vertex;
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
  // Drops an unfinished triangle at the end: of 7 vertices, 6 are used.
  const size_t whole = stream.size() - stream.size() % 3;
  for (size_t i = 0; i < whole; ++i) {
    _indices.push_back(uint32_t(_vertices.size()));
    _vertices.push_back(stream[i]);
  }
}

std::vector<UIVertex> VertexHelper::GetUIVertexStream() const {
  std::vector<UIVertex> stream;
  stream.reserve(_indices.size());
  // Shared vertices are repeated: a quad of 4 vertices and 6 indices gives 6.
  for (uint32_t index : _indices) stream.push_back(_vertices[index]);
  return stream;
}

void VertexHelper::FillMesh(Mesh& mesh) const {
  mesh.Clear();
  for (const UIVertex& v : _vertices) {
    mesh.vertices.push_back(v.position);
    mesh.colors.push_back(v.color.ToColor());
    mesh.uv.push_back(v.uv0);
    mesh.uv2.push_back(v.uv1);
    mesh.normals.push_back(v.normal);
    mesh.tangents.push_back(v.tangent);
  }
  mesh.triangles.assign(_indices.begin(), _indices.end());
  // Comes last, once the mesh is complete.
  mesh.MarkChanged();
}

}  // namespace engine

// What a graphic fills with its mesh: vertices and the triangles between them.
#pragma once

#include <vector>

#include "platform/engine/render/mesh.h"
#include "platform/engine/render/vertex.h"

namespace engine {

class VertexHelper {
 public:
  void Clear() {
    _vertices.clear();
    _indices.clear();
  }
  int CurrentVertCount() const { return int(_vertices.size()); }
  int CurrentIndexCount() const { return int(_indices.size()); }

  void AddVert(const UIVertex& vertex) { _vertices.push_back(vertex); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    _vertices.push_back({.position = position, .color = color, .uv0 = uv0});
  }
  void AddVert(Vector3 position, Color32 color, Vector2 uv0, Vector2 uv1, Vector3 normal,
               Vector4 tangent);
  // Throws when an index names no vertex yet.
  void AddTriangle(int a, int b, int c);
  UIVertex PopulateUIVertex(int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);

  // Three vertices per triangle, both ways.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
  std::vector<UIVertex> GetUIVertexStream() const;

  void FillMesh(Mesh& mesh) const;

  const std::vector<UIVertex>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }

  static void Describe(Registry& types);

 private:
  std::vector<UIVertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace engine

// Triangles in an object's own space, for a mesh renderer or a graphic that supplies its own.
#pragma once

#include <vector>

#include "platform/engine/assets/asset.h"
#include "platform/engine/render/gpu_mesh.h"

namespace engine {

class Mesh : public Asset {
 public:
  // Every list but `vertices` and `triangles` may be empty, or as long as `vertices`.
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<Vector2> uv, uv2;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<int> triangles;  // three vertex indices each

  void Clear();
  // Tells the renderer that the lists changed.
  void MarkChanged() { ++_version; }

  // For the renderer: the card's copy, brought up to date. Throws when an index is out of range.
  GpuMesh& Upload();

  static void Describe(Registry& types);

 private:
  uint64_t _version = 1, _uploaded = 0;
  GpuMesh _gpu;
};

}  // namespace engine

// Vertices and triangle indices held on the graphics card, for the renderer and its callers.
#pragma once

#include <cstdint>
#include <span>

#include "platform/engine/render/vertex.h"

namespace engine {

class GpuMesh {
 public:
  GpuMesh() = default;
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;
  ~GpuMesh();

  // Replaces what it holds; the buffers grow but never shrink.
  void Upload(std::span<const UIVertex> vertices, std::span<const uint32_t> indices);
  // With the program bound: `count` indices from `first`.
  void Draw(int first, int count);
  int IndexCount() const { return _indices; }

 private:
  unsigned _array = 0, _vertexBuffer = 0, _indexBuffer = 0;
  size_t _vertexCapacity = 0, _indexCapacity = 0;
  int _indices = 0;
  uint64_t _generation = 0;
};

}  // namespace engine

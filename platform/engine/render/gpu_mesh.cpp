/*
 * Mesh data is copied into graphics buffers and drawn from there as triangles. The generation
 * number ties each mesh to the context its handles came from: Upload rebuilds them after a change,
 * while Draw and the destructor leave outdated ones alone. A mesh must therefore be uploaded again
 * in a new context before it shows.
 */
#include "platform/engine/render/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "platform/engine/render/gpu.h"

namespace engine {
namespace {

uint64_t generation = 0;

// The attribute reads from whichever vertex buffer is bound at the time. The stride is a whole
// UIVertex, because the attributes lie interleaved in one buffer.
void Attribute(GLuint index, GLint size, GLenum type, bool normalised, size_t offset) {
  glEnableVertexAttribArray(index);
  // The interface takes an offset into the bound buffer in the place of a pointer.
  glVertexAttribPointer(
      index, size, type, normalised, sizeof(UIVertex),
      reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

uint64_t gpu::Generation() { return generation; }
void gpu::SetGeneration(uint64_t value) { generation = value; }

GpuMesh::~GpuMesh() {
  // In a later context the same numbers may belong to other objects, and deleting them would
  // destroy those.
  if (!_array || _generation != gpu::Generation()) return;
  glDeleteVertexArrays(1, &_array);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteBuffers(1, &_indexBuffer);
}

void GpuMesh::Upload(std::span<const UIVertex> vertices, std::span<const uint32_t> indices) {
  if (_array && _generation != gpu::Generation()) _array = 0;
  if (!_array) {
    _generation = gpu::Generation();
    // New buffers have no storage, and a capacity of zero sends the first non-empty upload to
    // glBufferData, which allocates it.
    _vertexCapacity = _indexCapacity = 0;
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers its index buffer, which is why Draw binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    Attribute(0, 3, GL_FLOAT, false, offsetof(UIVertex, position));
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    Attribute(1, 4, GL_UNSIGNED_BYTE, true, offsetof(UIVertex, color));
    Attribute(2, 2, GL_FLOAT, false, offsetof(UIVertex, uv0));
    Attribute(3, 2, GL_FLOAT, false, offsetof(UIVertex, uv1));
    Attribute(4, 3, GL_FLOAT, false, offsetof(UIVertex, normal));
    Attribute(5, 4, GL_FLOAT, false, offsetof(UIVertex, tangent));
  }
  glBindVertexArray(_array);
  // The vertex array does not record this binding, so it must be made again for each upload.
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // Capacities count elements, not bytes. Uploads of 100, 60 and 120 vertices allocate 100,
  // overwrite the first 60, then allocate 120.
  if (vertices.size() > _vertexCapacity) {
    _vertexCapacity = vertices.size();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_DYNAMIC_DRAW);
  } else if (!vertices.empty()) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()),
                    vertices.data());
  }
  if (indices.size() > _indexCapacity) {
    _indexCapacity = indices.size();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), GL_DYNAMIC_DRAW);
  } else if (!indices.empty()) {
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size_bytes()),
                    indices.data());
  }
  // After a smaller upload old indices remain further back in the buffer; this count keeps callers
  // from drawing them.
  _indices = static_cast<int>(indices.size());
  // Unbinding stops a later index buffer binding elsewhere from being recorded in this array.
  glBindVertexArray(0);
}

void GpuMesh::Draw(int first, int count) {
  if (!_array || _generation != gpu::Generation() || count <= 0) return;
  glBindVertexArray(_array);
  // The offset is in bytes, so first 6 becomes 24. The range is not checked here: `first` and
  // `count` must stay within IndexCount.
  const size_t offset = size_t(first) * sizeof(uint32_t);
  // An offset into the bound index buffer, which the interface takes as a pointer.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  glBindVertexArray(0);
}

}  // namespace engine

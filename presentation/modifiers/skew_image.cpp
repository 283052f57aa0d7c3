/*
 * Moves the corners of an image's finished mesh, picking the offset by vertex index.
 */
#include "presentation/modifiers/skew_image.h"

namespace Framework {

void SkewImage::OnPopulateMesh(engine::VertexHelper& mesh) {
  engine::Image::OnPopulateMesh(mesh);
  for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
    // This is a local copy, so the moved vertex reaches the mesh only through SetUIVertex below.
    engine::UIVertex vertex = mesh.PopulateUIVertex(i);
    const base::Vector3 offset = i == 0   ? _offsetLeftBottom
                                 : i == 1 ? _offsetLeftTop
                                 : i == 2 ? _offsetRightTop
                                          : _offsetRightBottom;
    vertex.position = vertex.position + offset;
    mesh.SetUIVertex(vertex, i);
  }
}

}  // namespace Framework

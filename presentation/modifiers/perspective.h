// Tilts the line of the text on its object: after the text built its mesh, each vertex rises by
// its share of the width times tan(`angle`), from -half at the left edge to +half at the right, so
// that a positive angle makes the line climb to the right.
#pragma once

#include "platform/engine/ui/mesh_effect.h"

namespace Framework {

class Perspective : public engine::MeshEffect {
 public:
  // Degrees; read at the next build of the mesh, a change alone asks for none.
  float angle = 0;

  // A mesh of no width has no direction to tilt along and stays as it is.
  void ModifyMesh(engine::VertexHelper& mesh) override;

 private:
  std::vector<engine::UIVertex> _stream;
};

}  // namespace Framework

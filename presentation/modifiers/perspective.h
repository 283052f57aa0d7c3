// Tilts the line of the text on its object: after the text built its mesh, each vertex rises by
// its share of the width times tan(`angle`), from -half at the left edge to +half at the right, so
// that a positive angle makes the line climb to the right.
#pragma once

#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/text.h"

namespace Framework {

class Perspective : public engine::Behaviour, public engine::MeshModifier {
 public:
  // Degrees; read at the next build of the mesh, a change alone asks for none.
  float angle = 0;

  // A mesh of no width has no direction to tilt along and stays as it is.
  void ModifyMesh(engine::VertexHelper& mesh) override;

  const base::Class* NeededTransform() const override;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  base::Ref<engine::Text> _text;
  std::vector<engine::UIVertex> _stream;
};

}  // namespace Framework

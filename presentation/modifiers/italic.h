// Leans the glyphs of the text on its object: after the text built its mesh, every vertex of a
// glyph but its lowest ones moves right by `slope` layout units (left for a negative slope).
#pragma once

#include "platform/engine/ui/mesh_effect.h"

namespace Framework {

class Italic : public engine::MeshEffect {
 public:
  // Read at the next build of the mesh; a change alone asks for none.
  float slope = 0;

  void ModifyMesh(engine::VertexHelper& mesh) override;

 private:
  std::vector<engine::UIVertex> _stream;  // kept between builds
};

// Runs while the behaviour is on and the mesh has vertices: the mesh as a triangle list, changed
// by `change`, and put back as one. A list that is not whole glyphs of six vertices stays as it is.
template <class Change>
void ChangeTriangleList(engine::Behaviour& effect, engine::VertexHelper& mesh,
                        std::vector<engine::UIVertex>& stream, Change change) {
  if (!effect.IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
  stream = mesh.GetUIVertexStream();
  if (stream.size() % 6 != 0) return;
  if (!change(stream)) return;
  mesh.Clear();
  mesh.AddUIVertexTriangleStream(stream);
}

}  // namespace Framework

// Recolours every quad of a graphic, typically the glyphs of a text, with a vertical gradient: the
// top edge in one colour and the bottom in another, or with a third colour along a line between
// them that splits each quad into two bands.
#pragma once

#include <vector>

#include "platform/engine/render/camera.h"
#include "platform/engine/ui/mesh_effect.h"

namespace Game {

enum class GradientType { TowColor = 0, ThreeColor = 1 };

class TripleGradient : public engine::MeshEffect {
 public:
  // After changing one of these from native code, call SetGraphicDirty; scripts need not.
  GradientType m_GradientType = GradientType::TowColor;
  base::Color32 m_TopColor{255, 255, 255, 255};
  base::Color32 m_MiddleColor{255, 255, 255, 255};
  base::Color32 m_BottomColor{0, 0, 0, 255};
  // Where the middle colour lies, as a fraction of each quad's height from its top edge.
  float m_ColorOffset = 0.5f;
  base::Ref<engine::Camera> m_UICamera;  // kept for the scenes; the gradient does not use it

  // Expects quads whose corners run top-left, top-right, bottom-right, bottom-left, as glyphs
  // do; a mesh whose vertex count is not whole quads is left as it is.
  void ModifyMesh(engine::VertexHelper& vh) override;

  static void Describe(base::Registry& types);

 private:
  std::vector<engine::UIVertex> iVertices;  // kept between rebuilds for their room
};

}  // namespace Game

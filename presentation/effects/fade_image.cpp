#include "presentation/effects/fade_image.h"

namespace Game {

void FadeImage::OnPopulateMesh(engine::VertexHelper& mesh) {
  Mode = FadeMode::DownToUp;
  FadeEndAlpha = 40;
  Image::OnPopulateMesh(mesh);
  // A simple image's corners run bottom-left, top-left, top-right, bottom-right.
  for (int i = 0; i < mesh.CurrentVertCount(); ++i) {
    engine::UIVertex vertex = mesh.PopulateUIVertex(i);
    vertex.color.a = i == 1 || i == 2 ? FadeStartAlpha : FadeEndAlpha;
    mesh.SetUIVertex(vertex, i);
  }
}

}  // namespace Game

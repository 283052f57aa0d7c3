// An image whose corners carry different alpha values, so that it fades out towards its top.
#pragma once

#include <cstdint>

#include "platform/engine/ui/image.h"

enum class FadeMode {
  LeftTORight = 0,
  UpToDown = 1,
  LeftUpTORightDown = 2,
  LeftDownTORightUp = 3,
  DownToUp = 4
};

namespace Game {

class FadeImage : public engine::Image {
 public:
  // Every build of the mesh sets these two to DownToUp and 40 first, so those are what it draws
  // with: the top corners at FadeStartAlpha, the bottom ones at 40.
  FadeMode Mode = FadeMode::UpToDown;
  uint8_t FadeStartAlpha = 0;
  uint8_t FadeEndAlpha = 255;

  static void Describe(base::Registry& types);

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;
};

}  // namespace Game

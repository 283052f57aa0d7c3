// Makes the image on its object ignore touches on its nearly transparent pixels.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace Game {

class ImgAlphaFilter : public engine::Behaviour {
 public:
  // From 0 to 1: pointer hits on pixels of lower alpha pass through.
  float alphaThreshold = 0.5f;

  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
};

}  // namespace Game

// The toolkit's mirror image: the engine's, under the name that screens' scripts know it by.
#pragma once

#include "platform/engine/ui/mirror_image.h"

namespace Game {

class MirrorImage : public engine::MirrorImage {
 public:
  static void Describe(base::Registry& types);
};

}  // namespace Game

// kq's mirror image: the engine's, under the name that kq's scripts know it by.
#pragma once

#include "platform/engine/ui/mirror_image.h"

namespace kq::ulib {

class ComMirrorImage : public engine::MirrorImage {
 public:
  static void Describe(base::Registry& types);
};

}  // namespace kq::ulib

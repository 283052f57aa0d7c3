// A graphic that draws nothing but still stands in its layout rectangle, as an invisible target
// for the pointer.
#pragma once

#include "platform/engine/ui/graphic.h"

namespace kq::ulib {

class ComEmpty : public engine::Graphic {
 protected:
  void OnPopulateMesh(engine::VertexHelper&) override {}
};

}  // namespace kq::ulib

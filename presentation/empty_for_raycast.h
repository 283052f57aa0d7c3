// An invisible graphic that only catches pointer hits within its rectangle: its mesh is empty.
#pragma once

#include "platform/engine/ui/graphic.h"

namespace Framework {

class EmptyForRaycast : public engine::Graphic {
 public:
  static void Describe(base::Registry& types);

 protected:
  void OnPopulateMesh(engine::VertexHelper& mesh) override;
};

}  // namespace Framework

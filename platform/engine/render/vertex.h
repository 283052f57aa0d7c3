// One vertex as the card reads it, the same for the interface and for meshes.
#pragma once

#include "platform/base/data/vectors.h"

namespace engine {

using namespace base;

struct UIVertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  Vector2 uv0, uv1;
  Vector3 normal{0, 0, -1};
  Vector4 tangent{1, 0, 0, -1};
};

}  // namespace engine

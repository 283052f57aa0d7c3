// Draws the renderers of an object and its children together, in the sorting order of the group
// rather than each in its own, so that a tree of meshes moves up or down the drawing order as one.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace engine {

class Renderer;

class SortingGroup : public Behaviour {
 public:
  int sortingOrder = 0;

  // That of the nearest group above the renderer, its own object included, when that group is
  // enabled; else the renderer's own.
  static int SortingOrderOf(const Renderer& renderer);
};

}  // namespace engine

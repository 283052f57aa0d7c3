// Sets the render queue of the materials of the renderer on its object when it wakes: its own
// copies, or the shared materials that other renderers draw with too. -1 hands the queue back to
// the shaders.
#pragma once

#include "platform/engine/scene/behaviour.h"

namespace Framework {

enum class MaterialType { Shared = 0, Instance = 1 };

class RenderQueue : public engine::Behaviour {
 public:
  int _renderQueue = -1;
  MaterialType _targetMaterial = MaterialType::Shared;

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
};

// Gives the image on its object its sprite's size when it starts, then removes itself.
class SetNativeSize : public engine::Behaviour {
 public:
  static void Describe(base::Registry& types);

 protected:
  void OnStart() override;
};

}  // namespace Framework

// A check for the authoring tool: every tenth frame or so it reports the renderers below it whose
// objects are not on its layer, with their paths. Outside the tool it removes itself at once.
#pragma once

#include "platform/engine/scene/behaviour.h"
#include "presentation/graphics/layer_name.h"

namespace Game {

class RendererLayerCheckerInEditor : public engine::Behaviour {
 public:
  LayerName _layer = LayerName::Scene;
  int _layerInt = 0;

  // Reports now, whatever the frame.
  void Check();

  static void Describe(base::Registry& types);

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Game

// The options of a view's template: the named booleans of any template, and the switch of the
// view's show sound, which puts a ShowSound on the object while it is on.
#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/ui/canvas.h"
#include "runtime/util/object_holder.h"

namespace Framework {

class ViewOptions : public PrefabOptions {
 public:
  bool showSound() const { return _showSound; }
  void setShowSound(bool value);

  // Adds the ShowSound while the switch is on and there is none (it plays as it wakes), and
  // destroys it while the switch is off.
  void CheckShowSoundComponent();

  bool _showSound = false;  // as the template sets it

 protected:
  // A template's switch takes effect with its view.
  void OnWake() override;
};

// One display layer of the interface: its canvas, camera and container, set on the template, and
// the name and camera depth that it publishes when it wakes.
class ViewLayer : public engine::Behaviour {
 public:
  base::Ref<engine::Canvas> layerCanvas;
  base::Ref<engine::Camera> layerCamera;
  base::Ref<engine::Transform> layerContainer;

  std::string layerName;  // the object's
  float cameraDepth = 0;  // of `layerCamera`, which the template must set

 protected:
  void OnWake() override;
};

}  // namespace Framework

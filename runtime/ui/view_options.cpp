#include "runtime/ui/view_options.h"

#include "runtime/ui/show_sound.h"

namespace Framework {

void ViewOptions::setShowSound(bool value) {
  _showSound = value;
  CheckShowSoundComponent();
}

void ViewOptions::CheckShowSoundComponent() {
  // One awaiting destruction is gone already.
  base::Ref<ShowSound> present;
  for (const auto& component :
       Owner().GetComponents(base::ClassOf<ShowSound>(), engine::SceneObject::Search::Self, true)) {
    if (!component->IsDoomed()) present = static_cast<ShowSound*>(component.Get());
  }
  if (_showSound && !present) {
    Owner().AddComponent<ShowSound>();
  } else if (!_showSound && present) {
    engine::Destroy(base::Value(present));
  }
}

void ViewOptions::OnWake() {
  PrefabOptions::OnWake();
  CheckShowSoundComponent();
}

void ViewLayer::OnWake() {
  layerName = Owner().Name();
  if (!layerCamera) throw base::NullError(ToString() + ": the layer has no camera");
  cameraDepth = layerCamera->depth;
}

}  // namespace Framework

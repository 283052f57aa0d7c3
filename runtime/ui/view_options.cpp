/*
 * Keeps a view's ShowSound component in step with its switch, both when the view wakes and when
 * code changes the switch later, and lets a display layer publish its name and camera depth as it
 * wakes.
 */
#include "runtime/ui/view_options.h"

#include "platform/engine/scene/live_components.h"
#include "runtime/ui/show_sound.h"

namespace Framework {

void ViewOptions::setShowSound(bool value) {
  _showSound = value;
  CheckShowSoundComponent();
}

void ViewOptions::CheckShowSoundComponent() {
  // One awaiting destruction is gone already.
  const base::Ref<ShowSound> present = engine::LiveComponent<ShowSound>(Owner());
  if (_showSound && !present) {
    Owner().AddComponent<ShowSound>();
  } else if (!_showSound && present) {
    engine::Destroy(base::Value(present));
  }
}

void ViewOptions::OnWake() {
  // The base wake disables this component, yet setShowSound still works afterwards, since the
  // check never looks at the enabled state.
  PrefabOptions::OnWake();
  CheckShowSoundComponent();
}

void ViewLayer::OnWake() {
  layerName = Owner().Name();
  if (!layerCamera) throw base::NullError(ToString() + ": the layer has no camera");
  cameraDepth = layerCamera->depth;
}

}  // namespace Framework

/*
 * Compares the layer of the objects below it with one chosen layer and logs an error for each
 * renderer that differs. Waking decides whether the component stays at all, starting looks up the
 * layer number, and updates run the check on selected frames. It only reports; no layer is
 * changed.
 */
#include "presentation/graphics/renderer_layer_checker_in_editor.h"

#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/effects/particle_system.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "presentation/util/ui_utility.h"
#include "runtime/host/debug.h"

namespace Game {

void RendererLayerCheckerInEditor::OnWake() {
  if (!base::Settings<engine::DeviceSettings>().editor) {
    // Destroys this component alone, not the object it sits on.
    engine::Destroy(base::Value(base::Ref<RendererLayerCheckerInEditor>(this)));
  }
}

void RendererLayerCheckerInEditor::OnStart() { _layerInt = LayerNumber(_layer); }

void RendererLayerCheckerInEditor::OnUpdate() {
  const int frame = engine::Time::FrameNumber();
  // Both divisions must come out even, so the interval depends on the layer: number 5 gives a
  // divisor of 7 and a check every 70 frames, number 0 one every 10. Adding 2 also keeps the
  // divisor at 1 when the number is -1, where a smaller addition could divide by zero.
  if (frame % 10 == 0 && frame % (_layerInt + 2) == 0) Check();
}

void RendererLayerCheckerInEditor::Check() {
  // Mesh renderers, inactive ones too; particle renderers only when they draw.
  for (const auto& component : Owner().GetComponents(base::ClassOf<engine::MeshRenderer>(),
                                                     engine::SceneObject::Search::Children, true)) {
    const auto* renderer = static_cast<const engine::MeshRenderer*>(component.Get());
    // The cast gives null for a plain mesh renderer, which is therefore checked whether or not it
    // is active.
    const bool particles = dynamic_cast<const engine::ParticleSystemRenderer*>(renderer);
    if (particles && !renderer->IsActiveAndEnabled()) continue;
    const engine::SceneObject& object = component->Owner();
    if (object.layer == _layerInt) continue;
    // Fills {0} with the expected layer's name and {1} with the path of the object found.
    const base::Value values[] = {
        std::string(NameOf(_layer)),
        Framework::UIUtility::GetTransformPath(&component->GetTransform(), true)};
    Debug::LogErrorFormat("The layer should be {0}. {1}", values);
  }
}

}  // namespace Game

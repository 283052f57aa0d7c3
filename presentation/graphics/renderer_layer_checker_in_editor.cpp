#include "presentation/graphics/renderer_layer_checker_in_editor.h"

#include "platform/base/system/settings.h"
#include "platform/engine/device/device_settings.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "runtime/host/debug.h"

namespace Game {
namespace {

// The names from the root down, joined with "/"; on a device only the object's own name.
std::string TransformPath(const engine::Transform& transform, bool editorOnly) {
  if (editorOnly && !base::Settings<engine::DeviceSettings>().editor) {
    return transform.Owner().Name();
  }
  std::string path = transform.Owner().Name();
  for (auto parent = transform.Parent(); parent; parent = parent->Parent()) {
    path = parent->Owner().Name() + "/" + path;
  }
  return path;
}

}  // namespace

void RendererLayerCheckerInEditor::OnWake() {
  if (!base::Settings<engine::DeviceSettings>().editor) {
    engine::Destroy(base::Value(base::Ref<RendererLayerCheckerInEditor>(this)));
  }
}

void RendererLayerCheckerInEditor::OnStart() { _layerInt = LayerNumber(_layer); }

void RendererLayerCheckerInEditor::OnUpdate() {
  const int frame = engine::Time::FrameNumber();
  if (frame % 10 == 0 && frame % (_layerInt + 2) == 0) Check();
}

void RendererLayerCheckerInEditor::Check() {
  for (const auto& component : Owner().GetComponents(base::ClassOf<engine::Renderer>(),
                                                     engine::SceneObject::Search::Children, true)) {
    const engine::SceneObject& object = component->Owner();
    if (object.layer == _layerInt) continue;
    const base::Value values[] = {std::string(NameOf(_layer)),
                                  TransformPath(component->GetTransform(), true)};
    Debug::LogErrorFormat("The layer should be {0}. {1}", values);
  }
}

}  // namespace Game

#include "kq/ulib/display/root.h"

#include <algorithm>

#include "kq/ulib/display/stage.h"
#include "kq/ulib/launcher/com_launcher.h"
#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/input/event_system.h"
#include "platform/engine/render/camera.h"

namespace kq::ulib {
namespace {

// A handful of stages: an insertion sort, which keeps equal layers in their order.
void StableSortByLayer(std::vector<std::shared_ptr<Stage>>& stages) {
  for (size_t i = 1; i < stages.size(); ++i) {
    for (size_t j = i; j > 0 && stages[j]->Layer() < stages[j - 1]->Layer(); --j) {
      std::swap(stages[j], stages[j - 1]);
    }
  }
}

}  // namespace

Root::Root(const base::Ref<engine::SceneObject>& object, int cameraDepth) : Sprite3D(object, true) {
  engine::SceneObject& owner = RequireObject();
  _launcher = owner.GetComponent<ComLauncher>(engine::SceneObject::Search::Self, true);
  const auto lounge = engine::SceneObject::Create("Lounge");
  lounge->SetActive(false);
  lounge->GetTransform().SetParent(&owner.GetTransform(), false);
  _lounge = &lounge->GetTransform();
  if (engine::Camera::AllCameras().empty()) {
    const auto camera = owner.AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    camera->depth = static_cast<float>(cameraDepth);
  }
  if (!engine::AudioListener::Active()) owner.AddComponent<engine::AudioListener>();
  // The stages' raycasters hear the pointers only through an event system.
  if (!engine::EventSystem::Current()) owner.AddComponent<engine::EventSystem>();
}

std::shared_ptr<Node> Root::AddChildAt(const std::shared_ptr<Node>& child, int index) {
  if (!std::dynamic_pointer_cast<Stage>(child)) return nullptr;
  auto added = Sprite3D::AddChildAt(child, index);
  if (added) SortLayers();
  return added;
}

std::shared_ptr<Node> Root::RemoveChildAt(int index) {
  auto removed = Sprite3D::RemoveChildAt(index);
  if (auto* stage = dynamic_cast<Stage*>(removed.get())) stage->Destroy();
  return removed;
}

void Root::SortLayers() {
  std::vector<std::shared_ptr<Stage>> cameras, overlays;
  for (int i = 0; i < NumChildren(); ++i) {
    if (auto stage = std::dynamic_pointer_cast<Stage>(GetChildAt(i))) {
      (stage->Overlay() ? overlays : cameras).push_back(std::move(stage));
    }
  }
  StableSortByLayer(cameras);
  StableSortByLayer(overlays);
  float z = _launcher ? _launcher->FirstZ : ComLauncher::kFirstZ;
  const float spacing = _launcher ? _launcher->SpacingOfStages : ComLauncher::kSpacingOfStages;
  int index = 0;
  for (const auto& stage : cameras) {
    SetChildIndex(stage.get(), index++);
    const float length = stage->CameraLength();
    if (const auto& transform = stage->Transform()) {
      base::Vector3 position = transform->LocalPosition();
      position.z = z - length;
      transform->SetLocalPosition(position);
    }
    z -= length + spacing;
  }
  for (const auto& stage : overlays) SetChildIndex(stage.get(), index++);
}

}  // namespace kq::ulib

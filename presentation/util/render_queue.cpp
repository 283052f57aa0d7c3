/*
 * Two behaviours that each adjust a component on their own object once, from a lifecycle hook, and
 * leave things alone when that component is missing.
 */
#include "presentation/util/render_queue.h"

#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/live_components.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/image.h"

namespace Framework {

void RenderQueue::OnWake() {
  const auto renderer = engine::LiveComponent<engine::Renderer>(Owner());
  if (!renderer) return;
  const auto materials =
      _targetMaterial == MaterialType::Instance ? renderer->Materials() : renderer->sharedMaterials;
  for (const auto& material : materials) {
    // A renderer's list may have empty slots, which are skipped.
    if (material) material->renderQueue = _renderQueue;
  }
}

void SetNativeSize::OnStart() {
  if (const auto image = engine::LiveComponent<engine::Image>(Owner())) image->SetNativeSize();
  // Reached without an image too.
  engine::Destroy(this);
}

}  // namespace Framework

/*
 * Keeps the list of enabled raycasters and finds which graphics of a canvas lie under a pointer.
 * Raycast refreshes a cached list of graphics in drawing order through Gather, picks those whose
 * rectangle and own test accept the point, turns them topmost first and works out where the
 * pointer meets each one. EventCamera decides how: with a camera a hit gets a distance along the
 * ray, without one the distance stays 0 and the screen point serves as x and y of the world
 * position.
 */
#include "platform/engine/input/raycaster.h"

#include <algorithm>

#include "platform/base/system/global.h"
#include "platform/engine/render/window.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/ui/canvas.h"

namespace engine {
namespace {

struct Raycasters {
  std::vector<Ref<BaseRaycaster>> enabled;
};

}  // namespace

const std::vector<Ref<BaseRaycaster>>& BaseRaycaster::All() {
  auto& list = Global<Raycasters>().enabled;
  // Handles of destroyed raycasters are dropped at each call. The caller gets the shared list
  // itself, which changes when a raycaster is enabled or disabled.
  std::erase_if(list, [](const Ref<BaseRaycaster>& raycaster) { return !raycaster; });
  return list;
}

void BaseRaycaster::OnEnable() { Global<Raycasters>().enabled.push_back(this); }

void BaseRaycaster::OnDisable() {
  std::erase(Global<Raycasters>().enabled, Ref<BaseRaycaster>(this));
}

Ref<Canvas> GraphicRaycaster::GetCanvas() const { return Owner().GetComponent<Canvas>(); }

Ref<Camera> GraphicRaycaster::EventCamera() const {
  const Ref<Canvas> canvas = GetCanvas();
  if (!canvas || canvas->EffectiveMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
  const Ref<Canvas> root = canvas->RootCanvas();
  if (root && root->worldCamera) return root->worldCamera;
  return Camera::Main();
}

int GraphicRaycaster::SortOrderPriority() const {
  const Ref<Canvas> canvas = GetCanvas();
  if (canvas && canvas->EffectiveMode() == RenderMode::ScreenSpaceOverlay) {
    return canvas->SortingOrder();
  }
  return BaseRaycaster::SortOrderPriority();
}

int GraphicRaycaster::RenderOrderPriority() const {
  const Ref<Canvas> canvas = GetCanvas();
  if (canvas && canvas->EffectiveMode() == RenderMode::ScreenSpaceOverlay) {
    return canvas->RootCanvas() ? canvas->RootCanvas()->SortingOrder() : canvas->SortingOrder();
  }
  return BaseRaycaster::RenderOrderPriority();
}

void GraphicRaycaster::Raycast(PointerEventData& data, std::vector<RaycastResult>& results) {
  const Ref<Canvas> canvas = GetCanvas();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  const Ref<Camera> camera = EventCamera();
  const Vector2 point = data.position;
  // Outside the camera's part of the screen its canvas is not there.
  const Rect view =
      camera ? camera->PixelRect() : Rect{0, 0, float(Screen::Width()), float(Screen::Height())};
  if (!view.Contains(point)) return;

  // The sum of the three counters stands for the state of the scene: while it is unchanged the
  // cached list is used again. An empty list is gathered anew each time.
  const uint64_t state = Transform::HierarchyCount() + SceneObject::ActivityCount() +
                         Global<CanvasSystem>().StructureCount();
  if (state != _gathered || _graphics.empty()) {
    _gathered = state;
    _graphics.clear();
    Gather(canvas->Owner(), true);
  }
  _hits.clear();
  for (const Hit& each : _graphics) {
    Graphic* graphic = each.graphic.Get();
    if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
    const RectTransform& rect = graphic->GetRectTransform();
    const auto local = rect.ScreenPointToLocal(point, camera);
    if (!local || !rect.GetRect().Contains(*local)) continue;
    if (graphic->Raycast(point, camera)) _hits.push_back(each);
  }
  // Those drawn last are on top.
  std::reverse(_hits.begin(), _hits.end());

  std::optional<Ray> ray;
  if (camera) ray = camera->ScreenPointToRay({point.x, point.y, 0});
  const Vector3 facing = camera ? camera->GetTransform().Forward() : Vector3{0, 0, 1};
  for (const Hit& hit : _hits) {
    const Transform& transform = hit.graphic->GetTransform();
    const Vector3 normal = transform.Forward();
    // A graphic turned half round has the forward (0, 0, -1), which gives -1 against an overlay's
    // facing; one seen edge-on gives 0 and is skipped too.
    if (ignoreReversedGraphics && Dot(facing, normal) <= 0) continue;
    float distance = 0;
    Vector3 world{point.x, point.y, transform.Position().z};
    if (ray) {
      const float along = Dot(ray->direction, normal);
      // A ray along the graphic's plane does not cross it, and the division below would be by
      // almost 0.
      if (std::abs(along) < 1e-6f) continue;
      // Where the ray crosses the plane: from z -10 along (0, 0, 1), a graphic at z 0 with that
      // same normal gives 10 / 1 = 10.
      distance = Dot(transform.Position() - ray->origin, normal) / along;
      if (distance < 0) continue;  // behind the camera
      world = ray->GetPoint(distance);
    }
    RaycastResult result;
    result.gameObject = &hit.graphic->Owner();
    result.module = this;
    result.distance = distance;
    result.index = static_cast<float>(results.size());
    result.depth = hit.depth;
    // A nested canvas that does not override sorting counts with the order of its root.
    result.sortingOrder = canvas->RootCanvas() && !canvas->OverrideSorting()
                              ? canvas->RootCanvas()->SortingOrder()
                              : canvas->SortingOrder();
    result.worldPosition = world;
    result.worldNormal = normal * -1.0f;
    result.screenPosition = point;
    results.push_back(std::move(result));
  }
}

// In drawing order, so that the depth of what draws later is higher.
void GraphicRaycaster::Gather(SceneObject& object, bool top) {
  if (!top) {
    const auto nested = object.GetComponent<Canvas>();
    if (nested && nested->IsActiveAndEnabled()) return;
  }
  object.GetComponents(ClassOf<Graphic>(), _components);
  for (const auto& component : _components) {
    auto* graphic = static_cast<Graphic*>(component.Get());
    if (graphic->IsActiveAndEnabled()) {
      _graphics.push_back({graphic, static_cast<int>(_graphics.size())});
    }
  }
  // The children wait until the loop above is done, because each call refills the shared
  // _components.
  for (SceneObject* child : object.Children()) {
    if (child->IsActiveInHierarchy()) Gather(*child, false);
  }
}

}  // namespace engine

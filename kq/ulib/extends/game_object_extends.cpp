#include "kq/ulib/extends/game_object_extends.h"

#include "platform/engine/animation/animator.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/rect_transform.h"

namespace kq::ulib {
namespace {

using engine::SceneObject;

}  // namespace

bool GameObjectExtends::GetVisibleInHierarchy(const Object& object) {
  return object.IsActiveInHierarchy();
}

bool GameObjectExtends::GetVisible(const Object& object) { return object.IsActive(); }

SceneObject& GameObjectExtends::SetVisible(Object& object, bool visible) {
  object.SetActive(visible);
  return object;
}

float GameObjectExtends::GetAlpha(const Object& object) {
  if (const auto group = object.GetComponent<engine::CanvasGroup>()) return group->Alpha();
  if (const auto graphic = object.GetComponent<engine::Graphic>()) return graphic->GetColor().a;
  if (const auto renderer = object.GetComponent<engine::Renderer>();
      renderer && !renderer->sharedMaterials.empty() && renderer->sharedMaterials.front()) {
    return renderer->sharedMaterials.front()->GetMainColor().a;
  }
  return 1;
}

SceneObject& GameObjectExtends::SetAlpha(Object& object, float alpha) {
  if (const auto group = object.GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(alpha);
  } else if (const auto graphic = object.GetComponent<engine::Graphic>()) {
    base::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
  } else if (const auto renderer = object.GetComponent<engine::Renderer>()) {
    for (const auto& material : renderer->Materials()) {
      if (!material) continue;
      base::Color color = material->GetMainColor();
      color.a = alpha;
      material->SetMainColor(color);
    }
  }
  return object;
}

base::Color GameObjectExtends::GetColor(const Object& object) {
  if (const auto graphic = object.GetComponent<engine::Graphic>()) return graphic->GetColor();
  if (const auto renderer = object.GetComponent<engine::Renderer>();
      renderer && !renderer->sharedMaterials.empty() && renderer->sharedMaterials.front()) {
    return renderer->sharedMaterials.front()->GetMainColor();
  }
  return {0, 0, 0, 1};
}

SceneObject& GameObjectExtends::SetColor(Object& object, float r, float g, float b) {
  if (const auto graphic = object.GetComponent<engine::Graphic>()) {
    graphic->SetColor({r, g, b, graphic->GetColor().a});
  } else if (const auto renderer = object.GetComponent<engine::Renderer>()) {
    for (const auto& material : renderer->Materials()) {
      if (material) material->SetMainColor({r, g, b, material->GetMainColor().a});
    }
  }
  return object;
}

SceneObject& GameObjectExtends::SetColor255(Object& object, int r, int g, int b) {
  return SetColor(object, static_cast<float>(r) / 255, static_cast<float>(g) / 255,
                  static_cast<float>(b) / 255);
}

base::Ref<ComEventDispatcher> GameObjectExtends::GetEventDispatcher(Object& object, bool autoAdd) {
  return Get<ComEventDispatcher>(object, autoAdd);
}

base::Ref<engine::Animator> GameObjectExtends::GetAnimator(Object& object, bool autoAdd) {
  return Get<engine::Animator>(object, autoAdd);
}

base::Ref<engine::RectTransform> GameObjectExtends::GetRectTransform(const Object& object) {
  return dynamic_cast<engine::RectTransform*>(&object.GetTransform());
}

SceneObject& GameObjectExtends::AddEventListener(Object& object, std::string_view type,
                                                 EventHandler handler, base::List cache) {
  GetEventDispatcher(object, true)->AddEventListener(type, std::move(handler), std::move(cache));
  return object;
}

SceneObject& GameObjectExtends::Once(Object& object, std::string_view type, EventHandler handler,
                                     base::List cache) {
  GetEventDispatcher(object, true)->Once(type, std::move(handler), std::move(cache));
  return object;
}

SceneObject& GameObjectExtends::RemoveEventListener(Object& object,
                                                    std::optional<std::string_view> type,
                                                    const EventHandler& handler) {
  GetEventDispatcher(object, true)->RemoveEventListener(type, handler);
  return object;
}

bool GameObjectExtends::HasEventListener(Object& object, std::optional<std::string_view> type,
                                         const EventHandler& handler) {
  return GetEventDispatcher(object, true)->HasEventListener(type, handler);
}

bool GameObjectExtends::Dispatch(Object& object, std::string_view type, base::List args) {
  return GetEventDispatcher(object, true)->Dispatch(type, std::move(args));
}

void GameObjectExtends::Dispatch(Object& object, const std::shared_ptr<Event>& event) {
  GetEventDispatcher(object, true)->Dispatch(event);
}

std::vector<std::string> GameObjectExtends::GetHolderKeys(const Object& object) {
  const auto holder = object.GetComponent<ComHolder>();
  return holder ? holder->Keys : std::vector<std::string>();
}

std::vector<std::shared_ptr<engine::Asset>> GameObjectExtends::GetHolderValues(
    const Object& object) {
  const auto holder = object.GetComponent<ComHolder>();
  return holder ? holder->Values : std::vector<std::shared_ptr<engine::Asset>>();
}

std::shared_ptr<engine::Asset> GameObjectExtends::GetFromHolder(const Object& object,
                                                                const std::string& key) {
  const auto holder = object.GetComponent<ComHolder>();
  return holder ? holder->Retrieve(key) : nullptr;
}

}  // namespace kq::ulib

// The short, chainable vocabulary that scripts and the display tree use on any scene object: its
// visibility, its alpha and colour whatever draws it, its typed components, its transform, kq
// events on it and the named assets of its holder. Setters give back the object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kq/ulib/components/com_event_dispatcher.h"
#include "kq/ulib/components/com_holder.h"
#include "platform/base/data/vectors.h"
#include "platform/engine/scene/scene_object.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

namespace kq::ulib {

class GameObjectExtends {
 public:
  using Object = engine::SceneObject;

  static bool GetVisibleInHierarchy(const Object& object);
  static bool GetVisible(const Object& object);
  static Object& SetVisible(Object& object, bool visible);

  // A canvas group first, then a graphic, then a renderer's materials; 1 without any.
  static float GetAlpha(const Object& object);
  static Object& SetAlpha(Object& object, float alpha);
  // A graphic's, else the first material's; opaque black without either.
  static base::Color GetColor(const Object& object);
  // Keeps the alpha.
  static Object& SetColor(Object& object, float r, float g, float b);
  static Object& SetColor255(Object& object, int r, int g, int b);

  // The object's T; without one, a new one when `autoAdd` is set, else null.
  template <class T>
  static base::Ref<T> Get(Object& object, bool autoAdd) {
    if (auto found = object.GetComponent<T>()) return found;
    return autoAdd ? object.AddComponent<T>() : nullptr;
  }
  static base::Ref<ComEventDispatcher> GetEventDispatcher(Object& object, bool autoAdd);
  static base::Ref<engine::Animator> GetAnimator(Object& object, bool autoAdd);
  // Null when the object's transform is a plain one.
  static base::Ref<engine::RectTransform> GetRectTransform(const Object& object);

  // On the object's dispatcher, which each of these adds when the object has none.
  static Object& AddEventListener(Object& object, std::string_view type, EventHandler handler,
                                  base::List cache = {});
  static Object& Once(Object& object, std::string_view type, EventHandler handler,
                      base::List cache = {});
  static Object& RemoveEventListener(Object& object, std::optional<std::string_view> type = {},
                                     const EventHandler& handler = nullptr);
  static bool HasEventListener(Object& object, std::optional<std::string_view> type = {},
                               const EventHandler& handler = nullptr);
  static bool Dispatch(Object& object, std::string_view type, base::List args = {});
  static void Dispatch(Object& object, const std::shared_ptr<Event>& event);

  // New lists, empty without a holder.
  static std::vector<std::string> GetHolderKeys(const Object& object);
  static std::vector<std::shared_ptr<engine::Asset>> GetHolderValues(const Object& object);
  static std::shared_ptr<engine::Asset> GetFromHolder(const Object& object, const std::string& key);
  template <class T>
  static std::shared_ptr<T> GetFromHolder(const Object& object, const std::string& key) {
    const auto holder = object.GetComponent<ComHolder>();
    return holder ? holder->Retrieve<T>(key) : nullptr;
  }
};

}  // namespace kq::ulib

// Small additions to scene objects for the services.
#pragma once

#include "platform/engine/scene/scene_object.h"

namespace Framework {

class GameObjectExtensions {
 public:
  // The object's own T, or a new one; null for a missing or destroyed object.
  template <class T>
  static base::Ref<T> GetOrAddComponent(const base::Ref<engine::SceneObject>& object) {
    if (!object) return nullptr;
    if (base::Ref<T> found = object->GetComponent<T>(engine::SceneObject::Search::Self, true)) {
      return found;
    }
    return object->AddComponent<T>();
  }
};

}  // namespace Framework

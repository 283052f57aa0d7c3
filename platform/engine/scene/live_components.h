// Lookups of components that skip those handed to Destroy: they stay on their object until the
// end of the frame, and code or a script that removes one and sets it again in that frame means a
// new one.
#pragma once

#include "platform/engine/scene/scene_object.h"

namespace engine {

template <class T>
base::Ref<T> LiveComponent(const SceneObject& object) {
  for (const auto& component :
       object.GetComponents(base::ClassOf<T>(), SceneObject::Search::Self, true)) {
    if (component && !component->IsDoomed()) return static_cast<T*>(component.Get());
  }
  return nullptr;
}

template <class T>
base::Ref<T> LiveOrAddedComponent(SceneObject& object) {
  if (base::Ref<T> found = LiveComponent<T>(object)) return found;
  return object.AddComponent<T>();
}

}  // namespace engine

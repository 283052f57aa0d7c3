// The component host: it creates each service on its own object and restarts them all, in the
// order of creation.
#pragma once

#include <vector>

#include "platform/engine/scene/scene_object.h"
#include "runtime/host/framework_component.h"

namespace Framework {

class Manager : public engine::Behaviour {
 public:
  // The new service wakes inside this call. There is no check for duplicates.
  template <class T>
  base::Ref<T> AddComponent() {
    static_assert(std::is_base_of_v<FrameworkComponent, T>);
    base::Ref<T> component = Owner().AddComponent<T>();
    _components.push_back(component.Get());
    return component;
  }

  // In creation order; a failure stops at that service.
  void RestartAllComponents();

  const std::vector<base::Ref<FrameworkComponent>>& Components() const { return _components; }

 private:
  std::vector<base::Ref<FrameworkComponent>> _components;
};

}  // namespace Framework

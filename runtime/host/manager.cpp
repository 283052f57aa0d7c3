#include "runtime/host/manager.h"

namespace Framework {

void Manager::RestartAllComponents() {
  const auto components = _components;
  for (const auto& component : components) {
    if (component) component->Restart();
  }
}

}  // namespace Framework

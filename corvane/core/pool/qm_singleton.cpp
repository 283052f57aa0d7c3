#include "corvane/core/pool/qm_singleton.h"

namespace QuenMoor::CorVane::Core {

std::shared_ptr<void> QMSingleton::Get(const Key& type,
                                       const std::function<std::shared_ptr<void>()>& make) {
  Registry& registry = base::Global<Registry>();
  std::shared_ptr<Slot> slot;
  {
    std::lock_guard lock(registry.lock);
    auto& entry = registry.s_instanceCache[type];
    // A made instance never changes while its slot is in the map.
    if (entry && entry->ready) return entry->instance;
    if (!entry) entry = std::make_shared<Slot>();
    slot = entry;
  }
  // A maker that throws leaves the slot unmade, so the next caller tries again.
  std::call_once(slot->made, [&] {
    slot->instance = make();
    slot->ready = slot->instance != nullptr;
  });
  return slot->instance;
}

std::shared_ptr<void> QMSingleton::Remove(const Key& type) {
  Registry& registry = base::Global<Registry>();
  std::shared_ptr<Slot> slot;
  {
    std::lock_guard lock(registry.lock);
    const auto found = registry.s_instanceCache.find(type);
    if (found == registry.s_instanceCache.end()) return nullptr;
    slot = std::move(found->second);
    registry.s_instanceCache.erase(found);
  }
  // Waits for a maker still running on another thread, so that its instance is what comes back.
  std::call_once(slot->made, [] {});
  return slot->instance;
}

bool QMSingleton::Has(const Key& type) {
  Registry& registry = base::Global<Registry>();
  std::lock_guard lock(registry.lock);
  const auto found = registry.s_instanceCache.find(type);
  return found != registry.s_instanceCache.end() && found->second->ready;
}

}  // namespace QuenMoor::CorVane::Core

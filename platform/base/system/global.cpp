#include "platform/base/system/global.h"

#include <mutex>
#include <vector>

#include "platform/base/tasks/task.h"
#include "platform/base/tasks/threads.h"

namespace base {
namespace {

// Recursive, because one global's constructor may ask for another.
std::recursive_mutex slotsMutex;
std::vector<detail::GlobalSlot*> slots;

detail::GlobalSlot* SlotAt(size_t index) {
  std::lock_guard lock(slotsMutex);
  return index < slots.size() ? slots[index] : nullptr;
}

detail::GlobalSlot* TakeNewestSlot() {
  std::lock_guard lock(slotsMutex);
  if (slots.empty()) return nullptr;
  auto* slot = slots.back();
  slots.pop_back();
  return slot;
}

}  // namespace

void* detail::CreateGlobal(GlobalSlot& slot) {
  std::lock_guard lock(slotsMutex);
  if (void* instance = slot.instance.load()) return instance;
  void* instance = slot.create();
  slots.push_back(&slot);
  slot.instance.store(instance, std::memory_order_release);
  return instance;
}

void ResetProcess() {
  detail::CloseQueues();
  for (size_t index = 0; auto* slot = SlotAt(index); ++index) slot->stopThreads(slot->instance);
  detail::UnwindSuspendedTasks();
  // A destructor may bring another global back to life; it is then the newest and goes next.
  while (auto* slot = TakeNewestSlot()) {
    slot->stopThreads(slot->instance);
    slot->destroy(slot->instance);
    slot->instance = nullptr;
  }
  detail::OpenQueues();
}

}  // namespace base

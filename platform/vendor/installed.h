// The implementation of an outside service that the process uses: the desktop stand-in unless
// another was installed. Each test starts with a fresh stand-in, as the slot is process state.
#pragma once

#include <memory>
#include <mutex>

#include "platform/base/system/global.h"

namespace vendor {

template <class Interface, class StandIn>
class Installed {
 public:
  static std::shared_ptr<Interface> Get() {
    Slot& slot = base::Global<Slot>();
    std::lock_guard lock(slot.mutex);
    if (!slot.service) slot.service = std::make_shared<StandIn>();
    return slot.service;
  }
  static void Install(std::shared_ptr<Interface> service) {
    Slot& slot = base::Global<Slot>();
    std::lock_guard lock(slot.mutex);
    slot.service = std::move(service);
  }

 private:
  struct Slot {
    std::mutex mutex;
    std::shared_ptr<Interface> service;
    void StopThreads() {
      std::lock_guard lock(mutex);
      if (service) service->StopThreads();
    }
  };
};

}  // namespace vendor

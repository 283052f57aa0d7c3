// The one answerer of an interface for the whole process. A component installs itself when it wakes
// and is asked only while it lives; a plain object is kept alive by the slot. Main thread only.
#pragma once

#include <memory>

#include "platform/base/system/global.h"
#include "platform/base/types/ref.h"

namespace Framework {

template <class Interface>
class Installed {
 public:
  template <class T>
    requires(std::is_base_of_v<base::Object, T> && std::is_base_of_v<Interface, T>)
  static void Install(T& component) {
    TheSlot() = {base::Ref<base::Object>(&component), &component, nullptr};
  }
  static void Install(std::shared_ptr<Interface> object) {
    Interface* target = object.get();
    TheSlot() = {nullptr, target, std::move(object)};
  }

  // Null when none was installed, or the component that was has been destroyed.
  static Interface* Find() {
    const Slot& slot = TheSlot();
    if (slot.kept) return slot.target;
    return slot.owner ? slot.target : nullptr;
  }

 private:
  struct Slot {
    base::Ref<base::Object> owner;
    Interface* target = nullptr;
    std::shared_ptr<Interface> kept;
  };
  static Slot& TheSlot() { return base::Global<Slot>(); }

  // Only the interface that names itself here derives from it.
  Installed() = default;
  friend Interface;
};

}  // namespace Framework

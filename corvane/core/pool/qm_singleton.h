// The process-wide registry of one instance per type. Any thread may use it. A type's instance is
// made once even when many threads ask at once, and making one may ask for another.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "corvane/core/pool/factory.h"
#include "platform/base/system/global.h"

namespace QuenMoor::CorVane::Core {

class QMSingleton {
 public:
  template <class T>
  static std::shared_ptr<T> GetInstance() {
    return GetInstance<T>([](std::type_index) { return std::make_shared<T>(); });
  }

  template <class T>
  static std::shared_ptr<T> GetInstance(const std::shared_ptr<IFactory<T>>& factory) {
    return GetInstance<T>([factory](std::type_index) { return factory->Create(); });
  }

  template <class T>
  static std::shared_ptr<T> GetInstance(std::function<std::shared_ptr<T>(std::type_index)> make) {
    return std::static_pointer_cast<T>(
        Get(typeid(T), [&make] { return std::static_pointer_cast<void>(make(typeid(T))); }));
  }

  // The instance taken out of the registry, untouched; null when there was none.
  template <class T>
  static std::shared_ptr<T> DestroySingleton() {
    return std::static_pointer_cast<T>(Remove(typeid(T)));
  }

  template <class T>
  static bool HasInstance() {
    return Has(typeid(T));
  }

 private:
  // One per type: the maker runs under the slot's own once-flag, never under the map's lock.
  struct Slot {
    std::once_flag made;
    std::shared_ptr<void> instance;
    std::atomic<bool> ready = false;
  };
  struct Registry {
    std::mutex lock;
    std::unordered_map<std::type_index, std::shared_ptr<Slot>> s_instanceCache;
  };

  static std::shared_ptr<void> Get(std::type_index type,
                                   const std::function<std::shared_ptr<void>()>& make);
  static std::shared_ptr<void> Remove(std::type_index type);
  static bool Has(std::type_index type);
};

}  // namespace QuenMoor::CorVane::Core

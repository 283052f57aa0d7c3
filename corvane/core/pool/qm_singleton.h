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
        Get(KeyOf<T>(), [&make] { return std::static_pointer_cast<void>(make(typeid(T))); }));
  }

  // The instance taken out of the registry, untouched; null when there was none.
  template <class T>
  static std::shared_ptr<T> DestroySingleton() {
    return std::static_pointer_cast<T>(Remove(KeyOf<T>()));
  }

  template <class T>
  static bool HasInstance() {
    return Has(KeyOf<T>());
  }

 private:
  // One per type: the maker runs under the slot's own once-flag, never under the map's lock.
  struct Slot {
    std::once_flag made;
    std::shared_ptr<void> instance;
    std::atomic<bool> ready = false;
  };
  // A type with its hash, which hashes the type's name, worked out once: some instances are
  // asked for with every statistics record.
  struct Key {
    std::type_index type;
    size_t hash;
    bool operator==(const Key& other) const { return type == other.type; }
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return key.hash; }
  };
  template <class T>
  static const Key& KeyOf() {
    static const Key key{typeid(T), std::type_index(typeid(T)).hash_code()};
    return key;
  }
  struct Registry {
    std::mutex lock;
    std::unordered_map<Key, std::shared_ptr<Slot>, KeyHash> s_instanceCache;
  };

  static std::shared_ptr<void> Get(const Key& type,
                                   const std::function<std::shared_ptr<void>()>& make);
  static std::shared_ptr<void> Remove(const Key& type);
  static bool Has(const Key& type);
};

}  // namespace QuenMoor::CorVane::Core

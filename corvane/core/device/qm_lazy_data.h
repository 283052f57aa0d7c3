// Values made once, on first demand, by makers registered ahead: every reader of a key gets the
// one value, even readers that come while its maker runs, who wait for it. Each key has its own
// lock, so one maker may read another key. Values are stored untyped; reading one as another type
// throws std::bad_any_cast. Any thread.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "corvane/core/pool/factory.h"

namespace QuenMoor::CorVane::Core {

class QMLazyData {
 public:
  // The first maker registered for a key wins; one that comes after the value is made changes
  // nothing.
  template <class T>
  void AddLazy(const std::string& key, std::function<T()> factory) {
    std::lock_guard lock(_lock);
    if (!FactoryCache.contains(key)) {
      FactoryCache[key] =
          std::make_shared<Entry>([factory = std::move(factory)] { return std::any(factory()); });
    }
  }
  template <class T>
  void AddLazy(const std::string& key, std::shared_ptr<IFactory<T>> factory) {
    AddLazy<std::shared_ptr<T>>(key,
                                std::function<std::shared_ptr<T>()>(
                                    [factory = std::move(factory)] { return factory->Create(); }));
  }

  template <class T>
  T Get(const std::string& key, T defaultValue = T()) {
    const std::shared_ptr<Entry> entry = Find(key);
    if (!entry) return defaultValue;
    return std::any_cast<T>(entry->Value());
  }

  // The value made, or made now by `factory` and kept.
  template <class T>
  T GetOrCreate(const std::string& key, std::function<T()> factory) {
    AddLazy<T>(key, std::move(factory));
    return Get<T>(key);
  }

 private:
  struct Entry {
    explicit Entry(std::function<std::any()> maker) : _maker(std::move(maker)) {}
    const std::any& Value() {
      std::call_once(_once, [this] { _value = std::exchange(_maker, nullptr)(); });
      return _value;
    }

   private:
    std::once_flag _once;
    std::function<std::any()> _maker;
    std::any _value;
  };

  std::shared_ptr<Entry> Find(const std::string& key) {
    std::lock_guard lock(_lock);
    const auto found = FactoryCache.find(key);
    return found == FactoryCache.end() ? nullptr : found->second;
  }

  std::mutex _lock;  // over the map only, never while a maker runs
  // A key's entry holds its maker until the first read, then its value.
  std::map<std::string, std::shared_ptr<Entry>> FactoryCache;
};

}  // namespace QuenMoor::CorVane::Core

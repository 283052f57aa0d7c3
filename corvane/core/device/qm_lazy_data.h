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
    if (!DataCache.contains(key) && !FactoryCache.contains(key)) {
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
    std::shared_ptr<Entry> entry;
    {
      std::lock_guard lock(_lock);
      if (const auto made = DataCache.find(key); made != DataCache.end()) {
        return std::any_cast<T>(made->second);
      }
      const auto found = FactoryCache.find(key);
      if (found == FactoryCache.end()) return defaultValue;
      entry = found->second;
    }
    // Outside the lock, so that the maker may read other keys; readers meanwhile wait here.
    std::any value = entry->Value();
    std::lock_guard lock(_lock);
    if (const auto found = FactoryCache.find(key);
        found != FactoryCache.end() && found->second == entry) {
      FactoryCache.erase(found);
      DataCache.emplace(key, value);
    }
    return std::any_cast<T>(value);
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

  std::mutex _lock;  // over the maps only, never while a maker runs
  // A key is in one of them: registered and not yet made, or made.
  std::map<std::string, std::any> DataCache;
  std::map<std::string, std::shared_ptr<Entry>> FactoryCache;
};

}  // namespace QuenMoor::CorVane::Core

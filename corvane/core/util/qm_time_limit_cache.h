// A value that expires a fixed time after it was stored, and a map of such values that any thread
// may use. The clock is the device's uptime. An expired entry counts as absent everywhere.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "corvane/core/time/qm_time_utils.h"

namespace QuenMoor::CorVane::Core {

template <class TData>
class QMTimeLimitData {
 public:
  void Init(TData data, int64_t periodOfValidity) {
    _periodOfValidity = periodOfValidity;
    UpdateData(std::move(data));
  }
  void UpdateData(TData data) {
    _data = std::move(data);
    _createTime = QMTimeUtils::GetUptime();
  }
  void Clear() {
    _data.reset();
    _createTime = 0;
  }
  bool isExpired() const {
    return _createTime == 0 || _createTime + _periodOfValidity < QMTimeUtils::GetUptime();
  }
  // Drops an expired value.
  std::optional<TData> data() {
    if (isExpired()) {
      _data.reset();
      return std::nullopt;
    }
    return _data;
  }
  void data(TData value) { UpdateData(std::move(value)); }

 private:
  std::optional<TData> _data;
  int64_t _createTime = 0;  // uptime ms when stored; 0 = never
  int64_t _periodOfValidity = 0;
};

template <class TKey, class TData>
class QMTimeLimitCache {
 public:
  explicit QMTimeLimitCache(int64_t periodOfValidityMS) : _periodOfValidity(periodOfValidityMS) {}

  TData GetOrAdd(const TKey& key, const std::function<TData(const TKey&)>& valueFactory) {
    std::lock_guard lock(_lock);
    if (auto live = Live(key)) return *live;
    return Store(key, valueFactory(key));
  }

  TData AddOrUpdate(const TKey& key, const std::function<TData(const TKey&)>& addFactory,
                    const std::function<TData(const TKey&, const TData&)>& updateFactory) {
    std::lock_guard lock(_lock);
    auto live = Live(key);
    return Store(key, live ? updateFactory(key, *live) : addFactory(key));
  }

  bool TryAdd(const TKey& key, const std::function<TData(const TKey&)>& valueFactory) {
    std::lock_guard lock(_lock);
    if (Live(key)) return false;
    Store(key, valueFactory(key));
    return true;
  }

  // Stores newValue when the live entry holds oldValue, or when there is none and oldValue is
  // absent.
  bool TryUpdate(const TKey& key, const std::optional<TData>& oldValue, TData newValue) {
    std::lock_guard lock(_lock);
    const auto live = Live(key);
    if (live ? !(oldValue && *live == *oldValue) : oldValue.has_value()) return false;
    Store(key, std::move(newValue));
    return true;
  }

  bool TryGetValue(const TKey& key, std::optional<TData>& value) {
    std::lock_guard lock(_lock);
    value = Live(key);
    return value.has_value();
  }

  bool TryRemove(const TKey& key, std::optional<TData>& oldValue) {
    std::lock_guard lock(_lock);
    oldValue = Live(key);
    _cache.erase(key);
    return oldValue.has_value();
  }

  bool ContainsKey(const TKey& key) {
    std::lock_guard lock(_lock);
    return Live(key).has_value();
  }
  std::optional<TData> GetValue(const TKey& key) {
    std::lock_guard lock(_lock);
    return Live(key);
  }
  void SetValue(const TKey& key, TData value) {
    std::lock_guard lock(_lock);
    Store(key, std::move(value));
  }
  void Remove(const TKey& key) {
    std::lock_guard lock(_lock);
    _cache.erase(key);
  }
  void Clear() {
    std::lock_guard lock(_lock);
    _cache.clear();
  }

 private:
  std::optional<TData> Live(const TKey& key) {
    const auto found = _cache.find(key);
    return found == _cache.end() ? std::nullopt : found->second.data();
  }
  TData Store(const TKey& key, TData value) {
    _cache[key].Init(value, _periodOfValidity);
    return value;
  }

  std::mutex _lock;
  std::unordered_map<TKey, QMTimeLimitData<TData>> _cache;
  const int64_t _periodOfValidity;
};

}  // namespace QuenMoor::CorVane::Core

#include "kq/text/dynamic.h"

namespace kq {

base::Value Dynamic::Get(const std::string& key) const {
  auto found = cache.find(key);
  return found == cache.end() ? base::Value() : found->second;
}

void Dynamic::Set(const std::string& key, const base::Value& value) {
  auto found = cache.find(key);
  if (found == cache.end()) {
    if (value.IsNull()) return;
    cache.emplace(key, value);
    if (onChanged) onChanged->Trigger({key, value, nullptr});
    return;
  }
  const base::Value old = found->second;
  if (value.IsNull()) {
    cache.erase(found);
    if (onChanged) onChanged->Trigger({key, nullptr, old});
    return;
  }
  if (old == value) return;
  found->second = value;
  if (onChanged) onChanged->Trigger({key, value, old});
}

Dynamic& Dynamic::Clear() {
  cache.clear();
  return *this;
}

std::shared_ptr<Dynamic> Dynamic::Clone() const {
  auto copy = std::make_shared<Dynamic>();
  copy->cache = cache;
  return copy;
}

std::vector<std::string> Dynamic::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(cache.size());
  for (const auto& [key, value] : cache) keys.push_back(key);
  return keys;
}

Signal& Dynamic::OnChanged() {
  if (!onChanged) onChanged = std::make_shared<Signal>(base::Value(*this));
  return *onChanged;
}

}  // namespace kq

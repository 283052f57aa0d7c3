// A map that is walked in the order in which its keys were first added.
#pragma once

#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace base {

// Adding and erasing leave references and iterators to other entries valid.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Mapped>;
  using key_type = Key;
  using mapped_type = Mapped;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, mapped] : entries) (*this)[key] = mapped;
  }
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, mapped] : other) emplace(key, mapped);
  }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    _entries.swap(other._entries);
    _index.swap(other._index);
    return *this;
  }

  // Keeps the entry that is there, if any.
  std::pair<iterator, bool> emplace(const Key& key, Mapped mapped) {
    if (auto entry = find(key); entry != end()) return {entry, false};
    auto entry = _entries.emplace(_entries.end(), key, std::move(mapped));
    _index.emplace(key, entry);
    return {entry, true};
  }

  Mapped& operator[](const Key& key) { return emplace(key, Mapped()).first->second; }

  iterator find(const Key& key) {
    auto found = _index.find(key);
    return found == _index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

  // The mapped value, or null.
  Mapped* Find(const Key& key) {
    auto entry = find(key);
    return entry == end() ? nullptr : &entry->second;
  }
  const Mapped* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  iterator erase(const_iterator entry) {
    _index.erase(entry->first);
    return _entries.erase(entry);
  }
  bool erase(const Key& key) {
    auto entry = find(key);
    if (entry == end()) return false;
    erase(const_iterator(entry));
    return true;
  }
  void clear() { *this = OrderedMap(); }

  bool contains(const Key& key) const { return _index.contains(key); }
  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

 private:
  std::list<value_type> _entries;
  std::unordered_map<Key, iterator> _index;
};

}  // namespace base

// A stable sort by a key that reuses its scratch space, so that sorting at every frame allocates
// nothing once the lists have reached their size. The standard stable sort would take a buffer.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
  using K = decltype(key(items.front()));
  thread_local std::vector<std::pair<K, size_t>> order;
  thread_local std::vector<T> sorted;
  order.clear();
  for (size_t i = 0; i < items.size(); ++i) order.emplace_back(key(items[i]), i);
  std::sort(order.begin(), order.end());  // the index breaks ties
  sorted.clear();
  for (const auto& entry : order) sorted.push_back(std::move(items[entry.second]));
  items.swap(sorted);
}

}  // namespace engine

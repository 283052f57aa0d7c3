// A stable sort by a key. The standard one warns here about a deprecated buffer of the library.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace engine {

template <class T, class Key>
void StableSortBy(std::vector<T>& items, Key key) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const auto ka = key(items[a]), kb = key(items[b]);
    return ka < kb || (!(kb < ka) && a < b);
  });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (size_t index : order) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}

}  // namespace engine

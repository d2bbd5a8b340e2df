#pragma once

#include <algorithm>
#include <iterator>

namespace Kolvane {

// The size as an int, which is what the rules count in.
template <class Container>
constexpr int Count(const Container& items) {
  return static_cast<int>(std::size(items));
}

// The place of the first equal item, or -1.
template <class Container, class T>
int IndexOf(const Container& items, const T& value) {
  const auto found = std::find(std::begin(items), std::end(items), value);
  return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

template <class Container, class T>
bool Contains(const Container& items, const T& value) {
  return IndexOf(items, value) >= 0;
}

// Removes the first equal item only, and tells whether there was one.
template <class Container, class T>
bool RemoveFirst(Container& items, const T& value) {
  const auto found = std::find(items.begin(), items.end(), value);
  if (found == items.end()) return false;
  items.erase(found);
  return true;
}

}  // namespace Kolvane

#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

/// The position of the first item equal to `value`, or -1.
template <class T, class V>
int IndexOf(const std::vector<T>& list, const V& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T, class V>
bool Contains(const std::vector<T>& list, const V& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first item equal to `value`, and says whether there was one.
template <class T, class V>
bool RemoveFirst(std::vector<T>& list, const V& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

} // namespace engine

#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

/// A saved list. Copies of the pointer, the save table's among them, share the elements. Null differs from empty.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

/// The elements of a SharedArray: a type of its own, because lists and arrays are saved differently.
template <class T>
struct ArrayElements : std::vector<T> {
    using std::vector<T>::vector;
};

/// A saved array, shared like a SharedList.
template <class T>
using SharedArray = std::shared_ptr<ArrayElements<T>>;

template <class T>
SharedList<T> MakeList(std::initializer_list<T> elements = {}) {
    return std::make_shared<std::vector<T>>(elements);
}

template <class T>
SharedArray<T> MakeArray(size_t length) {
    return std::make_shared<ArrayElements<T>>(length);
}

} // namespace engine

#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// The enabled components that one facility serves, in the order in which they joined. They add themselves in
/// OnEnable and remove themselves in OnDisable, which is safe while the list is being walked.
template <class T>
class ComponentList {
public:
    void Add(T& component) { _items.push_back(&component); }

    void Remove(T& component) {
        const auto found = std::find(_items.rbegin(), _items.rend(), &component);
        if (found == _items.rend()) return;
        *found = nullptr;
        _hasGaps = true;
        CloseGaps();
    }

    /// Those that join meanwhile wait for the next walk. `visit` does not throw: see Component::Guard.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++_walks;
        for (size_t i = 0, count = _items.size(); i < count; ++i) {
            if (_items[i]) visit(*_items[i]);
        }
        --_walks;
        CloseGaps();
    }

private:
    void CloseGaps() {
        if (_walks > 0 || !_hasGaps) return;
        std::erase(_items, nullptr);
        _hasGaps = false;
    }

    std::vector<T*> _items;
    int _walks = 0;
    bool _hasGaps = false;
};

} // namespace engine

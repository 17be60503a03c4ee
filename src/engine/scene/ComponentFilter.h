#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Component;

/// Tells which components are of one class or interface, asking the language only once for each class.
class ComponentFilter {
public:
    template <class T>
    static ComponentFilter& Of() {
        static ComponentFilter filter([](Component* component) { return dynamic_cast<T*>(component) != nullptr; });
        return filter;
    }

    /// `component` is null or has passed the filter of T.
    template <class T>
    static Ref<T> Cast(Component* component) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return static_cast<T*>(component);
        } else {
            // From the pointer rather than from a reference to the component, which tests empty in destruction hooks.
            return engine::As<T>(component);
        }
    }

    bool Matches(Component& component);

private:
    enum class Answer : uint8_t { Unknown, Yes, No };

    explicit ComponentFilter(bool (*test)(Component*)) : _test(test) {}

    bool (*_test)(Component*);
    std::vector<Answer> _answersByClass;
};

} // namespace engine

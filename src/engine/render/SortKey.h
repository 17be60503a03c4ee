#pragma once

#include <compare>

namespace engine {

enum class SortingLayer { Background = -1, Default, Foreground, Interface };

/// Greater keys are drawn on top; of two equal ones, that which was begun later.
struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    /// Minus the depth.
    float nearness = 0;

    auto operator<=>(const SortKey&) const = default;
};

} // namespace engine

#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class Node;

/// A value over time, through keys joined by cubic pieces. It may overshoot its keys' values.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// The keys are in order of time.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);
    static Curve FromContent(const Node& node);

    /// Exactly the first or last value at and beyond the ends; 0 without keys.
    float Evaluate(float time) const;
    std::span<const Key> Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

/// A colour over time, blended between stops.
class Gradient {
public:
    struct Stop {
        float time = 0;
        Color color;
    };

    Gradient() = default;
    /// The stops are in order of time.
    explicit Gradient(std::vector<Stop> stops) : _stops(std::move(stops)) {}
    static Gradient FromContent(const Node& node);

    /// White without stops.
    Color Evaluate(float time) const;
    std::span<const Stop> Stops() const { return _stops; }

private:
    std::vector<Stop> _stops;
};

} // namespace engine

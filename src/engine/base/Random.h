#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A seeded sequence of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t Bits();
    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float low, float high);
    /// `high` excluded; `low` when the two are equal.
    int Range(int low, int high);
    Vec2 InsideUnitCircle();

    /// Makes the next draws fall at these fractions of their ranges, for tests of a rule's rare branches.
    void Foretell(std::initializer_list<float> fractions);

private:
    uint64_t _state;
    std::vector<float> _foretold;
};

/// The stream that gameplay draws from. The engine seeds it.
inline RandomStream Random;

} // namespace engine

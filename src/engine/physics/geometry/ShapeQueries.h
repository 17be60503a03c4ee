#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Shape;

/// How two shapes stand along the axis that parts them best.
struct Separation {
    /// Negative by the depth of an overlap. A gap between two corners reads somewhat less than their distance.
    float gap = 0;
    /// Points at the first shape.
    Vec3 normal;
};

/// Where a moving shape first touches another.
struct SweepHit {
    float distance = 0;
    /// Points at the moving shape.
    Vec3 normal;
    /// The shapes overlapped from the start; the distance is then 0 and the normal opposes the motion.
    bool startedInside = false;
};

Separation Separate(const Shape& first, const Shape& second);
/// Whether Separate(first, second).gap would be at most 0, told by the first axis that parts them where there is one.
bool Overlap(const Shape& first, const Shape& second);

/// `direction` has length 1, or is zero and finds nothing. Sliding along a face or leaving it is not a hit.
std::optional<SweepHit> Sweep(const Shape& moving, Vec3 direction, float maxDistance, const Shape& target);

/// Sweep, for many sweeps against one target by shapes that differ only in where they are: what depends on the
/// target and the orientation alone is worked out once. The target must outlive it.
class RepeatedSweep {
public:
    /// `moving` is like every shape that will be swept.
    RepeatedSweep(const Shape& moving, const Shape& target);

    std::optional<SweepHit> From(const Shape& moving, Vec3 direction, float maxDistance) const;

private:
    struct Axis {
        Vec3 direction;
        float targetMin = 0;
        float targetMax = 0;
        /// Half the moving box's breadth along the axis, which its place does not change.
        float reach = 0;
        bool isTwoWay = false;
    };

    const Shape& _target;
    std::vector<Axis> _axes;
    bool _isRound = false;
    bool _areAligned = false;
    bool _movesABox = false;
};

/// A point on the surface of `second` where the shapes touch, or nearly do. `normal` points at `first`.
Vec3 TouchPoint(const Shape& first, const Shape& second, Vec3 normal);

} // namespace engine

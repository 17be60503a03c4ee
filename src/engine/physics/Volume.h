#pragma once

#include <cstdint>

#include "engine/base/Math.h"
#include "engine/physics/geometry/Shape.h"

namespace engine {

/// The motion that a group of volumes shares.
struct Motion {
    Vec3 velocity;
    /// 0 on a frozen axis, otherwise 1.
    Vec3 freedom{1, 1, 1};
    /// A move that the shapes have already made, and that the next step retraces.
    Vec3 shift;
    /// How far it means to move in the step, the shift included; afterwards, how far it did.
    Vec3 travel;
    /// Side walls this near count as touched.
    float wallReach = 0;
    /// Pushes others and is never pushed.
    bool isKinematic = false;
    /// Set by a step that leaves it lying on something.
    bool isSupported = false;
    /// The collision world's count of pushes when it last pushed this motion.
    uint64_t pushedAt = 0;
};

/// A shape in the collision world. Its owner may change it between steps.
struct Volume {
    Shape shape;
    /// None for scenery.
    Motion* motion = nullptr;
    uint32_t layerBit = 1;
    uint32_t touchedLayers = ~0U;
    bool isTrigger = false;
    /// Given anew each time it is added, so that its touches begin afresh; 0 outside the world.
    uint32_t id = 0;
};

} // namespace engine

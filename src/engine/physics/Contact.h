#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Two solid colliders in touch, as one of them sees it. Shapes are convex, so one point and normal tell it all.
struct Contact {
    /// The other collider.
    Ref<Collider> collider;
    /// On the other collider's surface.
    Vec3 point;
    /// Points at the receiver: up from a floor. Exactly ±1 for a face along the axes.
    Vec3 normal;
};

} // namespace engine

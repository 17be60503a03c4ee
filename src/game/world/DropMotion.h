#pragma once

#include <optional>

#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/space/entity/Sprites.h"

namespace TVX {

/// The lift-and-fade of a drop being collected, at t from 0 to 1: the avatar rises from where it started, and the
/// body and shadow fade by the curve, keeping their colours.
struct PickupLift {
    float yFactor = 0.75f;
    const Curve& yCurve;
    const Curve& fadeCurve;

    void Apply(float t, Vec3 start, const Ref<SceneObject>& avatar, const Ref<SpriteComponent>& body,
               const Ref<SpriteComponent>& shadow) const;
};

/// How a falling drop meets what it touches.
namespace DropBounce {

/// What a contact did to a drop's velocity.
struct Result {
    Vec3 velocity;
    bool hitFloor = false;
};

/// A face that points up, met while falling, is a floor: the velocity bounces with the factors. An upright face is a
/// wall, and reflects the velocity. Anything else leaves it.
Result Apply(Vec3 velocity, Vec3 normal, Vec3 bounceFactors);

/// The floor below a point, on the floors' layer, within the usual reach; empty when there is none.
std::optional<Vec3> FloorBelow(Vec3 from);

} // namespace DropBounce

} // namespace TVX

#include "game/world/DropMotion.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// Below this a normal's height is an upright wall's.
constexpr float kFlatNormal = 0.01f;
/// Floor rays reach this far down.
constexpr float kFloorRayLength = 20;
const Layer kFloors("Default");

void SetAlpha(const Ref<SpriteComponent>& sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}

} // namespace

void PickupLift::Apply(float t, Vec3 start, const Ref<SceneObject>& avatar, const Ref<SpriteComponent>& body,
                       const Ref<SpriteComponent>& shadow) const {
    if (avatar) avatar->SetLocalPosition({start.x, start.y + yFactor * yCurve.Evaluate(t), start.z});
    const float alpha = fadeCurve.Evaluate(t);
    SetAlpha(body, alpha);
    SetAlpha(shadow, alpha);
}

namespace DropBounce {

Result Apply(Vec3 velocity, Vec3 normal, Vec3 bounceFactors) {
    if (normal.y > kFlatNormal && velocity.y < 0) {
        return {{velocity.x * bounceFactors.x, -velocity.y * bounceFactors.y, velocity.z * bounceFactors.z}, true};
    }
    if (std::abs(normal.y) <= kFlatNormal) return {velocity - 2 * glm::dot(velocity, normal) * normal, false};
    return {velocity, false};
}

std::optional<Vec3> FloorBelow(Vec3 from) {
    const auto hit = Physics::Raycast(from, {0, -1, 0}, kFloorRayLength, kFloors, Triggers::Ignore);
    if (!hit) return std::nullopt;
    return hit->point;
}

} // namespace DropBounce

} // namespace TVX

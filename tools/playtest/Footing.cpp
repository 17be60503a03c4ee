#include "playtest/Footing.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/world/Pit.h"

namespace playtest {
namespace {

/// How far clear of a pit's edge a bot walks, and how far ahead of a walking player it looks.
constexpr float kPitClearance = 0.4f;
constexpr float kLookAhead = 1;
/// The floor runs from about -4.5 at the front to -0.25 at the back: a pit's edge beyond these has no floor past it.
constexpr float kFloorFront = -4.25f;
constexpr float kFloorBack = -0.5f;
constexpr float kAtAWalk = 0.5f;
/// The last stretch of a walk to a place, which is walked.
constexpr float kSlowDown = 1;
constexpr float kEdgeSlack = 0.15f;
/// How near a thing lying on the floor is beside a fighter, from the near end of its solid part.
constexpr float kBesideX = 1.5f;
constexpr float kBesideZ = 0.8f;

} // namespace

Vec2 KeepOutOfPits(Vec3 here, Vec2 stick) {
    if (glm::length(stick) < 0.01f) return stick;
    const Vec2 ahead = Vec2(here.x, here.z) + glm::normalize(stick) * kLookAhead;
    for (const Ref<TVX::Pit>& pit : Scenes::FindAll<TVX::Pit>()) {
        const Ref<Collider> hole = pit->GetComponent<Collider>();
        if (!hole || !pit->IsActiveAndEnabled()) continue;
        const Bounds at = hole->WorldBounds();
        const float left = at.min.x - kPitClearance;
        const float right = at.max.x + kPitClearance;
        const float front = at.min.z - kPitClearance;
        const float back = at.max.z + kPitClearance;
        if (ahead.x <= left || ahead.x >= right || ahead.y <= front || ahead.y >= back) continue;
        const bool floorBehind = back < kFloorBack;
        const bool floorInFront = front > kFloorFront;
        if (!floorBehind && !floorInFront) continue;
        const bool byTheBack = floorBehind && (!floorInFront || back - here.z <= here.z - front);
        const float edge = byTheBack ? back : front;
        // Out to the edge first, with no step along the pit until the player is clear of it; then along it, at a
        // walk even where the stick only leant that way.
        const bool level = here.z > front && here.z < back;
        if (level) return {0, std::copysign(1.0f, edge - here.z)};
        // Up to the edge it may still go, as a detour round something by the wall does; no further.
        const bool atTheEdge = std::abs(here.z - edge) < kEdgeSlack;
        const float along = stick.x == 0 ? 0 : std::copysign(std::max(std::abs(stick.x), kAtAWalk), stick.x);
        if (!atTheEdge) return {along, stick.y};
        return {along, byTheBack ? std::max(stick.y, 0.0f) : std::min(stick.y, 0.0f)};
    }
    return stick;
}

bool PitAlong(Vec3 here, float side, float distance) {
    const float from = std::min(here.x, here.x + side * distance);
    const float to = std::max(here.x, here.x + side * distance);
    return std::ranges::any_of(Scenes::FindAll<TVX::Pit>(), [&](const Ref<TVX::Pit>& pit) {
        const Ref<Collider> hole = pit->GetComponent<Collider>();
        if (!hole || !pit->IsActiveAndEnabled()) return false;
        const Bounds at = hole->WorldBounds();
        return at.max.x > from && at.min.x < to && here.z > at.min.z - kPitClearance &&
               here.z < at.max.z + kPitClearance;
    });
}

Vec2 StickTowards(Vec3 here, Vec2 apart) {
    const float pace = glm::length(apart) < kSlowDown ? kAtAWalk : 1.0f;
    return KeepOutOfPits(here, glm::normalize(apart) * pace);
}

bool ThingLyingBeside(const TVX::CombatEntity& self) {
    return std::ranges::any_of(Scenes::FindAll<TVX::PickupObject>(), [&](const Ref<TVX::PickupObject>& thing) {
        if (thing->HasOwner()) return false;
        // From the near end of whatever of it is solid: a bench or a giant hammer is long.
        Vec3 nearest = thing->GetObject().Position();
        for (const Ref<Collider>& solid : thing->GetObject().GetComponentsInChildren<Collider>()) {
            const Vec3 point = solid->WorldBounds().ClosestPoint(self.Position());
            if (!solid->IsTrigger() && glm::distance(point, self.Position()) < glm::distance(nearest, self.Position()))
                nearest = point;
        }
        const Vec3 apart = nearest - self.Position();
        return std::abs(apart.x) <= kBesideX && std::abs(apart.z) <= kBesideZ;
    });
}

} // namespace playtest

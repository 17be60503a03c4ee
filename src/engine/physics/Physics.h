#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Where a cast first touched a collider.
struct CastHit {
    Ref<Collider> collider;
    /// On the collider's surface.
    Vec3 point;
    /// Points back at the cast. Exactly ±1 for a face along the axes.
    Vec3 normal;
    float distance = 0;

    /// Only BoxCastAll reports such colliders: at distance 0, with the world's origin as the point.
    bool StartedInside() const { return distance == 0 && point == Vec3(); }
};

/// Room for the hits of one cast.
using CastHits = std::array<CastHit, 32>;

/// The box that a cast moves. Any of the extents may be zero.
struct CastBox {
    Vec3 center;
    Vec3 halfExtents;
    /// Euler angles in degrees.
    Vec3 rotation{};
};

/// Whether a cast can hit triggers.
enum class Triggers { Hit, Ignore };

/// Questions to the collision world, which always sees objects where they are now. A direction may have any length;
/// a zero one finds nothing. Casts skip the colliders that they start inside, and allocate nothing.
namespace Physics {

/// For game code to apply: bodies do not fall by themselves.
inline constexpr Vec3 kGravity{0, -9.81f, 0};
/// The clearance that probes keep from surfaces. Shapes themselves have no margin.
inline constexpr float kContactOffset = 0.01f;

std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Hit);
std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                Triggers triggers = Triggers::Hit);
std::optional<CastHit> BoxCast(const CastBox& box, Vec3 direction, float length, LayerMask layers = LayerMask::All(),
                               Triggers triggers = Triggers::Hit);

/// Returns the part of `buffer` that it filled, with the nearest hits in order.
std::span<CastHit> RaycastAll(Vec3 origin, Vec3 direction, float length, std::span<CastHit> buffer,
                              LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);
/// The same, but it also lists what it starts inside: see CastHit::StartedInside.
std::span<CastHit> BoxCastAll(const CastBox& box, Vec3 direction, float length, std::span<CastHit> buffer,
                              LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

/// Lets two enabled colliders pass through each other, until it is undone or either is switched off.
void IgnoreCollision(Collider& a, Collider& b, bool isIgnored = true);

} // namespace Physics
} // namespace engine

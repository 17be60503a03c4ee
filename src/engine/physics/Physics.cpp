/*
 * Packs each question into a Cast and passes it to PhysicsWorld. Rays are casts of a point and box
 * casts are casts of a box; Nearest gives a single hit, while Collect fills the caller's buffer.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/internal/PhysicsWorld.h"

namespace engine::Physics {
namespace {

Shape ShapeOf(const CastBox& box) {
    // A box without rotation gets the exact identity, with no trigonometry to round its axes.
    return Shape::Box(box.center, box.halfExtents, box.rotation == Vec3() ? Mat3(1) : RotationFromEuler(box.rotation));
}

} // namespace

std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
    return PhysicsWorld::Get().Nearest({Shape::Point(origin), direction, length, layers, triggers});
}

std::optional<CastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // The distance is passed separately because the direction is not normalized: from the origin
    // to (0, 3, 4) the cast is 5 long.
    return Raycast(from, to - from, glm::distance(from, to), layers, triggers);
}

std::optional<CastHit> BoxCast(const CastBox& box, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
    return PhysicsWorld::Get().Nearest({ShapeOf(box), direction, length, layers, triggers});
}

std::span<CastHit> RaycastAll(Vec3 origin, Vec3 direction, float length, std::span<CastHit> buffer, LayerMask layers,
                              Triggers triggers) {
    return PhysicsWorld::Get().Collect({Shape::Point(origin), direction, length, layers, triggers}, buffer);
}

std::span<CastHit> BoxCastAll(const CastBox& box, Vec3 direction, float length, std::span<CastHit> buffer,
                              LayerMask layers, Triggers triggers) {
    Cast cast{ShapeOf(box), direction, length, layers, triggers};
    // RaycastAll leaves this at its default, so the two differ in more than their shape.
    cast.listsOverlaps = true;
    return PhysicsWorld::Get().Collect(cast, buffer);
}

void IgnoreCollision(Collider& a, Collider& b, bool isIgnored) {
    PhysicsWorld::Get().IgnorePair(a, b, isIgnored);
}

} // namespace engine::Physics

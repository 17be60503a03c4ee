/*
 * Moves a virtual camera's position so that its view fits a collider's outline. The view is first
 * clamped to the outline's bounding box, then pushed repeatedly by what its worst corner needs.
 * The result is blended in with damping at the Body stage, after the camera has followed its
 * target.
 */
#include "engine/camera/CameraConfiner.h"

#include <span>

#include "engine/physics/Collider2D.h"
#include "engine/types/Type.h"

namespace engine {
namespace {

constexpr int kMostPushes = 12;

Vec2 WayToOutline(Vec2 point, std::span<const Vec2> outline) {
    Vec2 shortest(INFINITY);
    // Starting from the last point includes the side that closes the outline.
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        const Vec2 side = to - from;
        // Two equal points in a row would otherwise divide zero by zero.
        const float along = side == Vec2() ? 0 : glm::dot(point - from, side) / LengthSquared(side);
        const Vec2 way = Lerp(from, to, along) - point;
        if (LengthSquared(way) < LengthSquared(shortest)) shortest = way;
        from = to;
    }
    return shortest;
}

/// The push that the corner furthest outside needs.
Vec2 LongestPush(Vec2 center, Vec2 halfSize, Collider2D& shape) {
    Vec2 longest;
    for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec2 corner = center + side * halfSize;
        if (shape.Contains(corner)) continue;
        const Vec2 push = WayToOutline(corner, shape.WorldPoints());
        if (LengthSquared(push) > LengthSquared(longest)) longest = push;
    }
    return longest;
}

Vec2 Confine(Vec2 center, Vec2 halfSize, Collider2D& shape) {
    const Rect box = shape.WorldBounds();
    // Keeps the clamp's lower limit from passing its upper one. A half width of 4 in a box 6 wide
    // becomes 3, which leaves the box's centre as the one possible x.
    halfSize = glm::min(halfSize, box.Size() / 2.0f);
    center = glm::clamp(center, box.Min() + halfSize, box.Max() - halfSize);
    // A push for one corner can move another outside, hence the repeats; the limit ends the search
    // where no position fits.
    for (int i = 0; i < kMostPushes; ++i) {
        const Vec2 push = LongestPush(center, halfSize, shape);
        if (Approximately(push, Vec2())) break;
        center += push;
    }
    return center;
}

} // namespace

REGISTER_TYPE(CameraConfiner, CameraExtension);

void CameraConfiner::Describe(Type<CameraConfiner>& type) {
    type.Field("boundingShape", &CameraConfiner::boundingShape).Field("damping", &CameraConfiner::damping);
}

void CameraConfiner::PostPipelineStageCallback(VirtualCamera& camera, CameraStage stage, CameraState& state,
                                               float deltaTime) {
    // Fewer than three points enclose nothing, and WayToOutline needs at least one.
    if (stage != CameraStage::Body || !boundingShape || boundingShape->WorldPoints().size() < 3) return;
    const Vec3 confined{Confine(state.position, camera.HalfSize(), *boundingShape), state.position.z};
    state.position = Lerp(state.position, confined, state.isCut ? 1 : VirtualCamera::DampingFactor(damping, deltaTime));
}

} // namespace engine

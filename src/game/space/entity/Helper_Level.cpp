/*
 * Clamps depth first, since the limits on x depend on it.
 */
#include "game/space/entity/Helper_Level.h"

namespace TVX {

Vec3 Helper_Level::ClampWithLevel(Vec3 inClampFrom, Vec2 minMaxZ, Vec3 minMaxTopX, Vec2 minMaxBottomX) {
    const float z = Clamp(inClampFrom.z, minMaxZ.x, minMaxZ.y);
    // Halfway back, a front edge of 0 to 10 and a back edge of 2 to 8 hold x to 1 to 9.
    const Vec2 minMaxX = LerpUnclamped(minMaxBottomX, Vec2(minMaxTopX), InverseLerp(minMaxZ.x, minMaxZ.y, z));
    return {Clamp(inClampFrom.x, minMaxX.x, minMaxX.y), inClampFrom.y, z};
}

} // namespace TVX

#include "game/space/entity/CounterWallSlide.h"

#include "engine/types/Type.h"

namespace TVX {

// UNBUILT
Vec3 CounterWallSlide::AdjustVelocity2(Vec3 velocity) {
    return velocity;
}

// UNBUILT
void CounterWallSlide::ClearStoredTouches() {}

} // namespace TVX

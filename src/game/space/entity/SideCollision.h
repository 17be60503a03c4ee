#pragma once

#include "game/core/Game.h"

namespace TVX {

/// What a fighter's contact hooks last learned of a wall at its side.
struct SideCollision {
    bool CanWallJump() const { return IsColliding && IsWallJump; }

    bool IsColliding = false;
    /// These two keep their values after the contact has ended.
    Vec3 Normal;
    bool IsWallJump = false;
};

} // namespace TVX

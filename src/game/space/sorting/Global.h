#pragma once

#include <glm/mat4x4.hpp>

#include "game/core/Game.h"

namespace TwoP5 {

using namespace engine;

/// The projection: a unit of depth moves a sprite up the screen as far as a unit of height does.
namespace Global {

inline constexpr glm::mat4 orthoProjection{1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};

constexpr Vec2 ProjectPos(Vec3 p) {
    return {p.x, p.y + p.z};
}

} // namespace Global
} // namespace TwoP5

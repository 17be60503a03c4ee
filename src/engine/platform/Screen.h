#pragma once

#include "engine/base/Math.h"

/// The surface that the game draws on. Positions on it are in pixels from the lower left corner.
namespace engine::Screen {

Vec2i Size();

} // namespace engine::Screen

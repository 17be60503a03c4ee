#pragma once

#include "game/space/camera/CameraShake.h"

namespace TVX {

/// The brief, light shake of a small impact: a hit that asks for one, a weapon that breaks, a body against a wall.
inline constexpr CameraShakeDesc kSmallShake{.InitialIntensity = 0.05f, .InitialTime = 0.1f, .FalloffTime = 0.1f};

} // namespace TVX

#pragma once

#include "engine/Engine.h"

namespace TVX {

/// How the engine starts Afterbell, for the player's program, the playtests and the tests alike.
engine::EngineOptions GameOptions();

} // namespace TVX

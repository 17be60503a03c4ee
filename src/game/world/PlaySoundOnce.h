#pragma once

#include <string_view>

#include "game/core/Game.h"

namespace TVX {

/// Plays an authored sound once where it happens; an empty path, or no audio service, plays nothing.
void PlaySoundOnce(std::string_view path, Vec3 at = {});

} // namespace TVX

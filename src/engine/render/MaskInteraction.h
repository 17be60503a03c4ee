#pragma once

#include <cstdint>

namespace engine {

/// Whether a renderer shows everywhere, or only where some SpriteMask is or is not.
enum class MaskInteraction : uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

} // namespace engine

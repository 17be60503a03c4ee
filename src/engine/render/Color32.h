/*
 * Packs float colors into bytes and unpacks them, starting from opaque white.
 */
#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace engine {

/// A Color in a byte a channel.
struct Color32 {
    constexpr Color32() = default;
    constexpr Color32(Color color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

private:
    // Rounds to the nearest step after clamping: 0.5 gives (255 + 1) / 2 = 128, and 1 gives 511 /
    // 2, cut to 255.
    static constexpr uint8_t Pack(float value) { return static_cast<uint8_t>((Clamp01(value) * 510 + 1) / 2); }
};

} // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Node.h"

namespace bake {

/// What a pixel of a puppet is made of. A palette gives each of these a colour.
enum class Stuff : uint8_t { Skin, Hair, Top, Under, Bottom, Shoes, Trim, Gear, Eyes, White, Ink, Mouth, Smear };
enum class Tone : uint8_t { Line, Shade, Base, Light };

inline constexpr size_t kStuffCount = 13;
inline constexpr size_t kToneCount = 4;
inline constexpr size_t kPaletteSize = 64;

/// One pixel of a frame, before it has a colour.
struct Paint {
    Stuff stuff = Stuff::Ink;
    Tone tone = Tone::Base;

    /// Never 0, which is transparent.
    uint8_t Index() const {
        return static_cast<uint8_t>(1 + static_cast<size_t>(stuff) * kToneCount + static_cast<size_t>(tone));
    }
};

Stuff ReadStuff(const engine::Node& name);

/// One colouring of a puppet. Only base colours are written; shadows are cooler and lights warmer.
struct Palette {
    std::string name;
    std::array<engine::Color, kStuffCount> colors;

    void Recolor(const engine::Node& colorsByStuff);
    /// kPaletteSize colours, by Paint::Index.
    std::vector<engine::Color> Table() const;
};

} // namespace bake

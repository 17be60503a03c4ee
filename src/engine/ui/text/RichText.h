#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

/// A character or an inline sprite of a rich text.
struct Letter {
    bool IsSprite() const { return sprite >= 0; }
    /// It may hang past the end of a line.
    bool IsBlank() const { return code == U' ' || code == U'\u3000' || IsInvisible(); }
    bool HasGlyph() const { return !IsSprite() && !IsInvisible(); }
    bool IsInvisible() const { return code < U' ' || code == U'\u200b' || code == U'\ufeff'; }

    char32_t code = 0;
    int sprite = -1;
    /// From a colour tag.
    std::optional<Color> color;
};

/// Knows "<color=red>", "<color=#ff8800>", "</color>" and "<sprite=3>". Anything else in angle brackets is text.
std::vector<Letter> ParseRichText(std::string_view text);

/// For each letter, whether a line may end after it.
std::vector<bool> FindLineBreaks(const std::vector<Letter>& letters);

} // namespace engine

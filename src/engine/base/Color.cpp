/*
 * Turns colour text into a Color. Parse sends the digits after a # straight to ParseHex, and looks
 * anything else up by name, ignoring case, to get digits for the same function. Hex digits without
 * a # are therefore not a colour.
 */
#include "engine/base/Color.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "00ffff"},      {"black", "000000"},    {"blue", "0000ff"},    {"brown", "a52a2a"},  {"clear", "00000000"},
    {"cyan", "00ffff"},      {"darkblue", "00008b"}, {"fuchsia", "ff00ff"}, {"green", "008000"},  {"grey", "808080"},
    {"lightblue", "add8e6"}, {"lime", "00ff00"},     {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "ffa500"},   {"purple", "800080"},  {"red", "ff0000"},    {"silver", "c0c0c0"},
    {"teal", "008080"},      {"white", "ffffff"},    {"yellow", "ffff00"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Five or seven digits count as pairs and then fail the length check below.
    const size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    // Opacity stays 1 when the text gives three channels.
    std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // from_chars stops at the first character that is not a hex digit, so a pair like "1g" is
        // caught by where it stopped.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // One digit means the same as that digit doubled: 8 / 15 equals 0x88 / 255.
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHex(text.substr(1));
    for (const auto& [name, digits] : kNamedColors) {
        if (EqualsIgnoringCase(name, text)) return ParseHex(digits);
    }
    return std::nullopt;
}

} // namespace engine

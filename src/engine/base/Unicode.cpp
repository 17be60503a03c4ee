/*
 * Converts between UTF-8 and code points, and changes case by way of them. Decoding takes one code
 * point at a time off the front of a view, and malformed input turns into U+FFFD instead of
 * failing. Case mapping decodes the whole text, maps each code point through one table of capitals
 * and encodes the result.
 */
#include "engine/base/Unicode.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
/// The least code point that takes one, two, three and four bytes.
constexpr std::array<char32_t, 4> kLeastOfLength{0, 0x80, 0x800, 0x10000};

/// Every `step`th character from `first` to `last` is a capital, whose small letter is `distance` further on.
struct Capitals {
    bool Has(char32_t code) const { return code >= first && code <= last && (code - first) % step == 0; }

    char32_t first;
    char32_t last;
    int distance;
    unsigned step;
};

// Ranges of step 2 hold capitals that alternate with their small letters, so a range has to end
// where the parity changes: Ķ is even, Ĺ is odd. U+0130 and U+0131 fall in a gap and stay as they
// are.
constexpr Capitals kCapitals[] = {
    {U'A', U'Z', 32, 1}, {U'À', U'Ö', 32, 1}, {U'Ø', U'Þ', 32, 1}, {U'Ā', U'Į', 1, 2},
    {U'Ĳ', U'Ķ', 1, 2},  {U'Ĺ', U'Ň', 1, 2},  {U'Ŋ', U'Ŷ', 1, 2},  {U'Ÿ', U'Ÿ', 0xff - 0x178, 1},
    {U'Ź', U'Ž', 1, 2},  {U'Ѐ', U'Џ', 80, 1}, {U'А', U'Я', 32, 1}, {U'Ａ', U'Ｚ', 32, 1},
};

char32_t Upper(char32_t code) {
    for (const Capitals& capitals : kCapitals) {
        // Tests whether the code that lies `distance` back is a capital: ā (0x101) leads to Ā
        // (0x100), which is one.
        if (capitals.Has(code - capitals.distance)) return code - capitals.distance;
    }
    return code;
}

char32_t Lower(char32_t code) {
    for (const Capitals& capitals : kCapitals) {
        if (capitals.Has(code)) return code + capitals.distance;
    }
    return code;
}

std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string codes = DecodeUtf8(text);
    for (char32_t& code : codes) code = map(code);
    return EncodeUtf8(codes);
}

} // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const size_t length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > kLeastOfLength.size()) return kReplacement;

    char32_t code = lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i) {
        // The offending byte is left in the text, so that it can begin the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
    // Overlong forms are refused too: C0 80 decodes to 0, below the 0x80 that two bytes require.
    return code < kLeastOfLength[length - 1] || code > 0x10ffff || isSurrogate ? kReplacement : code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeadMarks{0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t code : text) {
        // Counts the bytes after the lead. 0xE9 needs one, and becomes C3 A9.
        size_t following = kLeastOfLength.size() - 1;
        while (code < kLeastOfLength[following]) --following;
        bytes += static_cast<char>(kLeadMarks[following] | code >> 6 * following);
        while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3f));
    }
    return bytes;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCodePoint(text) > 0xffff ? 2 : 1;
    return length;
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Upper);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Lower);
}

} // namespace engine

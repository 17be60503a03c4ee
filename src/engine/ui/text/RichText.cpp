#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <string>
#include <utility>

#include <linebreak.h>

#include "engine/base/Strings.h"
#include "engine/base/Unicode.h"

namespace engine {
namespace {

/// To the rules for breaking lines, a sprite is an ideograph.
constexpr char32_t kSpriteCode = U'\u3013';
constexpr size_t kLongestTag = 24;
/// These belong to the syllable before them.
constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";

class Parser {
public:
    std::vector<Letter> Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                _letters.push_back({TakeCodePoint(text), -1, _colors.back()});
            }
        }
        return std::move(_letters);
    }

private:
    /// False if it is no tag.
    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") {
            if (_colors.size() > 1) _colors.pop_back();
            return true;
        }
        const std::string value = ReplaceAll(tag.substr(tag.find('=') + 1), "\"", "");
        if (const auto color = tag.starts_with("color=") ? Color::Parse(value) : std::nullopt) {
            _colors.push_back(color);
            return true;
        }
        const auto sprite = tag.starts_with("sprite=") ? ParseIndex(value) : std::nullopt;
        if (sprite) _letters.push_back({kSpriteCode, *sprite, _colors.back()});
        return sprite.has_value();
    }

    std::vector<Letter> _letters;
    std::vector<std::optional<Color>> _colors{std::nullopt};
};

bool IsHangul(char32_t code) {
    return code >= U'가' && code <= U'힣';
}

bool IsKanji(char32_t code) {
    return (code >= U'\u4e00' && code <= U'\u9fff') || (code >= U'\u3400' && code <= U'\u4dbf') ||
           (code >= U'\uf900' && code <= U'\ufaff') || code == U'々';
}

bool IsHiragana(char32_t code) {
    return (code >= U'ぁ' && code <= U'ゖ') || code == U'ゝ' || code == U'ゞ';
}

bool IsKatakana(char32_t code) {
    return code >= U'゠' && code <= U'ヿ';
}

bool IsKana(char32_t code) {
    return IsHiragana(code) || IsKatakana(code);
}

bool IsLatinOrDigit(char32_t code) {
    return code < 0x80 && std::isalnum(static_cast<int>(code));
}

/// Japanese writes a word's stem in kanji or, when borrowed, in katakana or Latin letters, and its ending and particles
/// in the hiragana after it: "午後", "長すぎる", "マップに" and "2Pは" each keep together, as does a number with the
/// kanji that counts it, "20秒". Hiragana that follow no such stem may part anywhere.
bool WithinJapaneseWord(const std::vector<Letter>& letters, size_t i) {
    const char32_t code = letters[i].code;
    const char32_t next = letters[i + 1].code;
    if (IsKanji(next)) return IsKanji(code) || (code < 0x80 && std::isdigit(static_cast<int>(code)));
    if (IsKatakana(next)) return IsKatakana(code);
    if (!IsHiragana(next)) return false;
    while (i > 0 && IsHiragana(letters[i].code)) --i;
    return IsKanji(letters[i].code) || IsKatakana(letters[i].code) || IsLatinOrDigit(letters[i].code);
}

/// Where our languages are stricter than Unicode's general rules. A text with kana is Japanese; Chinese may part any
/// two ideographs.
bool StaysTogether(const std::vector<Letter>& letters, size_t i, bool japanese) {
    const char32_t code = letters[i].code;
    const char32_t next = letters[i + 1].code;
    if (code == U' ') {
        // French sets its quotation marks off by spaces; in German the same marks face the other way.
        const auto standsApart = [&](size_t beside) {
            return beside >= letters.size() || !std::iswalnum(letters[beside].code);
        };
        const bool opens = i > 0 && letters[i - 1].code == U'«' && (i == 1 || letters[i - 2].IsBlank());
        // A button's glyph starts the line of the word that tells what it does, rather than ending the one before.
        const bool afterGlyph = i > 0 && letters[i - 1].IsSprite();
        return opens || afterGlyph || (next == U'»' && standsApart(i + 2));
    }
    if (letters[i].IsBlank()) return false;
    // A button's glyph keeps its label, Korean wraps by words, and so does Japanese where kanji or katakana begin one.
    return letters[i].IsSprite() || IsHangul(code) || IsHangul(next) || kSmallKana.find(next) != kSmallKana.npos ||
           (japanese && WithinJapaneseWord(letters, i));
}

} // namespace

std::vector<Letter> ParseRichText(std::string_view text) {
    return Parser().Parse(text);
}

std::vector<bool> FindLineBreaks(const std::vector<Letter>& letters) {
    [[maybe_unused]] static const bool kInitialized = (init_linebreak(), true);
    if (letters.empty()) return {};
    std::vector<utf32_t> codes;
    for (const Letter& letter : letters) codes.push_back(letter.code);
    std::string kinds(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, kinds.data());

    const bool japanese = std::ranges::any_of(letters, [](const Letter& letter) { return IsKana(letter.code); });
    std::vector<bool> breaks(letters.size());
    for (size_t i = 0; i + 1 < letters.size(); ++i)
        breaks[i] = kinds[i] == LINEBREAK_ALLOWBREAK && !StaysTogether(letters, i, japanese);
    return breaks;
}

} // namespace engine

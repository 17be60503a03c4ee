/*
 * Small text helpers for names, keys and content values. Case is folded for ASCII letters only, by
 * Lower and Upper, so results do not depend on the locale. Trim and Split return views into their
 * argument, which has to outlive them.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>

#include <fmt/format.h>

namespace engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Levenshtein distance, ignoring ASCII case, with a single row of the table. `diagonal` saves the
// previous row's value to the left before it is overwritten. "Cat" to "cut" costs 1.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        size_t diagonal = row[0]++;
        for (size_t i = 1; i < row.size(); ++i) {
            const size_t replaced = diagonal + (Lower(letter) == Lower(b[i - 1]) ? 0 : 1);
            diagonal = std::exchange(row[i], std::min({replaced, row[i] + 1, row[i - 1] + 1}));
        }
    }
    return row.back();
}

} // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // Empty text still gives one piece, and a separator at the end gives an empty last piece.
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. Replacements are
    // not searched again: "a" to "aa" ends.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> ParseIndex(std::string_view text) {
    int index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // Refuses empty text, trailing characters such as in "3x", numbers too big for an int, and
    // negative ones.
    if (error != std::errc() || end != text.data() + text.size() || index < 0) return std::nullopt;
    return index;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpperAscii(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string_view> valid) {
    if (valid.empty()) return fmt::format("unknown {} '{}'", kind, name);
    // Pairing the distance with the name settles ties alphabetically, so the suggestion does not
    // depend on the order of `valid`.
    const auto nearest = std::ranges::min(
        valid, {}, [name](std::string_view candidate) { return std::pair(EditDistance(name, candidate), candidate); });
    return fmt::format("unknown {} '{}'; did you mean '{}'?", kind, name, nearest);
}

} // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

bool Contains(std::string_view text, std::string_view part);
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so "a,,b" has three.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// A whole number from 0 up, written in digits and nothing else.
std::optional<int> ParseIndex(std::string_view text);

/// For names and keys; letters outside ASCII are left as they are.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// "unknown KIND 'NAME'; did you mean 'NEAREST'?"
std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string_view> valid);

/// The same for any range of strings.
template <class Names>
std::string UnknownName(std::string_view kind, std::string_view name, const Names& valid) {
    const std::vector<std::string_view> views(std::begin(valid), std::end(valid));
    return UnknownName(kind, name, std::span(views));
}

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// A hash map that can be searched by string_view without making a string.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;

template <class Map>
std::vector<std::string_view> KeysOf(const Map& map) {
    std::vector<std::string_view> keys;
    for (const auto& [key, value] : map) keys.emplace_back(key);
    return keys;
}

} // namespace engine

#pragma once

#include <string_view>

namespace TVX {

/// Saved by number.
enum class LocalizationLanguages {
    English,
    Japanese,
    French,
    German,
    Italian,
    Spanish,
    Korean,
    ChineseSimplified,
    ChineseTraditional,
    Russian,
};

constexpr std::string_view SavedName(LocalizationLanguages) {
    return "LocalizationLanguages";
}

} // namespace TVX

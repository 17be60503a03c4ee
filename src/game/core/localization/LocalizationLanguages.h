/*
 * Numbers the ten languages from 0 (English) to 9 (Russian); kLanguageCount sizes per-language
 * arrays and must match the enum.
 */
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

inline constexpr int kLanguageCount = 10;

constexpr std::string_view SavedName(LocalizationLanguages) {
    return "LocalizationLanguages";
}

} // namespace TVX

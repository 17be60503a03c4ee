#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8 throughout.
namespace engine {

/// Removes the first character of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The length in UTF-16 units, by which dialog is timed.
int Utf16Length(std::string_view text);

/// For Latin and Cyrillic letters, one for one, so a sharp s stays as it is.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

} // namespace engine

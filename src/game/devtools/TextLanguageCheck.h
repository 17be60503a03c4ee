#pragma once

#include <string>
#include <vector>

namespace TVX {

/// The switched-on texts that show a key, "null", or a table text of another language than the subtitle language,
/// each as "Path/Of/Object: what is wrong". A text that the table also holds in the subtitle language passes, as do
/// texts that the table does not hold at all (names, numbers, texts with filled-in values).
std::vector<std::string> FindTextsInAnotherLanguage();

} // namespace TVX

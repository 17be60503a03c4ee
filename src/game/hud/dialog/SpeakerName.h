#pragma once

#include <string>
#include <string_view>

namespace TVX {

/// The text-table row that names a speaker: "LBL_NAME_" and the name in capitals, each space or other mark an
/// underscore, such as LBL_NAME_PRINCIPAL_GRUVEL for "Principal Gruvel".
std::string SpeakerNameKey(std::string_view speaker);

/// What a speaker is called in the subtitle language: the row above, or the name as the dialog data writes it when the
/// tables have no such row. The data's own name stays the one that colours, sides and voices are found by.
std::string SpeakerName(std::string_view speaker);

} // namespace TVX

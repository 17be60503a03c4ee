/*
 * Builds the table key for a speaker's name and looks it up, giving back the name itself when
 * there is no localizer, no name or no such key.
 */
#include "game/hud/dialog/SpeakerName.h"

#include <cctype>

#include "game/core/localization/Localizer.h"

namespace TVX {

std::string SpeakerNameKey(std::string_view speaker) {
    std::string key = "LBL_NAME_";
    for (const char letter : speaker) {
        // std::isalnum and std::toupper are undefined for negative values, which a plain char
        // above 127 can be.
        const auto byte = static_cast<unsigned char>(letter);
        key += std::isalnum(byte) ? static_cast<char>(std::toupper(byte)) : '_';
    }
    return key;
}

std::string SpeakerName(std::string_view speaker) {
    const Ref<Localizer> localizer = Localizer::instance();
    const std::string key = SpeakerNameKey(speaker);
    if (!localizer || speaker.empty() || !localizer->HasKey(key)) return std::string(speaker);
    return localizer->GetTranslatedKey(key);
}

} // namespace TVX

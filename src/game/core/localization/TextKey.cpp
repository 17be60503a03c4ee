/*
 * Reads a localization key from content and reports one that the database lacks, without rejecting
 * it: the key is returned as written either way.
 */
#include "game/core/localization/TextKey.h"

#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "game/core/localization/Data_LocalizationDatabase.h"

namespace TVX {

TextKey TextKey::FromContent(const Node& node) {
    TextKey key = node.Text("");
    if (key.empty()) return key;
    // Not through the localizer: the start-up list is read before that exists.
    const auto database = Assets::Load<Data_LocalizationDatabase>("text/Database");
    // If the database cannot be had, the key goes through unchecked.
    if (database && !database->HasKey(key)) {
        std::vector<std::string_view> known;
        for (const LocalizationKey& entry : database->Keys()) known.emplace_back(entry.Key);
        Log::Error("{}:{}: {}", node.File(), node.Line(), UnknownName("text key", key, known));
    }
    return key;
}

} // namespace TVX

/*
 * Searches the text fields of the loaded scenes for wording that betrays a missing or stale
 * translation. FindTextsInAnotherLanguage leaves out the fields that cannot be seen, cuts the rest
 * into parts and has FaultOf judge them against an index of the localization table. That index is
 * built on first use and kept for the rest of the run, so later changes to the table go unnoticed.
 */
#include "game/devtools/TextLanguageCheck.h"

#include <bitset>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/TextField.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/localization/Data_LocalizationDatabase.h"
#include "game/core/settings/GlobalSettings.h"

namespace TVX {
namespace {

using Languages = std::bitset<kLanguageCount>;

constexpr std::string_view kGlyphTag = "<sprite=";

// The map's keys are views of the table's own strings, so they hold only while that table exists
// and its texts stay unchanged.
struct TableIndex {
    /// For each text of the table, the languages whose column holds it somewhere.
    std::unordered_map<std::string_view, Languages> languagesOf;
    Ref<Data_LocalizationDatabase> table;
};

const TableIndex& Index() {
    static const TableIndex index = [] {
        TableIndex built;
        built.table = Assets::Load<Data_LocalizationDatabase>("text/Database");
        for (const LocalizationKey& entry : built.table->Keys()) {
            for (int language = 0; language < kLanguageCount; ++language) {
                const std::string& text = entry.texts[static_cast<size_t>(language)];
                // A word spelled alike in two languages collects both bits, and so passes when
                // either of them is shown.
                if (!text.empty()) built.languagesOf[text].set(static_cast<size_t>(language));
            }
        }
        return built;
    }();
    return index;
}

/// The store's wallet names its shopper as the cast list writes them, the same word in every language.
bool IsCastNameAsWritten(std::string_view text) {
    for (int character = 0; character < static_cast<int>(PlayerCharacters::Count); ++character) {
        if (text == EnumName(static_cast<PlayerCharacters>(character))) return true;
    }
    return false;
}

// Returns an empty string for a text without fault. The key test comes before the language test,
// so a text that is both a key and a translation is reported as a key.
std::string FaultOf(std::string_view text, LocalizationLanguages shown) {
    const TableIndex& index = Index();
    if (IsCastNameAsWritten(text)) return {};
    if (text == "null") return "shows \"null\", the text of an unknown key";
    if (index.table->HasKey(text)) return fmt::format("shows the key {} instead of its text", text);
    const auto found = index.languagesOf.find(text);
    if (found == index.languagesOf.end() || found->second.test(static_cast<size_t>(shown))) return {};
    // Several languages may hold the text; the report names the one with the lowest number.
    for (int language = 0; language < kLanguageCount; ++language) {
        if (found->second.test(static_cast<size_t>(language)))
            return fmt::format("'{}' is still in {} after a change to {}", text,
                               EnumName(static_cast<LocalizationLanguages>(language)), EnumName(shown));
    }
    return {};
}

/// The whole text, then each run of it between button glyphs, as a prompt line writes a translated action after each.
std::vector<std::string_view> PartsOf(std::string_view text) {
    // For example, "<sprite=3> Jump <sprite=4> Block" gives the whole text, then "Jump" and
    // "Block".
    std::vector<std::string_view> parts{text};
    if (text.find(kGlyphTag) == std::string_view::npos) return parts;
    size_t at = 0;
    while (at < text.size()) {
        const size_t tag = text.find(kGlyphTag, at);
        const size_t end = tag == std::string_view::npos ? text.size() : tag;
        std::string_view part = text.substr(at, end - at);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        if (!part.empty()) parts.push_back(part);
        if (tag == std::string_view::npos) break;
        const size_t close = text.find('>', tag);
        // A tag that is never closed swallows the rest of the text, which ends the loop.
        at = close == std::string_view::npos ? text.size() : close + 1;
    }
    return parts;
}

/// A text under a faded-out group, such as a closed pop-up's, is written again when it is shown.
bool IsSeen(const TextField& text, const SceneObject& object) {
    if (text.GetColor().a == 0) return false;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (group && group->Alpha() == 0) return false;
    }
    return true;
}

} // namespace

std::vector<std::string> FindTextsInAnotherLanguage() {
    std::vector<std::string> faults;
    // Without settings there is no language to compare with, and the empty result looks the same
    // as a clean pass.
    if (!GlobalSettings::instance()) return faults;
    const LocalizationLanguages shown = GlobalSettings::instance()->SubtitleLanguage();
    for (const Ref<TextField>& text : Scenes::FindAll<TextField>()) {
        const Ref<Component> component = text.As<Component>();
        if (!component->IsActiveAndEnabled() || text->GetText().empty() || !IsSeen(*text, component->GetObject()))
            continue;
        for (const std::string_view part : PartsOf(text->GetText())) {
            if (const std::string fault = FaultOf(part, shown); !fault.empty()) {
                faults.push_back(component->GetObject().Path() + ": " + fault);
                // One fault is enough for a field. The whole text is the first part, so a fault in
                // it is reported before one in a fragment.
                break;
            }
        }
    }
    return faults;
}

} // namespace TVX

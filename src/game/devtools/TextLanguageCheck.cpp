#include "game/devtools/TextLanguageCheck.h"

#include <bitset>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/TextField.h"
#include "game/core/localization/Data_LocalizationDatabase.h"
#include "game/core/settings/GlobalSettings.h"

namespace TVX {
namespace {

using Languages = std::bitset<kLanguageCount>;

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
                if (!text.empty()) built.languagesOf[text].set(static_cast<size_t>(language));
            }
        }
        return built;
    }();
    return index;
}

std::string FaultOf(std::string_view text, LocalizationLanguages shown) {
    const TableIndex& index = Index();
    if (text == "null") return "shows \"null\", the text of an unknown key";
    if (index.table->HasKey(text)) return fmt::format("shows the key {} instead of its text", text);
    const auto found = index.languagesOf.find(text);
    if (found == index.languagesOf.end() || found->second.test(static_cast<size_t>(shown))) return {};
    for (int language = 0; language < kLanguageCount; ++language) {
        if (found->second.test(static_cast<size_t>(language)))
            return fmt::format("'{}' is still in {} after a change to {}", text,
                               EnumName(static_cast<LocalizationLanguages>(language)), EnumName(shown));
    }
    return {};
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
    if (!GlobalSettings::instance()) return faults;
    const LocalizationLanguages shown = GlobalSettings::instance()->SubtitleLanguage();
    for (const Ref<TextField>& text : Scenes::FindAll<TextField>()) {
        const Ref<Component> component = text.As<Component>();
        if (!component->IsActiveAndEnabled() || text->GetText().empty() || !IsSeen(*text, component->GetObject()))
            continue;
        if (const std::string fault = FaultOf(text->GetText(), shown); !fault.empty())
            faults.push_back(component->GetObject().Path() + ": " + fault);
    }
    return faults;
}

} // namespace TVX

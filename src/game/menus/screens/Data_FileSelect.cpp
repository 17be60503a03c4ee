/*
 * Measures how much of the game a save has completed and fills the scene preview of a save file.
 * Each category getter returns its own ratio and, although const, also writes the names of what is
 * complete to a list held by PersistentData. The total runs every getter first and then divides
 * the length of that list by the sum of the category sizes. Names therefore act as the unit of
 * progress, and the list's freedom from duplicates is what keeps the total honest.
 */
#include "game/menus/screens/Data_FileSelect.h"

#include <algorithm>

#include "engine/base/Unicode.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextField.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/localization/Localizer.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {
namespace {

constexpr std::string_view kNewGameKey = "LBL_NEW_GAME";
constexpr std::string_view kNoArea = "--";

// Creates the saved list on first use, so callers need no null test. The reference is to the live
// list, and appending to it changes the persistent data.
std::vector<std::string>& Recorded() {
    SharedList<std::string>& list = PersistentData::Instance()->PercentComplete();
    if (!list) list = MakeList<std::string>();
    return *list;
}

bool IsRecorded(std::string_view entry) {
    return Contains(Recorded(), entry);
}

/// Appends what is newly complete; the list never holds an entry twice.
void Record(const std::string& entry) {
    Log::Info("Complete: {}", entry);
    // The total is taken from the list's length, so a second entry for the same thing would raise
    // the percentage without any progress.
    if (!IsRecorded(entry)) Recorded().push_back(entry);
}

// An empty category gives 0 instead of a division by zero. The casts keep the fraction: 3 of 4
// gives 0.75, where integer division would give 0.
float Ratio(int complete, int max) {
    return max == 0 ? 0 : static_cast<float>(complete) / static_cast<float>(max);
}

void SetLocalized(TextField* field, std::string_view key) {
    if (field) field->SetText(Localizer::instance()->GetTranslatedKey(key, FontType::KOMTITA, *field));
}

} // namespace

void Data_FileSelect::SceneInfo::Describe(Type<SceneInfo>& type) {
    type.Field("AreaLoc", &SceneInfo::AreaLoc)
        .Field("WorldLoc", &SceneInfo::WorldLoc)
        .Field("PreviewSprite", &SceneInfo::PreviewSprite);
}

REGISTER_TYPE(Data_FileSelect);

void Data_FileSelect::Describe(Type<Data_FileSelect>& type) {
    type.Field("Scenes", &Data_FileSelect::Scenes)
        .Field("QuestGameEvents", &Data_FileSelect::QuestGameEvents)
        .Field("BossGameEvents", &Data_FileSelect::BossGameEvents)
        .Field("StatueGameEvent", &Data_FileSelect::StatueGameEvent)
        .Field("RecruitTypes", &Data_FileSelect::RecruitTypes)
        .Field("ItemsDatabase", &Data_FileSelect::ItemsDatabase)
        .Field("MovesDatabase", &Data_FileSelect::MovesDatabase)
        .Field("EquipsDatabase", &Data_FileSelect::EquipsDatabase);
}

void Data_FileSelect::Check() {
    std::vector<std::string> names;
    // Areas are compared in lower case because GetMapCompletion records them that way: "Mall" and
    // "mall" would end up as one entry. A null event adds an empty name below, which fails the
    // check as well.
    for (const SceneInfo& scene : Scenes) names.push_back(ToLower(scene.AreaLoc));
    for (const auto& events : {QuestGameEvents, BossGameEvents}) {
        for (const Ref<TVX_Event>& event : events) names.push_back(event ? event->Name() : "");
    }
    // Sorting brings equal names next to each other, which adjacent_find relies on.
    std::ranges::sort(names);
    // The completion list counts names, so two things with one name could never both count, and 100% never come.
    if (std::ranges::adjacent_find(names) != names.end() || Contains(names, ""))
        Source().Fail("every area and event that counts for completion needs a name of its own");
    if (!StatueGameEvent || !ItemsDatabase || !MovesDatabase || !EquipsDatabase)
        Source().Fail("completion needs the statue event and the three databases");
}

// Matches the scene name to an area without regard to case. An empty or unlisted name shows the
// new-game label and returns false. Each of the three outputs may be null and is then skipped.
bool Data_FileSelect::ApplySceneInfo(const std::string& sceneName, Image* preview, TextField* worldText,
                                     TextField* areaText) const {
    const std::string wanted = ToLower(sceneName);
    const auto found =
        std::ranges::find_if(Scenes, [&](const SceneInfo& scene) { return ToLower(scene.AreaLoc) == wanted; });
    if (sceneName.empty() || found == Scenes.end()) {
        if (preview) preview->SetEnabled(false);
        SetLocalized(worldText, kNewGameKey);
        if (areaText) areaText->SetText(kNoArea);
        return false;
    }
    if (preview) {
        preview->SetSprite(found->PreviewSprite);
        // Enabling it again undoes an earlier call that hid the image, while a scene without a
        // sprite keeps it hidden.
        preview->SetEnabled(found->PreviewSprite != nullptr);
    }
    SetLocalized(worldText, found->WorldLoc);
    SetLocalized(areaText, found->AreaLoc);
    return true;
}

// Counts events, not fires: an event fired three times adds 1. A null event can't complete but
// still counts in max.
float Data_FileSelect::CountFiredEvents(const std::vector<Ref<TVX_Event>>& events, int& complete, int& max) const {
    complete = 0;
    max = static_cast<int>(events.size());
    const EventManager& flags = *EventManager::instance();
    for (const Ref<TVX_Event>& event : events) {
        if (!event || flags.GetEventTimesFired(event) <= 0) continue;
        ++complete;
        Record(event->Name());
    }
    return Ratio(complete, max);
}

float Data_FileSelect::GetQuestCompletion(int& complete, int& max) const {
    return CountFiredEvents(QuestGameEvents, complete, max);
}

float Data_FileSelect::GetBossCompletion(int& complete, int& max) const {
    return CountFiredEvents(BossGameEvents, complete, max);
}

float Data_FileSelect::GetMapCompletion(int& complete, int& max) const {
    complete = 0;
    max = static_cast<int>(Scenes.size());
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    for (const SceneInfo& scene : Scenes) {
        const std::string area = ToLower(scene.AreaLoc);
        // Without an inventory nothing counts as seen, yet max keeps the full number of scenes.
        if (!inventory || !inventory->HaveYouSeenScene(area)) continue;
        ++complete;
        Record(area);
    }
    return Ratio(complete, max);
}

float Data_FileSelect::CountSeenItems(InventoryItemTypes type, const Ref<Data_InventoryDatabase>& database,
                                      int& complete, int& max) const {
    complete = 0;
    // Set before the early return below, because the total adds max to its denominator even when
    // nothing has been seen yet.
    max = database ? static_cast<int>(database->ItemList().size()) : 0;
    const SharedList<SaveDataInventoryItem>& seen = PersistentData::Instance()->SeenItems();
    if (!seen) return 0;
    for (const SaveDataInventoryItem& item : *seen) {
        // The saved list mixes item types, so each category picks out its own; the database
        // supplies only the maximum.
        if (item.ItemType != type) continue;
        ++complete;
        Record(item.ItemID);
    }
    return Ratio(complete, max);
}

float Data_FileSelect::GetUsableCompletion(int& complete, int& max) const {
    return CountSeenItems(InventoryItemTypes::Useable, ItemsDatabase, complete, max);
}

float Data_FileSelect::GetEquipCompletion(int& complete, int& max) const {
    return CountSeenItems(InventoryItemTypes::Equip, EquipsDatabase, complete, max);
}

float Data_FileSelect::GetAttackMoveCompletion(int& complete, int& max) const {
    complete = 0;
    max = MovesDatabase ? static_cast<int>(MovesDatabase->ItemList().size()) : 0;
    const PersistentData& saved = *PersistentData::Instance();
    // Moves are saved per character, so complete is the sum over the characters' lists: 4 moves
    // and 3 moves give 7. A character without a list adds nothing.
    for (const PlayerCharacters character : kAllCharacters) {
        const SharedList<std::string> moves = saved.AcquiredMoves.Get(character);
        if (!moves) continue;
        for (const std::string& move : *moves) {
            ++complete;
            Record(move);
        }
    }
    return Ratio(complete, max);
}

// Unlike the other events, this one is graded by its number of fires: 10 of 40 gives 0.25. The
// list gets its single entry only when the count equals MaxFires, so partial progress shows in
// this ratio but not in the total.
float Data_FileSelect::GetStatueCompletion(int& complete, int& max) const {
    complete = 0;
    max = StatueGameEvent ? StatueGameEvent->MaxFires : 0;
    if (!StatueGameEvent) return 0;
    complete = EventManager::instance()->GetEventTimesFired(StatueGameEvent);
    if (complete == 0) Log::Info("Statue Event has not been fired!");
    if (complete == max) Record(StatueGameEvent->EventName);
    return Ratio(complete, max);
}

float Data_FileSelect::GetRecruitCompletion(int& complete, int& max) const {
    complete = 0;
    max = static_cast<int>(RecruitTypes.size());
    const Ref<RecruitAndAssistManager> recruits = RecruitAndAssistManager::Instance();
    const PersistentData& saved = *PersistentData::Instance();
    for (const EnemyClassType type : RecruitTypes) {
        const RecruitAndAssistManager::SummonInfo* summon = recruits ? recruits->GetSummonInfo(type) : nullptr;
        // A type without summon info stays in max but can't count as complete.
        if (!summon) continue;
        const auto unlocked = std::ranges::find_if(
            summon->Variants, [&](const auto& variant) { return saved.IsRecruitUnlocked(type, variant.VariantType); });
        if (unlocked == summon->Variants.end()) continue;
        ++complete;
        // A type counts once in the denominator, so it is recorded under one variant's name only, whichever
        // variant came first.
        const bool typeRecorded = std::ranges::any_of(
            summon->Variants, [](const auto& variant) { return IsRecorded(variant.VariationName); });
        // Say variant B is unlocked first and recorded. Once A, listed before it, is unlocked too,
        // the search above returns A, but B is found in the list and nothing is added.
        if (!typeRecorded) Record(unlocked->VariationName);
    }
    return Ratio(complete, max);
}

// The getters are called for their recording and their max; the complete count is overwritten each
// time and not used. With category sizes adding up to 99, the denominator is 100, and 45 recorded
// names give 0.45.
float Data_FileSelect::GetTotalCompletionRatio() const {
    // The event getters dereference the manager, so without one there is nothing to measure.
    if (!EventManager::instance()) return 0;
    int complete = 0;
    int denominator = 1; // the statue counts once, whatever its number of fires
    for (const auto category :
         {&Data_FileSelect::GetQuestCompletion, &Data_FileSelect::GetBossCompletion, &Data_FileSelect::GetMapCompletion,
          &Data_FileSelect::GetUsableCompletion, &Data_FileSelect::GetAttackMoveCompletion,
          &Data_FileSelect::GetEquipCompletion, &Data_FileSelect::GetRecruitCompletion}) {
        int max = 0;
        (this->*category)(complete, max);
        denominator += max;
    }
    int statueMax = 0;
    // Has to come before the list is measured, since it may add the statue's entry. Its max is
    // dropped because it counts fires, and the 1 in the denominator already stands for the statue.
    GetStatueCompletion(complete, statueMax);
    // The list is saved and only grows here, so the clamp holds the result at 1 should it have
    // more names than the denominator counts.
    const float ratio = std::clamp(static_cast<float>(Recorded().size()) / static_cast<float>(denominator), 0.0f, 1.0f);
    // Each call also reports the ratio to the achievement; without a tracker the ratio is still
    // returned.
    if (const Ref<AchievementTracker> achievements = AchievementTracker::Instance())
        achievements->SetAchievementPercentComplete(AchievementList::FullCompletion, ratio);
    return ratio;
}

} // namespace TVX

/*
 * Measures the current save slot against the file screen's completion data and returns what is
 * lacking as JSON, as a list of enemy kinds, as a yes or no for one achievement, or as a
 * percentage. The targets come from one loaded asset, while progress comes from the slot, the
 * event manager and the achievement tracker. Nothing is cached here, so each call works from the
 * state at that moment. The shortfall takes its recruits from the same function that the errands
 * call directly, so the two agree on which kinds are missing.
 */
#include "playtest/Completion.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "game/core/PlayerCharacters.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/menus/screens/Data_FileSelect.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/items/Data_Item.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/save/PersistentData.h"

namespace playtest {
namespace {

using namespace TVX;

Ref<Data_FileSelect> CompletionData() {
    return Assets::Load<Data_FileSelect>("menus/FileSelectData");
}

// Null entries are skipped. The event manager is dereferenced unchecked, so the caller must make
// sure that it exists.
Json UnfiredFlags(const std::vector<Ref<TVX_Event>>& flags) {
    const EventManager& fired = *EventManager::instance();
    Json missing = Json::array();
    for (const Ref<TVX_Event>& flag : flags) {
        if (flag && fired.GetEventTimesFired(flag) <= 0) missing.push_back(flag->Name());
    }
    return missing;
}

/// The items of the database that the slot has not seen, or for moves, that no character has learnt.
Json Unseen(const Data_InventoryDatabase& database, const std::vector<std::string>& seen) {
    // Compares by name alone, so `seen` must hold item names, and a repeated name in it does no
    // harm.
    Json missing = Json::array();
    for (const Ref<Data_Item>& item : database.ItemList()) {
        if (item && !Contains(seen, item->Name())) missing.push_back(item->Name());
    }
    return missing;
}

} // namespace

Json SlotShortfall() {
    const Ref<Data_FileSelect> data = CompletionData();
    const Ref<PersistentData> slot = PersistentData::InstanceNoReload();
    // Without all three there is nothing to measure, and the result is an object with no
    // categories at all. Readers therefore need a default for each key, as the errands give for
    // "rooms" and "recruits".
    if (!data || !slot || !EventManager::instance()) return Json::object();
    Json missing = Json::object();
    missing["quests"] = UnfiredFlags(data->QuestGameEvents);
    missing["bosses"] = UnfiredFlags(data->BossGameEvents);
    Json rooms = Json::array();
    for (const Data_FileSelect::SceneInfo& room : data->Scenes) {
        // Names match whatever their case. A slot that has no list of seen scenes yet lacks every
        // room.
        const bool seen = slot->SeenScenes() && std::ranges::any_of(*slot->SeenScenes(), [&](const std::string& name) {
                              return EqualsIgnoringCase(name, room.AreaLoc);
                          });
        if (!seen) rooms.push_back(room.AreaLoc);
    }
    missing["rooms"] = rooms;
    std::vector<std::string> seenItems;
    if (slot->SeenItems()) {
        for (const SaveDataInventoryItem& item : *slot->SeenItems()) seenItems.push_back(item.ItemID);
    }
    missing["useables"] = Unseen(*data->ItemsDatabase, seenItems);
    missing["equips"] = Unseen(*data->EquipsDatabase, seenItems);
    // One pool for all the characters: a move that any one of them has learnt is not missing.
    std::vector<std::string> learnt;
    for (const PlayerCharacters character : kAllCharacters) {
        if (const SharedList<std::string> moves = slot->AcquiredMoves.Get(character))
            learnt.insert(learnt.end(), moves->begin(), moves->end());
    }
    missing["moves"] = Unseen(*data->MovesDatabase, learnt);
    const int pieces = EventManager::instance()->GetEventTimesFired(data->StatueGameEvent);
    // A number, unlike the lists around it: with MaxFires at 10 and 4 fired it is 6, and with 12
    // fired it stays at 0.
    missing["statue"] = std::max(0, data->StatueGameEvent->MaxFires - pieces);
    Json recruits = Json::array();
    for (const EnemyClassType type : KindsNotRecruited()) recruits.push_back(EnumName(type));
    missing["recruits"] = recruits;
    Json achievements = Json::array();
    const Ref<AchievementTracker> tracker = AchievementTracker::Instance();
    // The tracker's progress comes first; the slot's own record stands in when there is no
    // tracker.
    const SharedArray<Achievement>& progress = tracker ? tracker->AllAchievements() : slot->Achievements;
    for (int id = 0; id < static_cast<int>(AchievementList::Count); ++id) {
        const auto achievement = static_cast<AchievementList>(id);
        // The enum value is the index into the progress, and 1 means complete, so 0.99 is still
        // listed. With no progress at all, every achievement is listed.
        if (!progress || progress->at(static_cast<size_t>(id)).PercentComplete < 1)
            achievements.push_back(EnumName(achievement));
    }
    missing["achievements"] = achievements;
    // What the characters have to go and buy the rest with, and how far they have come.
    Json wallets = Json::object();
    for (const PlayerCharacters character : kAllCharacters) {
        wallets[std::string(EnumName(character))] = {{"money", slot->Money.Get(character)},
                                                     {"level", slot->Level.Get(character)}};
    }
    missing["characters"] = wallets;
    return missing;
}

std::vector<EnemyClassType> KindsNotRecruited() {
    const Ref<Data_FileSelect> data = CompletionData();
    const Ref<PersistentData> slot = PersistentData::InstanceNoReload();
    if (!data || !slot) return {};
    std::vector<EnemyClassType> missing;
    const Ref<RecruitAndAssistManager> summons = RecruitAndAssistManager::Instance();
    for (const EnemyClassType type : data->RecruitTypes) {
        const RecruitAndAssistManager::SummonInfo* summon = summons ? summons->GetSummonInfo(type) : nullptr;
        // One unlocked variant is enough for the whole kind. A kind without summon info, or any
        // kind while there is no manager, counts as not recruited.
        const bool unlocked = summon && std::ranges::any_of(summon->Variants, [&](const auto& variant) {
                                  return slot->IsRecruitUnlocked(type, variant.VariantType);
                              });
        if (!unlocked) missing.push_back(type);
    }
    return missing;
}

bool AwardLacking(AchievementList award) {
    const Ref<AchievementTracker> tracker = AchievementTracker::Instance();
    // Without a tracker the answer is false, so callers that act on a lacking award do nothing.
    return tracker && tracker->GetAchievementPercentComplete(award) < 1;
}

int SlotCompletionPercent() {
    const Ref<Data_FileSelect> data = CompletionData();
    if (!data || !PersistentData::InstanceNoReload()) return 0;
    // Rounded down, so 0.996 gives 99 and 100 appears only once the ratio reaches 1.
    return static_cast<int>(std::floor(data->GetTotalCompletionRatio() * 100));
}

} // namespace playtest

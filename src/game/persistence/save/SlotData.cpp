/*
 * Copies a slot's values between a SlotData and the save table, and keeps the slot's lists of
 * flags, moments, bus stops and recruits free of repeats. Load and Store both walk
 * ForEachSavedValue, which pairs keys with members, and the LoadValue and SaveValue overloads deal
 * with the differences between member types. Store changes the table only; the file is written
 * when SaveManager_Main is asked to save it.
 */
#include "game/persistence/save/SlotData.h"

#include "game/persistence/save/SaveManager_Main.h"

namespace TVX {
namespace {

// The current value is passed as the fallback, so a key that is missing leaves the member at its
// initial value.
template <class T>
void LoadValue(T& value, const std::string& key, const std::string& file) {
    value = SaveManager_Main::LoadOrGetDefaultObject(key, value, file);
}

// Chosen over the general overload for lists. A null result, as for a missing key, is dropped and
// the list made by the member's initialiser stays, which is why the other methods can dereference
// lists without a check.
template <class T>
void LoadValue(SharedList<T>& list, const std::string& key, const std::string& file) {
    if (auto saved = SaveManager_Main::LoadObject<SharedList<T>>(key, file)) list = std::move(saved);
}

template <class T>
void LoadValue(CharacterSpecificProperty<T>& property, const std::string& key, const std::string& file) {
    property.Adopt(SaveManager_Main::LoadObject<SharedArray<T>>(key, file));
}

void SaveValue(const auto& value, const std::string& key, const std::string& file) {
    SaveManager_Main::SaveObject(key, value, file);
}

// The table has no type for the property itself, so its array is what gets stored; LoadValue hands
// the same kind of array to Adopt.
template <class T>
void SaveValue(const CharacterSpecificProperty<T>& property, const std::string& key, const std::string& file) {
    SaveManager_Main::SaveObject(key, property.Array(), file);
}

// Gives an iterator to the first record of that name, or end() if there is none, so callers must
// compare before using it.
auto FindFlag(auto& records, std::string_view eventName) {
    return std::ranges::find(records, eventName, &EventSystemDataValue::EventName);
}

} // namespace

// The keys come without a slot; Load and Store add it through SlotKey. A new member needs one line
// here to be both loaded and stored, and a member left out, such as SuccessfulParries, is not
// saved.
void SlotData::ForEachSavedValue(const auto& visit) {
    // The Global keys belong to a slot like the rest: for slot 1 this one becomes
    // "Slot_1_saveKeyGlobalPercentComplete".
    visit("saveKeyGlobalPercentComplete", m_PercentComplete);
    visit("saveKeyGlobalMusicVolume", m_MusicVolume);
    visit("saveKeyGlobalSoundVolume", m_SoundVolume);
    visit("saveKeyGlobalVoiceVolume", m_VoiceVolume);
    visit("saveKeyGlobalTextSpeed", m_TextSpeed);
    visit("saveKeyGlobalDifficulty", m_Difficulty);
    visit("saveKeyGlobalFriendlyFire", m_FriendlyFire);
    visit("saveKeyGlobalShowSubtitles", m_ShowSubtitles);
    visit("saveKeyGlobalControllerRumble", m_ControllerRumble);
    visit("saveKeySlotSaveScene", m_SaveScene);
    visit("saveKeySlotSaveDoor", m_SaveDoor);
    visit("saveKeySlotFinishedEvents", m_EventSystemDataValues);
    visit("saveKeySlotSeenItems", m_SeenItems);
    visit("saveKeySlotQuestInventory", m_QuestInventory);
    visit("saveKeySlotMoments", m_moments);
    visit("saveKeySlotUnlockedBusStop", m_UnlockedBusStops);
    visit("saveKeySlotSeenScenes", m_SeenScenes);
    // From here to PlayerRecruit the members are CharacterSpecificProperty values, so one key
    // holds an array and not a single value.
    visit("saveKeySlotPlayerInventory", PlayerInventory);
    visit("saveKeySlotPlayerConsumedItems", PlayerConsumedItems);
    visit("saveKeySlotStamina", Stamina);
    visit("saveKeySlotSpecial", Special);
    visit("saveKeySlotLevel", Level);
    visit("saveKeySlotAddedStamina", AddedStamina);
    visit("saveKeySlotAddedSpecial", AddedSpecial);
    visit("saveKeySlotAddedAgility", AddedAgility);
    visit("saveKeySlotAddedWeapons", AddedWeapons);
    visit("saveKeySlotAddedAttack", AddedAttack);
    visit("saveKeySlotAddedLuck", AddedLuck);
    visit("saveKeySlotExperience", Experience);
    visit("saveKeySlotTotalExperience", TotalExperience);
    visit("saveKeySlotMoney", Money);
    visit("saveKeySlotAcquiredMoves", AcquiredMoves);
    visit("saveKeySlotEquippedItems", EquippedItems);
    visit("saveKeySlotRecruitData", PlayerRecruit);
    visit("saveKeySlotRecruitUnlocks", RecruitUnlocks);
    visit("saveKeySlotNewGamePlus", IsNewGamePlus);
    visit("saveKeySlotShowNewGameOptions", ShowNewGameOptions);
    visit("saveKeySlotTimePlayed", PlayedTimeInSeconds);
    visit("saveKeySlotBaddiesBeaten", BaddiesBeaten);
    visit("saveKeySlotBucksSpent", BucksSpent);
    visit("saveKeySlotBossesClobbered", BossesClobbered);
    // A slot without this key keeps kNoCompletionTime, 360000 seconds or 100 hours.
    visit("saveKeySlotSpeedruniestCompletion", SpeedruniestCompletion);
    visit("saveKeySlotTimePlayedThisRun", TimePlayedThisRun);
    visit("saveKeySlotAchievements", Achievements);
}

// Starts from the initial values and overwrites those that the table has. If a value throws, the
// half-filled data is lost with the call and the caller gets nothing.
SlotData SlotData::Load(int slot, const std::string& file) {
    SlotData data;
    data.ForEachSavedValue(
        [&](std::string_view key, auto& value) { LoadValue(value, SaveManager_Main::SlotKey(slot, key), file); });
    return data;
}

void SlotData::Store(int slot, const std::string& file) {
    ForEachSavedValue(
        [&](std::string_view key, const auto& value) { SaveValue(value, SaveManager_Main::SlotKey(slot, key), file); });
}

void SlotData::AddOrUpdateEventSystemDataValue(const EventSystemDataValue& record) {
    const auto known = FindFlag(*m_EventSystemDataValues, record.EventName);
    if (known == m_EventSystemDataValues->end()) return m_EventSystemDataValues->push_back(record);
    known->TimesFired = record.TimesFired;
    known->MaxFires = record.MaxFires;
    known->EventType = record.EventType;
}

// Tells only whether a record exists; one whose TimesFired is 0 counts too.
bool SlotData::PeekEventSystemDataValue(std::string_view eventName) const {
    return FindFlag(*m_EventSystemDataValues, eventName) != m_EventSystemDataValues->end();
}

void SlotData::RemoveEventSystemDataValue(std::string_view eventName) {
    // Erasing end() is undefined, so an unknown name is logged and the list is left alone.
    if (!PeekEventSystemDataValue(eventName)) {
        return Log::Error(
            "[PersistentData::RemoveEventSystemDataValue] - ERROR: {0} does not exist in EventSystemDataValues.",
            eventName);
    }
    m_EventSystemDataValues->erase(FindFlag(*m_EventSystemDataValues, eventName));
}

void SlotData::AddMoment(const std::string& moment) {
    if (!Contains(*m_moments, moment)) m_moments->push_back(moment);
}

bool SlotData::UnlockBusStop(std::string_view stopName) {
    if (IsBusStopUnlocked(stopName)) return false;
    m_UnlockedBusStops->emplace_back(stopName);
    return true;
}

bool SlotData::IsRecruitUnlocked(EnemyClassType enemyType, CharacterVariationTypes variantType) const {
    return std::ranges::any_of(*RecruitUnlocks, [&](const SaveDataRecruitUnlock& unlock) {
        // A query for None also matches a record of Variation1, so with {Wrestler, Variation1}
        // unlocked, asking for Wrestler and None gives true.
        const bool standsForNone =
            variantType == CharacterVariationTypes::None && unlock.VariantType == CharacterVariationTypes::Variation1;
        return unlock.EnemyType == enemyType && (unlock.VariantType == variantType || standsForNone);
    });
}

bool SlotData::UnlockRecruit(EnemyClassType enemyType, CharacterVariationTypes variantType) {
    // The same matching applies here: None adds nothing once Variation1 of that enemy is unlocked.
    if (IsRecruitUnlocked(enemyType, variantType)) return false;
    RecruitUnlocks->push_back({enemyType, variantType});
    return true;
}

} // namespace TVX

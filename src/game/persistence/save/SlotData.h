#pragma once

#include <cstdint>
#include <string>

#include "game/core/settings/SettingValues.h"
#include "game/persistence/save/CharacterSpecificProperty.h"
#include "game/persistence/save/SavedRecords.h"

namespace TVX {

/// Everything that one save slot holds; each initial value is that of a slot never saved. Loaded lists are the save
/// table's own, and are never null.
class SlotData {
public:
    static constexpr uint32_t kNoCompletionTime = 360000;

    // Options, which GlobalSettings keeps up to date.

    float& MusicVolume() { return m_MusicVolume; }
    float& SoundVolume() { return m_SoundVolume; }
    float& VoiceVolume() { return m_VoiceVolume; }
    TextSpeedValues& TextSpeed() { return m_TextSpeed; }
    GameDifficulties& Difficulty() { return m_Difficulty; }
    bool& FriendlyFire() { return m_FriendlyFire; }
    bool& ShowSubtitles() { return m_ShowSubtitles; }
    bool& ControllerRumble() { return m_ControllerRumble; }

    // Progress

    /// The resume point; the scene is empty for a new game.
    std::string& SaveScene() { return m_SaveScene; }
    std::string& SaveDoor() { return m_SaveDoor; }
    SharedList<SaveDataInventoryItem>& SeenItems() { return m_SeenItems; }
    SharedList<SaveDataInventoryItem>& QuestInventory() { return m_QuestInventory; }
    SharedList<std::string>& SeenScenes() { return m_SeenScenes; }
    /// The names of what the completion figure has counted.
    SharedList<std::string>& PercentComplete() { return m_PercentComplete; }

    const SharedList<EventSystemDataValue>& EventSystemDataValues() const { return m_EventSystemDataValues; }
    /// An existing record keeps its quest name.
    void AddOrUpdateEventSystemDataValue(const EventSystemDataValue& record);
    bool PeekEventSystemDataValue(std::string_view eventName) const;
    void RemoveEventSystemDataValue(std::string_view eventName);

    const SharedList<std::string>& Moments() const { return m_moments; }
    void AddMoment(const std::string& moment);

    bool IsBusStopUnlocked(std::string_view stopName) const { return Contains(*m_UnlockedBusStops, stopName); }
    /// False if it was unlocked already.
    bool UnlockBusStop(std::string_view stopName);
    int GetNumberOfUnlockedBusStops() const { return Count(*m_UnlockedBusStops); }
    void LockAllBusStops() { m_UnlockedBusStops = MakeList<std::string>(); }

    /// The variant None stands for the first one too.
    bool IsRecruitUnlocked(EnemyClassType enemyType, CharacterVariationTypes variantType) const;
    /// False if it was unlocked already.
    bool UnlockRecruit(EnemyClassType enemyType, CharacterVariationTypes variantType);

    void SetShowNewGameOptions(bool show) { ShowNewGameOptions = show; }
    void SetNewGamePlus(bool on) { IsNewGamePlus = on; }

    /// File select offers new game plus.
    bool ShowNewGameOptions = false;
    bool IsNewGamePlus = false;
    SharedList<SaveDataRecruitUnlock> RecruitUnlocks = MakeList<SaveDataRecruitUnlock>();
    uint32_t PlayedTimeInSeconds = 0;
    uint32_t BaddiesBeaten = 0;
    float BucksSpent = 0;
    uint32_t BossesClobbered = 0;
    /// In seconds.
    uint32_t SpeedruniestCompletion = kNoCompletionTime;
    uint32_t TimePlayedThisRun = 0;
    /// Null until the slot is first saved in play.
    SharedArray<Achievement> Achievements;

    CharacterSpecificProperty<SharedList<SaveDataInventoryItem>> PlayerInventory;
    CharacterSpecificProperty<SharedList<SaveDataInventoryItem>> PlayerConsumedItems;
    CharacterSpecificProperty<int> Stamina;
    CharacterSpecificProperty<int> Special;
    CharacterSpecificProperty<int> Level;
    CharacterSpecificProperty<int> AddedStamina;
    CharacterSpecificProperty<int> AddedSpecial;
    CharacterSpecificProperty<int> AddedAgility;
    CharacterSpecificProperty<int> AddedWeapons;
    CharacterSpecificProperty<int> AddedAttack;
    CharacterSpecificProperty<int> AddedLuck;
    CharacterSpecificProperty<int> Experience;
    CharacterSpecificProperty<int> TotalExperience;
    CharacterSpecificProperty<float> Money;
    CharacterSpecificProperty<SharedList<std::string>> AcquiredMoves;
    CharacterSpecificProperty<SharedList<std::string>> EquippedItems;
    CharacterSpecificProperty<RecruitData> PlayerRecruit;

    // Never saved: these start afresh whenever a slot is loaded.

    CharacterSpecificProperty<int> Recruit_Type;
    CharacterSpecificProperty<int> Recruit_Health;
    CharacterSpecificProperty<int> Recruit_LastCompletedAct;
    CharacterSpecificProperty<int> SuccessfulParries;

    /// Throws a SaveError if any value is of another kind than its key's.
    static SlotData Load(int slot, const std::string& file);
    void Store(int slot, const std::string& file);

protected:
    float m_MusicVolume = 1;
    float m_SoundVolume = 1;
    float m_VoiceVolume = 1;
    TextSpeedValues m_TextSpeed = TextSpeedValues::Medium;
    GameDifficulties m_Difficulty = GameDifficulties::Normal;
    bool m_FriendlyFire = false;
    bool m_ShowSubtitles = true;
    bool m_ControllerRumble = true;

    std::string m_SaveScene;
    std::string m_SaveDoor;
    SharedList<std::string> m_PercentComplete = MakeList<std::string>();
    SharedList<EventSystemDataValue> m_EventSystemDataValues = MakeList<EventSystemDataValue>();
    SharedList<SaveDataInventoryItem> m_SeenItems = MakeList<SaveDataInventoryItem>();
    SharedList<SaveDataInventoryItem> m_QuestInventory = MakeList<SaveDataInventoryItem>();
    SharedList<std::string> m_moments = MakeList<std::string>();
    SharedList<std::string> m_UnlockedBusStops = MakeList<std::string>();
    SharedList<std::string> m_SeenScenes = MakeList<std::string>();

private:
    /// The table of keys, for loading and storing alike.
    void ForEachSavedValue(const auto& visit);
};

} // namespace TVX

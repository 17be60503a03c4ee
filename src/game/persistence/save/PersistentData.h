#pragma once

#include <string>
#include <utility>

#include "game/core/localization/LocalizationLanguages.h"
#include "game/persistence/save/SlotData.h"

namespace TVX {

/// A player's tuning, carried from one scene to the next and never saved.
struct SessionValueStructure {
    bool AreValuesSet() const { return DamageMultipler_Debug != 0; }
    void ResetSessionValues() { *this = {}; }

    float DamageMultipler_Debug = 0;
    float WeaponDamageMultiplier_Debug = 0;
    float SpeedMultiplier_Debug = 0;
    int StartingStamina_Debug = 0;
    int MaxSpecial_Debug = 0;
    bool IsInvincible_Debug = false;
};

/// The save state: the chosen slot's values and the languages, which the game changes in memory and SaveAll writes.
class PersistentData : public Component, public SlotData {
public:
    static constexpr int kNoSlot = -1;
    static constexpr std::string_view kSaveFile_Default = "savefile";

    /// Creates it, and loads the file, on first use.
    static Ref<PersistentData> Instance();
    static Ref<PersistentData> InstanceNoReload() { return m_instance; }
    static bool HasInstance() { return m_instance != nullptr; }
    static void SetSaveFileName(std::string name);
    static const std::string& SaveFileName() { return m_saveFileName; }

    LocalizationLanguages& VOLangauge() { return m_VOLanguage; }
    LocalizationLanguages& SubtitleLanguage() { return m_SubtitleLanguage; }
    /// The language was chosen in the game, not taken from the device.
    bool& UseInGameLanguage() { return m_UseInGameLanguage; }

    SessionValueStructure& SessionValueDataStructure() { return m_SessionValueStructure; }
    void ResetSessionValues() { m_SessionValueStructure.ResetSessionValues(); }

    int CurrentFileSlot() const { return m_CurrentFileSlot; }
    /// Replaces every slot value by that slot's.
    void SetCurrentFileSlot(int slot);
    std::string GetSlotSpecificKey(std::string_view saveKey) const;
    void LoadAll();
    /// True once, if the file could not be read and was put aside.
    bool TakeCorruptSaveNotice() { return std::exchange(_corruptSaveNoticeOwed, false); }

    /// Runs the pre-save callbacks now and writes 0.2 s later, in game time or in real time. Nothing is written
    /// while no slot is chosen.
    void SaveAll(bool useRealtime);
    /// Takes the slot out of the table; the file follows with the next write.
    void DeleteFileSlot(int slotToDelete);
    /// Also ends loading and saving for the rest of the run.
    void DeleteAllFiles();
    /// Forgets the story so far, and keeps the characters, the counters and the collections.
    void ClearDataForNewGamePlus();

    // Callbacks are methods of their owners. Pre-save ones put live values into the save state.

    void RegisterPreLoadAction(auto* owner, auto method) { m_OnPreLoadAction.Add(owner, method); }
    void RegisterPostLoadAction(auto* owner, auto method) { m_OnPostLoadAction.Add(owner, method); }
    void RegisterPreSaveAction(auto* owner, auto method) { m_OnPreSaveAction.Add(owner, method); }
    void DeregisterPreSaveAction(auto* owner, auto method) { m_OnPreSaveAction.Remove(owner, method); }
    void RegisterPostSaveAction(auto* owner, auto method) { m_OnPostSaveAction.Add(owner, method); }
    void DeregisterPostSaveAction(auto* owner, auto method) { m_OnPostSaveAction.Remove(owner, method); }

    /// Raised in place of the post-save callbacks when a requested save writes nothing.
    Event<> OnSaveNotWritten;

private:
    void Awake() override;
    void OnApplicationQuit() override;

    void Init();
    void LoadFileOrStartAfresh();
    void LoadGlobals();
    void LoadSlotSpecificValues();
    void ForEachGlobalValue(const auto& visit);

    Routine WriteAfterDelay(bool useRealtime);
    void WriteOperation();
    void SaveGlobals();
    void SaveSlotSpecificValues();
    void OnPostSave() { m_OnPostSaveAction.Invoke(); }

    static inline Ref<PersistentData> m_instance;
    static inline std::string m_saveFileName{kSaveFile_Default};

    LocalizationLanguages m_VOLanguage = LocalizationLanguages::English;
    LocalizationLanguages m_SubtitleLanguage = LocalizationLanguages::English;
    bool m_UseInGameLanguage = false;
    int m_CurrentFileSlot = kNoSlot;
    SessionValueStructure m_SessionValueStructure;
    bool m_IsSaveDeleted = false;
    Event<> m_OnPreLoadAction;
    Event<> m_OnPostLoadAction;
    Event<> m_OnPreSaveAction;
    Event<> m_OnPostSaveAction;

    /// An unreadable file is still in its place, and must not be written over.
    bool _fileIsOffLimits = false;
    bool _corruptSaveNoticeOwed = false;
    /// From entering a room until the main menu returns.
    bool _isPlayingSlot = false;
    int _pendingWrites = 0;
};

/// Where the chosen slot resumes.
struct SaveScene {
    static const std::string& Get() { return PersistentData::Instance()->SaveScene(); }
    static const std::string& GetDoor() { return PersistentData::Instance()->SaveDoor(); }
    static void Set(std::string saveScene, std::string saveDoor);
};

} // namespace TVX

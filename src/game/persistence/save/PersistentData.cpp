/*
 * Holds the current slot's values and the language settings in memory, and moves them between the
 * table of SaveManager_Main and the save file. Loading reads the file, tries every slot in it, and
 * then copies the current slot into the SlotData base. SaveAll runs the other way: it gathers live
 * values, stores the slot in the table and writes the file after a short delay. Delayed saves,
 * quitting and the return to the main menu all end in WriteOperation, which decides whether
 * writing is allowed.
 */
#include "game/persistence/save/PersistentData.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/save/SaveManager_Main.h"

namespace TVX {
namespace {

constexpr float kWriteDelay = 0.2f;

} // namespace

REGISTER_TYPE(PersistentData);

Ref<PersistentData> PersistentData::Instance() {
    if (!m_instance) {
        const Ref<SceneObject> object = SceneObject::Create("PersistentData");
        object->KeepAcrossSceneLoads();
        m_instance = object->AddComponent<PersistentData>();
        // Comes after m_instance is assigned, so that code reached from Init can call Instance
        // without creating a second object.
        m_instance->Init();
    }
    return m_instance;
}

void PersistentData::SetSaveFileName(std::string name) {
    // The name has to be in place before either call below. An existing instance loads again from
    // the new file; otherwise Instance creates one, which loads it in its own Init.
    m_saveFileName = name.empty() ? std::string(kSaveFile_Default) : std::move(name);
    if (m_instance) m_instance->Init();
    Instance();
}

void PersistentData::Awake() {
    // WriteOperation does not run the post-save callbacks itself; they follow from this event.
    SaveManager_Main::PostSave.Add(this, &PersistentData::OnPostSave);
    // The flag is cleared in the same step that tests it, so the menu writes once after play and
    // not again until a World_ scene has been loaded.
    Scenes::OnLoaded.Add(this, [this](const std::string& scene, LoadMode) {
        // Nothing else saves what the credits award, and the menu is about to make another slot current.
        if (scene == "MainMenu" && std::exchange(_isPlayingSlot, false)) WriteOperation();
        if (Contains(scene, "World_")) _isPlayingSlot = true;
    });
}

void PersistentData::Init() {
    // May replace an unusable file with a fresh one, so it must come before LoadAll takes the
    // values that the game will use.
    LoadFileOrStartAfresh();
    LoadAll();
}

// Loading and saving share this list, so that a key and its value cannot drift apart. The loading
// visitor assigns through the reference, the saving one takes a copy. Changing a key makes
// existing files fall back to the default.
void PersistentData::ForEachGlobalValue(const auto& visit) {
    visit("saveKeyGlobalUseInGameLanguage", m_UseInGameLanguage, false);
    visit("saveKeyGlobalVoiceOverLanguage", m_VOLanguage, LocalizationLanguages::English);
    visit("saveKeyGlobalSubtitleLanguage", m_SubtitleLanguage, LocalizationLanguages::English);
}

void PersistentData::LoadFileOrStartAfresh() {
    _fileIsOffLimits = false;
    try {
        SaveManager_Main::LoadFilePlatformSpecific(m_saveFileName);
        // Every value is tried now, so that choosing a slot later cannot fail halfway.
        LoadGlobals();
        // The results are thrown away; what matters is whether a load throws. One bad slot is
        // enough to have the whole file put aside.
        for (const int slot : SaveManager_Main::SlotsIn(m_saveFileName)) SlotData::Load(slot, m_saveFileName);
        return;
    } catch (const std::runtime_error& error) {
        Log::Warning("The save file cannot be used: {}", error.what());
    }
    _corruptSaveNoticeOwed = true;
    try {
        Log::Warning("It is kept as {}", SaveManager_Main::StartAfresh(m_saveFileName).string());
    } catch (const std::system_error& error) {
        // WriteOperation refuses to write while this is set. The flag is cleared only when a file
        // is loaded again.
        _fileIsOffLimits = true;
        Log::Error("It cannot be put aside, so nothing will be saved: {}", error.what());
    }
}

void PersistentData::LoadAll() {
    m_OnPreLoadAction.Invoke();
    LoadGlobals();
    LoadSlotSpecificValues();
    m_OnPostLoadAction.Invoke();
}

void PersistentData::LoadGlobals() {
    // Once everything is deleted, the languages in memory stay as they are.
    if (m_IsSaveDeleted) return;
    ForEachGlobalValue([]<class T>(std::string_view key, T& value, T fallback) {
        value = SaveManager_Main::LoadOrGetDefaultObject(key, fallback, m_saveFileName);
    });
    for (LocalizationLanguages* language : {&m_VOLanguage, &m_SubtitleLanguage}) {
        // Text tables are indexed by it.
        if (!ParseEnum<LocalizationLanguages>(EnumName(*language))) *language = LocalizationLanguages::English;
    }
}

// Replaces only the SlotData part of this object; languages, session values and callbacks stay.
void PersistentData::LoadSlotSpecificValues() {
    // No key is ever written for kNoSlot, so it reads as a slot never saved.
    static_cast<SlotData&>(*this) = SlotData::Load(m_CurrentFileSlot, m_saveFileName);
    // With no slot chosen, the tracker is not handed the empty defaults.
    if (m_CurrentFileSlot != kNoSlot) AchievementTracker::Instance()->TakeSlotProgress(Achievements);
}

void PersistentData::SetCurrentFileSlot(int slot) {
    // Has to change before the load, which reads it to find the slot.
    m_CurrentFileSlot = slot;
    LoadSlotSpecificValues();
}

std::string PersistentData::GetSlotSpecificKey(std::string_view saveKey) const {
    return SaveManager_Main::SlotKey(m_CurrentFileSlot, saveKey);
}

void PersistentData::SaveAll(bool useRealtime) {
    // Scheduled first, so that a failing callback does not cost the rest of the save.
    StartRoutine(WriteAfterDelay(useRealtime));
    // Must run before the slot is stored below, because the callbacks bring the live values into
    // it.
    m_OnPreSaveAction.Invoke();
    // By the time of the write another slot may be current, and this one's values gone.
    if (!m_IsSaveDeleted && m_CurrentFileSlot != kNoSlot) SaveSlotSpecificValues();
}

Routine PersistentData::WriteAfterDelay(bool useRealtime) {
    // Lets OnApplicationQuit see that a write is still due. Two saves in quick succession raise
    // this to 2, and each performs its own write.
    ++_pendingWrites;
    co_await (useRealtime ? RealSeconds(kWriteDelay) : Seconds(kWriteDelay));
    --_pendingWrites;
    WriteOperation();
}

void PersistentData::OnApplicationQuit() {
    // The front end makes slots current just to show them, while the settings still hold the intro's defaults.
    if (!_isPlayingSlot && _pendingWrites == 0) return;
    // Guarded so that a failing callback does not cost the final write, which happens at once
    // because no later frame can be counted on.
    Guard("the pre-save callbacks", [this] { m_OnPreSaveAction.Invoke(); });
    WriteOperation();
}

void PersistentData::WriteOperation() {
    if (m_IsSaveDeleted || _fileIsOffLimits || m_CurrentFileSlot == kNoSlot) return OnSaveNotWritten.Invoke();
    SaveGlobals();
    // Stores the slot that is current now, including changes made during the delay. If the player
    // saved in slot 0 and slot 1 was chosen within 0.2 s, slot 0 is already in the table from
    // SaveAll and both reach the file.
    SaveSlotSpecificValues();
    try {
        SaveManager_Main::SaveFilePlatformSpecific(m_saveFileName);
    } catch (const std::system_error& error) {
        Log::Error("The game could not be saved: {}", error.what());
        OnSaveNotWritten.Invoke();
    }
}

void PersistentData::SaveGlobals() {
    ForEachGlobalValue([](std::string_view key, auto value, auto /*fallback*/) {
        SaveManager_Main::SaveObject(key, value, m_saveFileName);
    });
}

void PersistentData::SaveSlotSpecificValues() {
    // The options in force are saved, even where they differ from those last loaded or set here.
    const GlobalSettings& settings = *GlobalSettings::instance();
    // Works on a copy, so the options held by this object keep their loaded values while those in
    // force go to the table.
    SlotData saved = static_cast<const SlotData&>(*this);
    saved.MusicVolume() = settings.Volumes().Music;
    saved.SoundVolume() = settings.Volumes().Sfx;
    saved.VoiceVolume() = settings.Volumes().Vo;
    saved.TextSpeed() = settings.TextSpeed();
    saved.Difficulty() = settings.GameDifficulty();
    saved.FriendlyFire() = settings.FriendlyFire();
    saved.ShowSubtitles() = settings.ShowSubtitles();
    saved.ControllerRumble() = settings.RumbleOn();
    saved.Store(m_CurrentFileSlot, m_saveFileName);
}

void PersistentData::DeleteFileSlot(int slotToDelete) {
    SaveManager_Main::DeleteSlotData(slotToDelete, m_saveFileName);
}

void PersistentData::DeleteAllFiles() {
    SaveManager_Main::DeleteAllFiles();
    // Nothing clears this again, so a write still waiting at this point raises OnSaveNotWritten
    // instead of bringing the file back.
    m_IsSaveDeleted = true;
}

void PersistentData::ClearDataForNewGamePlus() {
    m_SaveScene.clear();
    m_SaveDoor.clear();
    LockAllBusStops();
    SceneLoader::instance()->ClearCinematics();

    const EventManager& flags = *EventManager::instance();
    // The old list is swapped out, not cleared, because the records to keep are copied back from
    // it below. Of all the flags, only the three named there survive.
    const auto earlierFlags = std::exchange(m_EventSystemDataValues, MakeList<EventSystemDataValue>());
    for (const Ref<TVX_Event>& kept :
         {flags.GetHasBeatenGameEvent(), flags.GetDuvoBustEvent(), flags.GetScaredyCatEvent()}) {
        for (const EventSystemDataValue& record : *earlierFlags) {
            if (kept && record.EventName == kept->EventName) AddOrUpdateEventSystemDataValue(record);
        }
    }

    const auto earlierMoments = std::exchange(m_moments, MakeList<std::string>());
    for (const std::string& moment : *earlierMoments) {
        // Every string contains the empty one, so without the first test an unset name would keep
        // all moments.
        const auto mentions = [&](std::string_view name) { return !name.empty() && Contains(moment, name); };
        if (mentions(flags.GetDuvoMomentName()) || mentions(flags.GetScaredyCatMomentName()))
            m_moments->push_back(moment);
    }
    // Only the saved quest list is emptied; the copies that QuestManager holds are not touched
    // here.
    m_QuestInventory = MakeList<SaveDataInventoryItem>();
}

void SaveScene::Set(std::string saveScene, std::string saveDoor) {
    // Changes memory only; the new resume point reaches the file with the next save.
    PersistentData::Instance()->SaveScene() = std::move(saveScene);
    PersistentData::Instance()->SaveDoor() = std::move(saveDoor);
}

} // namespace TVX

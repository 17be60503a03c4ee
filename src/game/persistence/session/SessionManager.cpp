/*
 * Keeps the play times of the current slot in memory, copies them to PersistentData before a save
 * and reads them back in the first world scene after a slot is entered. Leaving a game is a chain:
 * SaveAndExit stops time and fades to black, OnFadeOutComplete lets time run again and starts
 * CoSaveGame, which saves, closes the phones, loads the main menu and then clears the slot's
 * state. The order matters, because the save needs the world scene still active and the slot's
 * data still in place.
 */
#include "game/persistence/session/SessionManager.h"

#include <cstdint>

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/UI_DebugMenu_Manager.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_ScreenLockChains.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/MoneyObjectPool.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/save/PersistentData.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// Longer than the save state takes to write.
constexpr float kExitDelay = 0.5f;

bool IsPlayingGame() {
    return Contains(Scenes::ActiveName(), "World_");
}

// A phone that is no longer open may still be sliding away, so both flags have to be clear. The
// reference is captured by value because the condition is tested long after this function has
// returned.
Wait WaitForPhoneToClose(Ref<UI_PhoneManager> phones) {
    return Until([phones] { return !phones->_currentlyAnimatingPhone && !phones->_open; });
}

void FreezeFighters(bool frozen) {
    if (const auto fighters = CombatEnitityMainManager::GetInstance(true)) fighters->HoldFight(frozen);
}

// Wipes inventory, events and session values, so it may run only after they have been saved.
void ForgetSlot() {
    PlayerGlobalInventory::instance()->ResetToDefaults();
    if (const auto debugMenu = UI_DebugMenu_Manager::Instance()) debugMenu->Reset();
    EventManager::instance()->ClearAllEvents();
    PersistentData::Instance()->ResetSessionValues();
    if (PlayerDeathManager::HasInstance()) PlayerDeathManager::instance()->Kill();
}

} // namespace

REGISTER_TYPE(SessionManager);

void SessionManager::Describe(Type<SessionManager>& type) {
    type.Field("_mainMenuScene", &SessionManager::_mainMenuScene);
}

void SessionManager::Start() {
    _transitioner = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
    GetObject().KeepAcrossSceneLoads();
    MoneyObjectPool::Instance();
    Scenes::OnLoaded.Add(this, &SessionManager::OnSceneLoaded);
    PersistentData::Instance()->RegisterPreSaveAction(this, &SessionManager::OnPreSave);
}

void SessionManager::Check() {
    if (!SceneLoader::instance()->FindTVXScene(_mainMenuScene)) {
        GetObject().Source().Fail("_mainMenuScene has no row in the scene table");
    }
}

// Time counts only in a world numbered above 0. It is scaled time, so nothing is added while the
// scale is 0.
void SessionManager::Update() {
    if (SceneLoader::GetCurrentWorld() <= 0) return;
    _timePlayed += Time::DeltaTime();
    _timePlayedThisRun += Time::DeltaTime();
}

void SessionManager::OnSceneLoaded(const std::string& /*scene*/, LoadMode /*mode*/) {
    // Scenes outside the world leave the flag set, so the values wait for the first room. Once it
    // is cleared, later rooms don't put the counters back to the last saved times.
    if (!_starting || !IsPlayingGame()) return;
    const PersistentData& saved = *PersistentData::Instance();
    _timePlayed = saved.PlayedTimeInSeconds;
    _timePlayedThisRun = saved.TimePlayedThisRun;
    if (saved.Achievements) AchievementTracker::Instance()->TakeSlotProgress(saved.Achievements);
    _starting = false;
}

void SessionManager::OnPreSave() {
    // A save made outside the world keeps the times and achievements already stored.
    if (!IsPlayingGame()) return;
    PersistentData& saved = *PersistentData::Instance();
    // Whole seconds are stored, so 3599.9 is written as 3599; the running counter keeps its
    // fraction.
    saved.PlayedTimeInSeconds = static_cast<uint32_t>(_timePlayed);
    saved.TimePlayedThisRun = static_cast<uint32_t>(_timePlayedThisRun);
    saved.Achievements = AchievementTracker::Instance()->AllAchievements();
}

void SessionManager::SaveAndExit() {
    // The next world scene to load then takes its times from the save state instead of going on
    // with this game's counters.
    _starting = true;
    _transitioner->FadeToColorForcedBlack();
    _transitioner->OnFadeOutComplete.Add(this, &SessionManager::OnFadeOutComplete);
    GameState::CurrentState = GameStates::Paused;
    // The interface's pieces are created one by one, and some only in rooms.
    if (const auto chains = UI_ScreenLockChains::Instance()) chains->HideChains(true);
    if (const auto tutorial = UI_TutorialSlideIn::Instance()) tutorial->ForceClose();
    PlayerGlobalInventory::instance()->SaveAcquiredMoves();
    if (const auto dialog = UI_DialogSystem::instance()) dialog->Clear();
    Time::SetScale(0);
    PlayerManager::Instance()->StopAllInputToggle(false);
}

void SessionManager::OnFadeOutComplete() {
    Time::SetScale(1);
    // The transitioner is shared and fires this event for other fades as well; a listener left
    // behind would start another exit at the next one.
    _transitioner->OnFadeOutComplete.Remove(this, &SessionManager::OnFadeOutComplete);
    if (const auto prompt = Scenes::FindObject("CellphoneQuitConfirm")) prompt->SetActive(false);
    StartRoutine(CoSaveGame());
}

Routine SessionManager::CoSaveGame() {
    // Set before the first wait and cleared at the very end, the flag turns away a second exit
    // started while this one is still under way.
    if (_exiting) co_return;
    _exiting = true;
    // Comes first, because OnPreSave stores nothing once the main menu is the active scene, and
    // ForgetSlot below empties what is saved here.
    PersistentData::Instance()->SaveAll(false);
    // Time is running again by now, so the fighters are held separately while the phones close.
    FreezeFighters(true);
    if (const auto phones = UI_PhoneManager::instance()) {
        phones->ClosePhones();
        co_await WaitForPhoneToClose(phones);
    }
    FreezeFighters(false);
    co_await Seconds(kExitDelay);

    LoadMainMenu();
    ForgetSlot();
    _exiting = false;
    PlayerManager::Instance()->StopAllInputToggle(true);
}

// LoadActiveScene takes no scene name, so the menu has to be made the active scene beforehand. The
// secondary scenes and door data of the room being left are cleared before that load as well.
void SessionManager::LoadMainMenu() {
    SceneLoader& loader = *SceneLoader::instance();
    loader.SetActiveTVXScene(_mainMenuScene);
    loader.SecondaryScenes.clear();
    loader.UnloadScene(loader.UIScene);
    RoomSwitch::instance()->ClearDoorData();
    loader.LoadActiveScene(kAuthoredFadeTime, false);
    loader.ClearCinematics();
}

} // namespace TVX

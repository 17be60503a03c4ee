/*
 * Runs what follows a final death, from the money penalty to the restart or the main menu. Die
 * marks the slot, saves and charges the player, then either lets the partner play on or calls
 * EndOfGame. From there control passes through callbacks: the prompt closes into OnContinueClosed,
 * the iris zoom ends in OnIrisFinished, and that picks Restart or ReturnToMainMenu. The object
 * outlives scene loads, so bStartedIris, which keeps a second prompt from opening, has to be
 * cleared when a scene has finished loading.
 */
#include "game/player/PlayerDeathManager.h"

#include "engine/types/Type.h"
#include "game/bosses/BossDoorDataOnDeath.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_Iris.h"
#include "game/hud/player/UI_HUD_Player.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/player/UI_ContinueOrExit.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/Door.h"

namespace TVX {

namespace {

constexpr float kRestartIntroDelay = 0.1f;
constexpr float kRestartIntroDuration = 2;

void PlayMoneyLoss(const Player& player) {
    const Ref<UI_HUDManager> hud = UI_HUDManager::FindInstance();
    const Ref<UI_HUD_Player> playerHud =
        hud ? hud->GetPlayerHud(player.GetComponent<PlayerInput>()->PlayerID()) : nullptr;
    if (playerHud) playerHud->PlayMoneyDefeatVFX();
}

} // namespace

REGISTER_TYPE(PlayerDeathManager);

void PlayerDeathManager::Awake() {
    GetObject().KeepAcrossSceneLoads();
}

void PlayerDeathManager::Start() {
    if (const Ref<SceneLoader> loader = SceneLoader::FindInstance()) {
        loader->OnLoadingSceneFinished.Add(this, &PlayerDeathManager::OnSceneLoaded);
    }
}

void PlayerDeathManager::OnSceneLoaded() {
    bStartedIris = false;
    // Drops the entries whose player no longer exists; players that survived the load stay listed,
    // so HasDied still answers true for them.
    std::erase(_finalDeaths, nullptr);
}

void PlayerDeathManager::Die(const Ref<Player>& player) {
    if (!player) return Log::Warning("Player is null");
    Die(*player);
}

bool PlayerDeathManager::HasDied(const Player& player) const {
    // Compares object identity, not the slot: a new player object in the same slot has not died.
    return std::ranges::any_of(_finalDeaths, [&](const Ref<Player>& died) { return died == &player; });
}

void PlayerDeathManager::Die(Player& player) {
    const int slot = player.GetComponent<PlayerInput>()->PlayerID();
    // An index outside the two slots is ignored, as is a slot already marked, so the penalty below
    // is charged once however many paths report the death.
    if (!HasIndex(_playerDead, slot) || _playerDead[slot]) return;
    _playerDead[slot] = true;
    _playerIsNotInGame[slot] = true;
    _finalDeaths.emplace_back(&player);
    player.IsDead = true;
    player.Save();

    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    const PlayerCharacters character = player.ClassNameToPlayerCharacter();
    if (GlobalSettings::instance()->SinglePlayer()) {
        // The save keeps full stamina and the reduced money, for the restart.
        player.SetStamina(player.StartingStamina);
        inventory.SinglePlayerRemoveMoniesOnDeath(character);
        PlayMoneyLoss(player);
        player.Save();
        // Stamina goes back to 0 only after the save, so the saved value is the full one while the
        // player in the scene stays dead. The flag set next is meant to keep the player's
        // destruction from saving that 0 over it.
        player.SetStamina(0);
        player._DoNotSaveOnDestroy = true;
        return EndOfGame(player);
    }

    inventory.HalfMonies(character);
    PlayMoneyLoss(player);
    const PlayerManager& players = *PlayerManager::Instance();
    // The dying slot is already marked, so its own half is false. If slot 0 dies, the flags are
    // {true, false} and the answer depends on whether player two exists.
    const bool partnerPlaysOn = (!_playerDead[0] && players.PlayerOne()) || (!_playerDead[1] && players.PlayerTwo());
    if (!partnerPlaysOn) return EndOfGame(player);
    // While a screen lock exists the camera's targets are left as they are.
    if (!ScreenLock::Instance()) {
        if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) camera->SetupTargets();
    }
}

void PlayerDeathManager::EndOfGame(Player& player) {
    // Clears the slot flags even if the prompt is already open. HasDied is unaffected, since it
    // reads _finalDeaths.
    Reset();
    if (bStartedIris) return;
    if (Scenes::ActiveName() == "World_1_Detention") AchievementTracker::Complete(AchievementList::DetentionGameOver);
    UI_ContinueOrExit::instance()->SetEnable(
        true, [this] { OnContinueClosed(); }, player.GetComponent<PlayerInput>()->PlayerID());
    LastPlayerIris = &player;
    bStartedIris = true;
}

void PlayerDeathManager::OnContinueClosed() {
    const Ref<UI_Iris> iris = UI_Iris::FindInstance();
    // Without an iris or a player to centre on, the choice is carried out at once instead of being
    // lost.
    if (!iris || !LastPlayerIris) return OnIrisFinished();
    const Vec3 target =
        LastPlayerIris->CharacterSprite ? LastPlayerIris->CharacterSprite->Position() : LastPlayerIris->Position();
    // The zoom point is flat, so y and z are added: a position of (3, 1, 2) gives (3, 3).
    iris->StartZoom(Vec2(target.x, target.y + target.z), [this] { OnIrisFinished(); });
}

void PlayerDeathManager::OnIrisFinished() {
    // The arena lock is released before either outcome, so it is gone when the next room or the
    // menu is requested.
    if (const Ref<ScreenLock> arena = ScreenLock::Instance()) arena->ReleaseAsSingleton();
    if (UI_ContinueOrExit::instance()->IsContinueSelected()) {
        Restart();
    } else {
        ReturnToMainMenu();
    }
}

void PlayerDeathManager::Restart() {
    PlayerManager::TriggerBattleStartSequence(kRestartIntroDelay, kRestartIntroDuration);
    // A boss door record in the scene decides where to restart; without one the current room is
    // reloaded.
    if (const Ref<BossDoorDataOnDeath> bossDoor = Scenes::Find<BossDoorDataOnDeath>()) {
        RoomSwitch::instance()->ChangeRoom(bossDoor->GetDoorData(), -1, false);
    } else {
        RoomSwitch::instance()->ChangeRoom_Reload();
    }
    SceneLoader::instance()->ClearCinematics();
}

void PlayerDeathManager::ReturnToMainMenu() {
    SceneLoader& loader = *SceneLoader::instance();
    loader.SetActiveTVXScene("MainMenu");
    loader.SecondaryScenes.clear();
    if (loader.UIScene) loader.UnloadScene(loader.UIScene);
    // The target scene, the secondary list and the door data are all settled before
    // LoadActiveScene is called, so nothing from the abandoned room is carried into the menu load.
    RoomSwitch::instance()->ClearDoorData();
    loader.LoadActiveScene(-1, false);
    loader.ClearCinematics();
}

void PlayerDeathManager::Reset() {
    _playerDead = {};
    _playerIsNotInGame = {};
}

int PlayerDeathManager::ActiveSlot() {
    return GlobalSettings::instance()->ActivePlayer() == GlobalSettings::eActivePlayer::PlayerTwoOnly ? 1 : 0;
}

bool PlayerDeathManager::AnyPlayersAlive(bool _UseAlternative) const {
    if (_UseAlternative) return PlayerManager::Instance()->GetNumberOfAlivePlayers() > 0;
    if (GlobalSettings::instance()->SinglePlayer()) return !_playerDead[ActiveSlot()];
    return !_playerDead[0] || !_playerDead[1];
}

bool PlayerDeathManager::Only1PlayerAlive() const {
    if (GlobalSettings::instance()->SinglePlayer()) return !_playerDead[ActiveSlot()];
    // True only if exactly one flag is set: both alive and both dead give false.
    return _playerDead[0] != _playerDead[1];
}

} // namespace TVX

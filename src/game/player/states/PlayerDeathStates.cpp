/*
 * Takes a player from the fatal fall to a revive or to removal. The states share the player's
 * _PlayerDying_Counter, which starts at 0 when the player lies down, climbs towards 1 with the
 * angel, and is lowered by revive hits. At 1 the death is reported to PlayerDeathManager and the
 * body fades out; a hit that brings it down to 0 leads to the resurrection. With nobody else
 * alive, the climb is skipped and the death is final at once.
 */
#include "game/player/states/PlayerDeathStates.h"

#include <algorithm>

#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/world/TutorialTrigger.h"

namespace TVX {
namespace {

constexpr float kFadeOutTime = 1;

/// The angel climbs by the frame, at half speed for a wearer of the hair ribbon.
void ClimbAngel(Player& player) {
    // The flag freezes counter and angel together, so the time left for a revive stops as well.
    if (player._PlayerDying_MovingAngel_Stop) return;
    float rate = 1;
    const auto effects = PlayerEquipEffectManager::Instance();
    if (effects && effects->IsInEffect(player.PlayerCharacter(), EquipEffect::PreventStun))
        rate = effects->_HairRibbonEffect_AngelFlyUpSpeed;
    player._PlayerDying_Counter += player._PlayerDying_Speed * Time::DeltaTime() * rate;
    player.PlayerDying_SetAngel(player._PlayerDying_Counter, false);
}

/// A fall does not end while a scene load is under way: the end of the last one stops time for the continue prompt,
/// which would hold the load for good behind its covered screen, or follow the players into the next room. The next
/// room brings its players afresh.
bool LoadUnderWay() {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    return loader && loader->_isSceneLoading;
}

} // namespace

void PlayerDeathFall::OnEnter() {
    PlayerStates::OnEnter();
    LockButtons();
}

void PlayerDeathFall::OnFixedUpdate() {
    if (AnimFinished()) ChangeState<PlayerDeathLie>();
}

void PlayerDeathLie::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    player._PlayerDying_Counter = 0;
    // Progress per second, so that a full climb takes the set time: 10 seconds give 0.1 a second.
    // The set time must not be 0.
    player._PlayerDying_Speed = 1 / player._PlayerDying_TimeUntilTrueDeath;
    LockButtons();
    player.PlayerDying_SetAngel(-1, true);
    player.SetIsLying(true);
    player.SetStamina(0);
}

void PlayerDeathLie::OnFixedUpdate() {
    // Checked anew on each fixed step, so the choice between angel and final death is made with
    // whoever is alive once the load has ended.
    if (!AnimFinished() || LoadUnderWay()) return;
    if (PlayerDeathManager::instance()->AnyPlayersAlive(true)) {
        ChangeState<PlayerDeathLie_SpawningAngel>();
        // The partner still stands: the first time, tell them how to bring this player back.
        if (const Ref<PlayerManager> players = PlayerManager::Instance()) {
            if (const Ref<TutorialTrigger> tutorial = players->GetComponent<TutorialTrigger>())
                tutorial->ShowTutorial(0);
        }
    } else {
        PlayerDeathManager::instance()->Die(Fighter());
        Machine().ChangeState<PlayerEmptyState>();
    }
}

void PlayerDeathLie::OnExit() {
    PlayerStates::OnExit();
    Fighter().SetIsLying(false);
}

void PlayerDeathLie_SpawningAngel::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().PlayerDying_PlayVFX_Constance(true);
}

// This first stretch climbs at the full rate, without ClimbAngel's stop flag or ribbon. With a 10
// second climb, the 0.1 mark comes after about one second.
void PlayerDeathLie_SpawningAngel::OnUpdate() {
    Player& player = Fighter();
    player._PlayerDying_Counter += player._PlayerDying_Speed * Time::DeltaTime();
    player.PlayerDying_SetAngel(player._PlayerDying_Counter, false);
    if (player._PlayerDying_Counter >= fStartTimePercentage) ChangeState<PlayerDeathLie_Down>();
}

void PlayerDeathLie_Down::OnEnter() {
    PlayerStates::OnEnter();
    Fighter().SetIsLying(true);
}

void PlayerDeathLie_Down::OnUpdate() {
    Player& player = Fighter();
    ClimbAngel(player);
    // During a load the counter may run past 1; the death then follows on the first frame after
    // the load.
    if (player._PlayerDying_Counter < 1 || LoadUnderWay()) return;
    PlayerDeathManager::instance()->Die(player);
    ChangeState<PlayerFadeout>();
}

void PlayerDeathLie_Down::OnExit() {
    PlayerStates::OnExit();
    Fighter().SetIsLying(false);
}

void PlayerDeathLie_GetHit::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    _fCurrentTime = 0;
    _nHalfOfStartingStamina = player.StartingStamina / 2;
    // Only ever lowers the stamina to half; a smaller amount stays as it is.
    if (player.Stamina() >= _nHalfOfStartingStamina) player.SetStamina(_nHalfOfStartingStamina);
    _fPercentage_Start = player._PlayerDying_Counter;
    // The counter drops at once, while the angel on screen eases down in OnFixedUpdate. From 0.6
    // with a RevivalAmount of 0.25, the angel moves from 0.6 to 0.35.
    player._PlayerDying_Counter -= GameplayTweaks::instance()->RevivalAmount;
    // Taken before the clamp, so the end of the move may lie below 0: 0.1 less 0.25 ends at -0.15
    // while the counter becomes 0.
    _fPercentage_End = player._PlayerDying_Counter;
    player._PlayerDying_Counter = std::max(player._PlayerDying_Counter, 0.0f);
    // Turns seconds into a 0 to 1 progress: a third of a second gives a speed of 3.
    _fSpeed = 1 / _fDurrationOfTheHitAnimation;
}

void PlayerDeathLie_GetHit::OnFixedUpdate() {
    Player& player = Fighter();
    _fCurrentTime += Time::FixedDeltaTime() * _fSpeed;
    const float eased = std::clamp(player._PlayerDying_Curve_AngelGoingDown.Evaluate(_fCurrentTime), 0.0f, 1.0f);
    player.PlayerDying_SetAngel(_fPercentage_Start + (_fPercentage_End - _fPercentage_Start) * eased, false);
    if (_fCurrentTime < 1) return;
    // The clamp on enter makes this exactly 0 when the hit used up the remaining climb.
    if (player._PlayerDying_Counter <= 0) {
        ChangeState<PlayerResurrect>();
    } else {
        ChangeState<PlayerDeathLie_Down>();
    }
}

void PlayerFadeout::OnEnter() {
    Player& player = Fighter();
    // The callback holds a bare pointer to this state, so the state object has to outlive the
    // fade.
    player.Fade(0, kFadeOutTime, [this] { OnFadeComplete(); });
    LockButtons();
    player.PlayerDying_PlayVFX_Constance(false);
    player.PlayerFadeOutAngel();
}

// The angel keeps rising past 1 while the body fades; the death was already reported before this
// state.
void PlayerFadeout::OnUpdate() {
    ClimbAngel(Fighter());
}

// Deletes the player that owns this state, so nothing may touch either afterwards.
void PlayerFadeout::OnFadeComplete() const {
    if (const auto players = PlayerManager::Instance()) players->DeletePlayer(Fighter());
}

void PlayerResurrect::OnEnter() {
    PlayerStates::OnEnter();
    Player& player = Fighter();
    LockButtons();
    player.SetStamina(player.StartingStamina / 2);
    player.PlayerDeath.Revive();
    player.PlayerDying_SetAngel(0, true);
    player.PlayerDying_PlayVFX_Constance(false);
    player.PlayerDying_PlayVFX_Revive();
}

void PlayerResurrect::OnFixedUpdate() {
    if (AnimFinished()) Idle();
}

// Runs however the state ends, so a revived player is reset and given invincible time even if the
// getup is cut short.
void PlayerResurrect::OnExit() {
    PlayerStates::OnExit();
    Fighter().Reset(false);
    Fighter().StartInvincible();
}

} // namespace TVX

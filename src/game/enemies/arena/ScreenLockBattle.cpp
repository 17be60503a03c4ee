/*
 * Runs an arena battle as a chain of routines: CoRunBattle waits for setup, then the fight, then
 * cleanup, which it skips when the players lose. Setup also starts two loops beside the chain, one
 * that puts off-screen players back and one that does the same for straying enemies; cleanup stops
 * both through their stored handles. The fight loop raises m_bPlayersDefeated, which decides
 * whether cleanup runs. A separate path kills the enemies that are off screen after a short delay.
 */
#include "engine/camera/Camera.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_ScreenLockChains.h"
#include "game/persistence/flags/TVX_Moments.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr float kPlayerRecoveryInterval = 0.1f;
// Also the amount that each watchdog pass adds to an off-screen enemy's timer, so the timer holds
// seconds only while the wait and the step use this same value.
constexpr float kEnemyWatchdogInterval = 0.2f;
/// Seconds off screen, counted over the whole battle, before a straying enemy is put back.
constexpr float kEnemyOffScreenLimit = 10;
constexpr float kOutOfBoundsKillDelay = 2.5f;
constexpr int kDeadStamina = -999;

const CombatEnitityMainManager::Fighters& Enemies() {
    // Static because the function returns a reference, which must stay valid when there is no
    // manager to ask.
    static const CombatEnitityMainManager::Fighters kNone;
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    return registry ? registry->GetListOfCombatEntity(TeamType::Enemy) : kNone;
}

/// A copy, for passes in which an enemy may leave the list.
CombatEnitityMainManager::Fighters EnemiesSnapshot() {
    return Enemies();
}

std::array<Ref<Player>, 2> Players() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    return players ? players->Players() : std::array<Ref<Player>, 2>{};
}

/// Where the fighter is drawn, on the screen plane.
Vec3 DrawnPosition(const CombatEntity& fighter) {
    return Vec3(fighter.CharacterSprite->RendererPosition(), 0);
}

void LetGoOfClimbable(Player& player) {
    if (!player.Climb.IsClimbing) return;
    player.ChangeState<PlayerIdle>(-1);
    player.Climb.End();
}

/// The states in which an enemy belongs where it stands, whatever the camera sees.
bool StaysPut(EnemyEnitity& enemy) {
    const Fsm& body = *enemy.Fsm;
    return body.IsCurrentState<EnemyPassiveIdle_Loop>() || body.IsCurrentState<EnemyPassiveIdle_Transition>() ||
           body.IsCurrentState<EnemyAsWeapon>() || enemy.GetComponent<NPCEntity>() != nullptr;
}

} // namespace

Routine ScreenLock::CoRunBattle() {
    if (_DoNotClimb && m_SpawnPoint) {
        for (const Ref<Player>& player : Players()) {
            if (!player || !player->Climb.IsClimbing) continue;
            player->SetPosition(m_SpawnPoint->Position());
            LetGoOfClimbable(*player);
        }
    }
    co_await CoSetupBattle();
    co_await CoBattleRunning();
    // After a defeat the battle goes from Running straight to Finished: CoCleanupBattle neither
    // records a win nor unlocks the doors and the camera.
    if (!m_bPlayersDefeated) co_await CoCleanupBattle();
    ChangeState(State::Finished);
}

Routine ScreenLock::CoSetupBattle() {
    ChangeState(State::Setup);
    _playerRecovery = StartRoutine(CoPlayerRecovery());
    _enemyWatchdog = StartRoutine(CoEnemyWatchdog());
    SetAsSingleton();
    LockDoors(m_DoorsToLockAtStart, true);
    ToggleCameraLock(true);
    ToggleOneWayCollision(true);
    if (m_bDisableRegularLevelSpawning) ToggleDefaultSpawning(false);
    // The enemies are counted after this wait, so those that arrive during it raise the
    // requirement too: 8 required and 2 standing makes 10.
    if (m_fPostCameraLockWait > 0) co_await Seconds(m_fPostCameraLockWait);
    if (const auto chains = UI_ScreenLockChains::Instance()) chains->ShowChains();
    // The enemies already standing must be beaten on top of the rest.
    m_iRequiredKills += Count(Enemies());
}

Routine ScreenLock::CoBattleRunning() {
    ChangeState(State::Running);
    // Read once, after setup has added the standing enemies; kills added to the requirement later
    // do not move this loop's goal.
    const int target = RequiredKills();
    for (;; co_await NextFrame()) {
        // Checked before the players' defeat, so reaching the goal in the same frame as the last
        // player falls is a win.
        if (m_iDefeatedEnemiesCount >= target) co_return;
        const Ref<PlayerDeathManager> deaths = PlayerDeathManager::FindInstance();
        if (deaths && !deaths->AnyPlayersAlive(false)) {
            m_bPlayersDefeated = true;
            AllPlayersHaveBeenDefeated();
            co_return;
        }
        if (!Enemies().empty()) {
            m_fNoLiveEnemiesTime = 0;
            continue;
        }
        // An empty field ends the battle as a win even below the goal: with 10 required and 6
        // beaten, two unbroken seconds without enemies are enough by default. Any enemy in the
        // list starts the count again.
        m_fNoLiveEnemiesTime += Time::DeltaTime();
        if (m_fNoLiveEnemiesTime >= kNoLiveEnemiesTimeoutDuration) co_return;
    }
}

Routine ScreenLock::CoCleanupBattle() {
    // Both loops stop before the first wait, so they move nobody to a spawn point while the arena
    // opens.
    _playerRecovery.Stop();
    _enemyWatchdog.Stop();
    HaveScreenlockForEnemies = false;
    ChangeState(State::Cleanup);
    // The win is recorded before the wait, so it does not depend on the rest of the cleanup
    // running to its end.
    TVX_Moments::RecordMoment(GetObject());
    if (const auto chains = UI_ScreenLockChains::Instance()) chains->HideChains(true);
    if (m_fPostBattleAfterChainsExitWait > 0) co_await Seconds(m_fPostBattleAfterChainsExitWait);
    LockDoors(m_DoorsToLockOnSpawn, false);
    LockDoors(m_DoorsToUnlockAtEnd, false);
    ToggleCameraLock(false);
    ToggleOneWayCollision(false);
    ToggleDefaultSpawning(m_bTurnRegularLevelSpawningBackOn);
    ReleaseAsSingleton();
    ChangeState(State::Finished);
}

Routine ScreenLock::CoPlayerRecovery() {
    for (;; co_await Seconds(kPlayerRecoveryInterval)) {
        if (GlobalSettings::instance()->SinglePlayer() || Count(availablePlayers) >= 2) co_return;
        const std::array<Ref<Player>, 2> players = Players();
        Log::Info("Looking for {}", Contains(availablePlayers, players[1]) ? "Player One" : "Player Two");
        for (int slot = 0; slot < 2; ++slot) {
            const Ref<Player>& player = players[slot];
            if (!player || Contains(availablePlayers, player)) continue;
            const Ref<Player>& other = players[1 - slot];
            if (!m_SpawnPoint && !other) continue;
            // Without a spawn point, the partner's last known place on the ground is used.
            const Vec3 target = m_SpawnPoint ? m_SpawnPoint->Position() : other->_FallIntoPit_LastKnownOnGroundLocation;
            Vec3 seen = player->CharacterSprite ? DrawnPosition(*player) : target;
            if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) {
                seen = camera->Camera->WorldToViewportPoint(seen);
            }
            // The buffers are fractions of the view: 0.1 across lets a player reach -0.1 or 1.1
            // before counting as off screen.
            const bool offScreen = seen.x < -xOffscreenBuffer || seen.x > 1 + xOffscreenBuffer ||
                                   seen.y < -yOffscreenBuffer || seen.y > 1 + yOffscreenBuffer;
            if (!offScreen) continue;
            player->SetPosition(target);
            // Being listed ends the search for this player. One who is on screen is not added here
            // and is checked again 0.1 s later.
            availablePlayers.push_back(player);
            LetGoOfClimbable(*player);
        }
    }
}

Routine ScreenLock::CoEnemyWatchdog() {
    for (;;) {
        // Waiting first matters: setup starts this loop before it calls SetAsSingleton, and a
        // check made at once could find no arena in control and end the loop.
        co_await Seconds(kEnemyWatchdogInterval);
        if (!s_Singleton) co_return;
        // A position set for enemies wins over the arena's own spawn point. With neither, the
        // timers still run but nobody is moved.
        const bool hasTarget = HaveScreenlockForEnemies || m_SpawnPoint;
        const Vec3 target = HaveScreenlockForEnemies ? _EnemySpawnLocation
                            : m_SpawnPoint           ? m_SpawnPoint->Position()
                                                     : Vec3{};
        const Ref<GameplayCamera> camera = GameplayCamera::FindInstance();
        const CombatEnitityMainManager::Fighters enemies = EnemiesSnapshot();
        for (const Ref<CombatEntity>& fighter : enemies) {
            const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>();
            if (!enemy) continue;
            if (!enemy->CharacterSprite) {
                Log::Error("Cannot find CharaterSprite Screenlock");
                continue;
            }
            if (StaysPut(*enemy)) continue;
            Vec3 seen = DrawnPosition(*enemy);
            Vec2 screen{INFINITY, INFINITY};
            if (camera) {
                seen = camera->Camera->WorldToScreenPoint(seen);
                const Rect pixels = camera->Camera->PixelRect();
                screen = {pixels.width, pixels.height};
            }
            const bool offScreen =
                seen.x < 0 || seen.x > screen.x || (EnemyOffScreenIncludeYPos && (seen.y < 0 || seen.y > screen.y));
            if (!offScreen) continue;
            // At 0.2 s a pass, about 50 off-screen passes bring an enemy to the limit.
            enemy->_Screenlock_OutsideTimer += kEnemyWatchdogInterval;
            if (enemy->_Screenlock_OutsideTimer < kEnemyOffScreenLimit || !hasTarget) continue;
            enemy->SetPosition(target);
            enemy->_Screenlock_OutsideTimer = 0;
            // One enemy at most is moved per pass, and those after it in the list gain no time in
            // that pass.
            break;
        }
    }
}

void ScreenLock::StartCorutine_KillOutOfboundEnemies() {
    _OutOfBoundCounter = 0;
    if (!Enemies().empty()) StartRoutine(CoKillOutOfboundEnemies());
}

Routine ScreenLock::CoKillOutOfboundEnemies() {
    for (; _OutOfBoundCounter < kOutOfBoundsKillDelay; co_await NextFrame()) _OutOfBoundCounter += Time::DeltaTime();
    // The enemies are looked up afresh now, so one that came back on screen during the delay is
    // spared, and one that arrived meanwhile and is off screen is killed.
    ForceKillAllEnemies();
    _OutOfBoundCounter = 0;
}

void ScreenLock::ForceKillAllEnemies() {
    const CombatEnitityMainManager::Fighters enemies = EnemiesSnapshot();
    for (const Ref<CombatEntity>& enemy : enemies) {
        // A beaten enemy still blinking out has been counted already.
        const Ref<EnemyEnitity> fighter = enemy.As<EnemyEnitity>();
        if (!enemy || (fighter ? fighter->HasDeathRun() : enemy->IsDead) || !enemy->CharacterSprite) continue;
        // Despite the method's name, enemies in view are left alive.
        if (IsWorldPointOnScreen(DrawnPosition(*enemy))) continue;
        const SharedDamageInfo record = std::make_shared<DamageInfo>(enemy, 0, 0.0f);
        enemy->SetStamina(kDeadStamina);
        enemy->DeathEvent(record);
    }
}

} // namespace TVX

/*
 * Runs the states in which an enemy is out of the fight: begging, posing passively, or playing out
 * a boss's defeat, taunt or post-battle scene. Each entry runs the base entry first and then locks
 * the pad, so the way on comes from a condition the state watches itself: the stun running out, an
 * animation finishing, a timer, or a living player. IsGroggy and mCannotGetHit are raised on entry
 * and lowered in OnExit, so they are also undone when something else ends the state.
 */
#include "game/enemies/states/EnemyEndStates.h"

#include "engine/base/Random.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

/// The fail-safe wakes a passive enemy after this long, give or take a second.
constexpr float kPassiveFailSafe = 10;
constexpr float kPassiveFailSafeSpread = 1;

} // namespace

// Begging lasts exactly as long as the stun set here. OnUpdate leaves once it is over, and OnExit
// resets it, so a state ended early leaves no stun behind. _CanBeRecruted stays set on exit;
// EnemyIdle and EnemyWalk clear it on entry unless the enemy is being held.
void EnemyBegging::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& enemy = Self();
    enemy.IsGroggy = true;
    enemy.EnterBegging();
    enemy._CanBeRecruted = true;
    enemy.Stun.SetStunned();
    LockPad();
    enemy.ShowBeggingIcon();
    enemy.antiInfinite.Reset();
}

void EnemyBegging::OnUpdate() {
    if (!Self().Stun.Stunned()) ChangeState<EnemyBeggingEnd>();
}

void EnemyBegging::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.IsGroggy = false;
    enemy.Stun.Reset();
    enemy.DestroyBeggingIcon();
}

void EnemyBeggingEnd::OnEnter() {
    EnemyStates::OnEnter();
    // Leaving EnemyBegging lowers this flag, so it is raised again to last until the enemy has
    // stood up.
    Self().IsGroggy = true;
    LockPad();
}

void EnemyBeggingEnd::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

void EnemyBeggingEnd::OnExit() {
    EnemyStates::OnExit();
    Self().IsGroggy = false;
}

std::string EnemyPassiveState::EnterAnim() const {
    // Pose 0 keeps the plain name, while pose 2 appends "2" to it.
    const int pose = Self().GetPassiveAnimationIndex();
    std::string anim = EnemyStates::EnterAnim();
    return pose > 0 ? anim + std::to_string(pose) : anim;
}

void EnemyPassiveIdle_Loop::OnEnter() {
    EnemyPassiveState::OnEnter();
    EnemyEnitity& enemy = Self();
    fTimeAsIdle = 0;
    if (enemy._Passive_FailSafeOn) {
        // Gives 9 to 11 seconds, drawn anew on each entry, so enemies that enter together need not
        // wake together.
        fFailSafeTimeCount = kPassiveFailSafe + Random.Range(-kPassiveFailSafeSpread, kPassiveFailSafeSpread);
    }
    enemy.mCannotGetHit = true;
    LockPad();
}

void EnemyPassiveIdle_Loop::OnUpdate() {
    EnemyEnitity& enemy = Self();
    if (!enemy._Passive_FailSafeOn) return;
    fTimeAsIdle += Time::DeltaTime();
    if (fTimeAsIdle >= fFailSafeTimeCount) enemy.TransitionToActiveIdle();
}

void EnemyPassiveIdle_Loop::OnExit() {
    EnemyPassiveState::OnExit();
    Self().mCannotGetHit = false;
}

void EnemyPassiveIdle_Transition::OnEnter() {
    EnemyPassiveState::OnEnter();
    LockPad();
    Self()._StartAsPassiveIdle = false;
}

void EnemyPassiveIdle_Transition::OnFixedUpdate() {
    if (!IsAnimFinished()) return;
    // The throw and swing decisions for a load are made in the carrying states, not in EnemyIdle.
    if (Self().IsCarryingPickupObject()) return ChangeState<EnemyObjectCarryIdle>();
    ChangeState<EnemyIdle>();
}

void Boss_DefeatStart::OnEnter() {
    EnemyStates::OnEnter();
    EnemyEnitity& boss = Self();
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        for (const Ref<Player>& player : {players->PlayerOne(), players->PlayerTwo()}) {
            // Turns each player toward the boss: with the boss at x 6 and a player at x 2 the sign
            // is +1. An equal x gives -1.
            if (player) player->Facing.SetFacingFromSign(boss.Position().x > player->Position().x ? 1 : -1);
        }
    }
    boss.bToggle_DoChasingAttack = false;
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        // Hazards are registered with the enemies too, and have no brain to switch off.
        for (const Ref<CombatEntity>& member : registry->GetListOfCombatEntity(TeamType::Enemy)) {
            if (const auto enemy = member.As<EnemyEnitity>()) enemy->bEnableAIChangeState = false;
        }
        registry->EnableCanNotGetHitOnAllPlayers(true);
    }
    LockPad();
}

void Boss_DefeatStart::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<Boss_DefeatLoop>();
}

void Boss_DefeatLoop::OnEnter() {
    EnemyStates::OnEnter();
    const Ref<EnemyEnitity> self = Enemy();
    // A boss supplies its own delay. For a SubBossBaseEntity no delay is assigned, so the field's
    // value, initially 3 seconds, stands.
    if (const auto boss = self.As<BossBaseEntity>()) {
        fTimeUntilPlayPortrait = boss->_TimeDuringDefeatLoopToPlayExitOutro;
    } else if (self.As<SubBossBaseEntity>()) {
        bPlayPortrat = false;
    }
    LockPad();
}

void Boss_DefeatLoop::OnUpdate() {
    if (bPlayPortrat) return;
    fTimeUntilPlayPortrait -= Time::DeltaTime();
    if (fTimeUntilPlayPortrait > 0) return;
    // Latched before the call, so later frames return at the top and the portraits are forced only
    // once.
    bPlayPortrat = true;
    if (PlaysPortraits()) UI_BossFightAnnouncer::ForcePortraits();
}

void Boss_DefeatLoop_NoExit::OnEnter() {
    EnemyStates::OnEnter();
    if (const auto boss = Enemy().As<BossBaseEntity>()) {
        fTimeUntilPlayPortrait = boss->_TimeDuringDefeatLoopToPlayExitOutro;
    }
    LockPad();
}

void BossTauntAfterAllPlayerDeath::OnEnter() {
    EnemyStates::OnEnter();
    LockPad();
}

void BossTauntAfterAllPlayerDeath::OnUpdate() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // Holds the taunt until at least one player is alive.
    if (!players || !players->GetRandomAlivePlayer()) return;
    Self().bEnableAIChangeState = true;
    // Someone came back without the room reloading: without this the boss's idle would start the taunt again.
    if (const auto boss = Enemy().As<BossBaseEntity>()) boss->ClearAllPlayerDead();
    if (const auto twin = Enemy().As<SubBossBaseEntity>()) twin->ClearAllPlayerDead();
    ChangeState<EnemyIdle>();
}

void BossPostBattle::OnEnter() {
    EnemyStates::OnEnter();
    LockPad();
}

} // namespace TVX

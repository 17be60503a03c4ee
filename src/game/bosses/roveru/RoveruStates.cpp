/*
 * Runs Roveru's special moves, phase changes and defeat as chains of states, most of which wait
 * for a clip to end and then change to the next. OnEnter prepares the boss, an update watches the
 * clip, a timer or the ground, and OnExit restores what must not outlast the state. The states
 * work on one shared boss entity, so mCannotGetHit, gravity and the AI switch carry over from one
 * state to the next until something resets them.
 */
#include "game/bosses/roveru/RoveruStates.h"

#include "game/bosses/roveru/RoveruEntity.h"
#include "game/bosses/roveru/RoveruWormChi.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/enemies/states/EnemyAttackStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr int kStrikePriority = 999;
constexpr int kDefeatPriority = 999;

} // namespace

// Called from OnExit, where a finished clip tells a completed attack from an interrupted one; only
// the completed one reaches AttackFinish. Callers pass true when they set mCannotGetHit on entry,
// and false when they never set it or have already cleared it.
void RoveruState::FinishSpecial(bool hittableAgain) const {
    if (!IsAnimFinished()) return;
    RoveruEntity& boss = Boss();
    boss.AttackFinish();
    if (hittableAgain) boss.mCannotGetHit = false;
}

void RoveruState::ShowFully() const {
    if (Boss().CharacterSprite) Boss().CharacterSprite->color = Color(1, 1, 1, 1);
}

// The teleport strike

void RoveruTeleportOut_Normal::OnEnter() {
    Log::Info("Teleport Out Normal");
    RoveruState::OnEnter();
    bFinish = false;
}

void RoveruTeleportOut_Normal::OnFixedUpdate() {
    // bFinish lets the move happen once, even if another fixed update comes before the state is
    // left. The body is placed before Teleport is called, so the arrival state begins at the new
    // spot.
    if (!IsAnimFinished() || bFinish) return;
    RoveruEntity& boss = Boss();
    Vec3 at = boss.WhereToLand_Teleport(boss._Teleport_XDistanceAway_Normal);
    at.y = RoveruEntity::kStandingHeight;
    boss.PlaceBody(at);
    Teleport();
    bFinish = true;
}

void RoveruTeleportOut_Normal::OnExit() {
    RoveruState::OnExit();
    ShowFully();
}

void RoveruTeleportOut_Normal::Teleport() const {
    ChangeState<RoveruTeleportIn_Normal>();
}

void RoveruTeleportOut_To_TK_Attack_Phase2::OnEnter() {
    RoveruTeleportOut_Normal::OnEnter();
    Log::Info("Teleport Out 2");
}

void RoveruTeleportOut_To_TK_Attack_Phase2::Teleport() const {
    ChangeState<RoveruTeleportIn_To_TK_Attack_Phase2>();
}

void RoveruTeleportOut_To_TK_Attack_Phase3::OnEnter() {
    RoveruTeleportOut_Normal::OnEnter();
    Log::Info("Teleport Out 3");
}

void RoveruTeleportOut_To_TK_Attack_Phase3::Teleport() const {
    ChangeState<RoveruTeleportIn_To_TK_Attack_Phase3>();
}

void RoveruTeleportIn_Normal::OnEnter() {
    RoveruState::OnEnter();
    Log::Info("Teleport In Normal");
    bFinish = false;
}

void RoveruTeleportIn_Normal::OnFixedUpdate() {
    if (IsAnimFinished() && !bFinish) Strike();
}

void RoveruTeleportIn_Normal::OnExit() {
    RoveruState::OnExit();
    ShowFully();
}

void RoveruTeleportIn_Normal::Strike() {
    RoveruEntity& boss = Boss();
    if (boss.CharacterDescription) boss.SetCurrentMove(boss.CharacterDescription->FindMove("RoveruTKAttack"));
    bFinish = true;
    ChangeState<EnemyAttack>(kStrikePriority);
}

void RoveruTeleportIn_To_TK_Attack_Phase2::OnEnter() {
    RoveruTeleportIn_Normal::OnEnter();
    Log::Info("Teleport In 2");
}

void RoveruTeleportIn_To_TK_Attack_Phase3::OnEnter() {
    RoveruTeleportIn_Normal::OnEnter();
    Log::Info("Teleport In 3");
}

// Replaces the base's check so that this arrival does not strike. The chain runs Phase3 out,
// Phase3 in, Phase2 out, Phase2 in, and the blow comes only after the last.
void RoveruTeleportIn_To_TK_Attack_Phase3::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<RoveruTeleportOut_To_TK_Attack_Phase2>();
}

// The landing attack

void RoveruSuperHeroLandingAttack_Start::OnEnter() {
    RoveruState::OnEnter();
    RoveruEntity& boss = Boss();
    fTimePassed = 0;
    fDelayTime = boss._SuperHeroLanding_DelayBeforeFalling;
    boss.ForceAttackOnIdle(EnemyAttackType::None);
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> player = players ? players->GetRandomAlivePlayer() : nullptr;
    // The spot is chosen once, so _SuperHeroLanding_DelayBeforeFalling gives the player time to
    // step out from under her. With no living player she hangs over the centre.
    Vec3 at = player ? boss.ClampToArena(player->Position()) : RoveruEntity::kCentre;
    at.y = kHangHeight;
    boss.PlaceBody(at);
    // Both gravity and leftover velocity must go, since either would carry her off the hang height
    // during the wait.
    boss.EntityPhysics.ApplyGravity = false;
    boss.EntityPhysics.Velocity = {};
    boss.SetIsLying(false);
    boss.DisableAirControl();
}

void RoveruSuperHeroLandingAttack_Start::OnFixedUpdate() {
    fTimePassed += Time::FixedDeltaTime();
    if (fTimePassed >= fDelayTime) ChangeState<RoveruSuperHeroLandingAttack_Falling>();
}

// Gravity comes back even when the hang is broken off; after a full wait, Falling turns it off
// again on entry.
void RoveruSuperHeroLandingAttack_Start::OnExit() {
    RoveruState::OnExit();
    Boss().EntityPhysics.ApplyGravity = true;
}

void RoveruSuperHeroLandingAttack_Falling::OnEnter() {
    RoveruState::OnEnter();
    RoveruEntity& boss = Boss();
    boss.EntityPhysics.ApplyGravity = false;
    boss.EntityPhysics.Velocity = {};
    boss.EntityPhysics.SetVelocityY(-boss._SuperHeroLanding_FallSpeed);
    boss.DisableAirControl();
}

void RoveruSuperHeroLandingAttack_Falling::OnUpdate() {
    if (IsGrounded()) ChangeState<RoveruSuperHeroLandingAttack_Landed>(99999);
}

void RoveruSuperHeroLandingAttack_Falling::OnExit() {
    RoveruState::OnExit();
    RoveruEntity& boss = Boss();
    boss.EntityPhysics.ApplyGravity = true;
    boss.EnableAirControl(true, true);
}

void RoveruSuperHeroLandingAttack_Landed::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

void RoveruSuperHeroLandingAttack_Landed::OnExit() {
    RoveruState::OnExit();
    if (!IsAnimFinished()) return;
    Boss().EnableAirControl(true, true);
    Boss().AttackFinish();
}

// The props' poses

void RoveruForceField::OnEnter() {
    RoveruState::OnEnter();
    Boss().ForceAttackOnIdle(EnemyAttackType::None);
}

void RoveruForceField::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

// This pose never sets mCannotGetHit, so it passes false and leaves the flag alone; the shooting
// pose below sets it and passes true.
void RoveruForceField::OnExit() {
    RoveruState::OnExit();
    FinishSpecial(false);
}

void RoveruForceField_Shoot::OnEnter() {
    RoveruState::OnEnter();
    Boss().ForceAttackOnIdle(EnemyAttackType::None);
    Boss().mCannotGetHit = true;
}

void RoveruForceField_Shoot::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

void RoveruForceField_Shoot::OnExit() {
    RoveruState::OnExit();
    FinishSpecial(true);
}

// Health phase 2 takes the clip whose name ends in Phase3, and every other phase shares the plain
// one. With a ClassName of Roveru, phase 2 gives RoveruMatterCrusher_Start_Phase3.
std::string RoveruMatterCrusher_Start::EnterAnim() const {
    const RoveruEntity& boss = Boss();
    return boss.ClassName + (boss.m_HealthPhase == 2 ? "MatterCrusher_Start_Phase3" : "MatterCrusher_Start");
}

void RoveruMatterCrusher_Start::OnEnter() {
    RoveruState::OnEnter();
    Boss().ForceAttackOnIdle(EnemyAttackType::None);
    Boss().mCannotGetHit = true;
}

void RoveruMatterCrusher_Start::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

void RoveruMatterCrusher_Start::OnExit() {
    RoveruState::OnExit();
    FinishSpecial(true);
}

// Start, Loop and End form one attack: mCannotGetHit goes on here, stays on through the hold and
// goes off as End begins, so her closing clip no longer has that protection.
void RoveruWormChi_Start::OnEnter() {
    RoveruState::OnEnter();
    Boss().ForceAttackOnIdle(EnemyAttackType::None);
    Boss().mCannotGetHit = true;
}

void RoveruWormChi_Start::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<RoveruWormChi_Loop>();
}

void RoveruWormChi_Loop::OnEnter() {
    RoveruState::OnEnter();
    fTimePlaying = 0;
    Boss().ForceAttackOnIdle(EnemyAttackType::None);
    fHowLongToHold = kHoldSeconds;
}

void RoveruWormChi_Loop::OnFixedUpdate() {
    fTimePlaying += Time::FixedDeltaTime();
    if (fTimePlaying >= fHowLongToHold) ChangeState<RoveruWormChi_End>();
}

// Bursting on exit covers both the timed end and an interruption, so the burst follows however the
// hold ends.
void RoveruWormChi_Loop::OnExit() {
    if (const Ref<RoveruWormChiController> worm = Boss()._roveruWormChiController) worm->BurstWormChi();
}

void RoveruWormChi_End::OnEnter() {
    Boss().mCannotGetHit = false;
}

void RoveruWormChi_End::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

void RoveruWormChi_End::OnExit() {
    RoveruState::OnExit();
    FinishSpecial(false);
}

// The phase changes

void RoveruPhaseChangeBase::EnterLocked() const {
    // Touches only the boss's flag; no player is locked here. Later steps call this again because
    // RoveruPhaseChange clears the flag on its way out.
    Boss().mCannotGetHit = true;
}

void RoveruPhaseChangeBase::ReleasePlayers() const {
    BossBaseEntity::LockPlayers(false);
}

// Gives back what a phase change holds. The last step calls it on exit, and so does an earlier
// step that is left for a state outside the chain; otherwise the AI switched off in
// RoveruPhaseChange would stay off.
void RoveruPhaseChangeBase::EndPhaseChange() const {
    RoveruEntity& boss = Boss();
    boss.mCannotGetHit = false;
    boss.AIBrain_SetEnable(true);
    BossBaseEntity::LockPlayers(false);
    boss.SetIsLying(false);
}

void RoveruPhaseChange::OnEnter() {
    RoveruPhaseChangeBase::OnEnter();
    Boss().AIBrain_SetEnable(false);
    EnterLocked();
}

void RoveruPhaseChange::OnFixedUpdate() {
    if (IsAnimFinished()) Next();
}

void RoveruPhaseChange::Next() const {
    ChangeState<RoveruPhaseChangeWait>();
}

void RoveruPhaseChange::OnExit() {
    RoveruPhaseChangeBase::OnExit();
    RoveruEntity& boss = Boss();
    boss.mCannotGetHit = false;
    boss.CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Players);
    ReleasePlayers();
    if (!IsNextInSequence()) EndPhaseChange();
}

bool RoveruPhaseChange::IsNextInSequence() const {
    return IsNextState<RoveruPhaseChangeWait>();
}

// Must name the same state that Next changes to. If the two differ, OnExit takes the planned step
// for an interruption and turns the AI on in the middle of the change.
bool RoveruPhaseChangeStorm::IsNextInSequence() const {
    return IsNextState<RoveruPhaseChangeStormWait>();
}

void RoveruPhaseChangeStorm::Next() const {
    ChangeState<RoveruPhaseChangeStormWait>();
}

void RoveruPhaseChangeWait::OnEnter() {
    RoveruPhaseChangeBase::OnEnter();
    fTimeCount = 0;
    EnterLocked();
}

void RoveruPhaseChangeWait::OnFixedUpdate() {
    fTimeCount += Time::FixedDeltaTime();
    // A count of exactly kWaitSeconds still waits; the change comes on the first step past it.
    if (fTimeCount <= kWaitSeconds) return;
    Boss().ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
    Next();
}

void RoveruPhaseChangeWait::Next() const {
    ChangeState<RoveruPhaseChangeEnd>();
}

void RoveruPhaseChangeWait::OnExit() {
    RoveruPhaseChangeBase::OnExit();
    ReleasePlayers();
    if (!IsNextInSequence()) EndPhaseChange();
}

bool RoveruPhaseChangeWait::IsNextInSequence() const {
    return IsNextState<RoveruPhaseChangeEnd>();
}

bool RoveruPhaseChangeStormWait::IsNextInSequence() const {
    return IsNextState<RoveruPhaseChangeStormEnd>();
}

void RoveruPhaseChangeStormWait::Next() const {
    ChangeState<RoveruPhaseChangeStormEnd>();
}

void RoveruPhaseChangeEnd::OnEnter() {
    RoveruPhaseChangeBase::OnEnter();
    EnterLocked();
}

void RoveruPhaseChangeEnd::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

// The next state is not checked: this is the last step, so every way out ends the phase change.
void RoveruPhaseChangeEnd::OnExit() {
    RoveruPhaseChangeBase::OnExit();
    EndPhaseChange();
}

// Defeat and taunt

void RoveruDefeatGetup::OnFixedUpdate() {
    if (IsAnimFinished()) Defeat_StartAnimation();
}

// She is moved to the centre first, so the defeat begins there wherever she got up.
void RoveruDefeatGetup::Defeat_StartAnimation() const {
    Boss().PlaceBody(RoveruEntity::kCentre);
    ChangeState<Boss_DefeatStart>(kDefeatPriority);
}

// The count is cleared on entry, so a taunt that is cut short still resets it.
void RoveruTauntAfterAttack::OnEnter() {
    RoveruNamedState::OnEnter();
    Boss().nNumberOfTaunts = 0;
}

void RoveruTauntAfterAttack::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

} // namespace TVX

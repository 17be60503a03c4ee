/*
 * Moves an enemy around its target between strikes, and brings it into the fight from offscreen. A
 * band is a range of x offsets from the target, negative on its left, and the approach states
 * steer until the enemy stands inside one. The melee path runs from AI_MoveToRange to
 * AI_ReadyToAttack, which counts down and then hands over to AI_MoveToAttackRange. The hovering
 * path runs from AI_MoveToOutsideRange to AI_WaitOutsideRange, with AI_GoToWeapon as a detour. The
 * states share IsLeftOfTarget and Countdown_AttackTime on the enemy, and the side must be settled
 * before Follow mirrors a band by it.
 */
#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"
#include "game/world/WeaponSpawnManager.h"

namespace TVX {
namespace {

/// The band to hold while the enemy stands ready: the weapon's reach while it carries one.
AIBand MeleeBand(const EnemyEnitity& enemy) {
    const AISetting& setting = *enemy._AISetting;
    if (enemy.IsCarryingPickupObject()) return {setting.Weapon_InRangeVarX_Min, setting.Weapon_InRangeVarX_Max};
    return {setting.InRangeVar_Min, setting.InRangeVar_Max};
}

AIBand HoverBand(const EnemyEnitity& enemy) {
    return {enemy._AISetting->InRangeVar_Outside_Min, enemy._AISetting->InRangeVar_Outside_Max};
}

/// A band is written for the target's right; on its left it is mirrored.
AIBand OnSide(AIBand band, bool bOnLeftOfTarget) {
    // Negating swaps the ends, so the lower bound stays the lower one: a band of 1 to 2 on the
    // right becomes -2 to -1 on the left.
    if (!bOnLeftOfTarget) return band;
    return {-band.fRangeX_Max, -band.fRangeX_Min};
}

// A null fighter gives a null object, so callers can pass on the result of Target() without
// testing it first.
Ref<SceneObject> ObjectOf(Ref<CombatEntity> fighter) {
    return fighter ? &fighter->GetObject() : nullptr;
}

/// Getting up, lying or beaten: nobody strikes at such a target.
bool IsTargetDown(const CombatEntity& target) {
    // Both getup states are asked for because the target may be a player or another enemy. A
    // target without a state machine counts as not getting up.
    const bool bGettingUp =
        target.Fsm && (target.Fsm->IsCurrentState<PlayerGetup>() || target.Fsm->IsCurrentState<EnemyGetup>());
    return target.IsLying || target.IsDead || bGettingUp;
}

constexpr float kStepAboutX = 1.5f;
constexpr float kStepAboutZ = 1.5f;
constexpr float kDriftReach = 0.5f;
constexpr float kWeaponReach = 0.05f;
constexpr float kRandomRangeTimeOut = 5;
constexpr float kRandomRangeReach = 0.5f;
constexpr int kSuperJumpTowardsFacing = 2;
constexpr int kSuperJumpAwayFromFacing = -2;
constexpr int kSuperJumpRiseFrames = 10;
/// An arrival that is to strike at once still counts down, but from next to nothing.
constexpr float kAttackAtOnce = 0.00001f;

} // namespace

// Idle

void AI_Idle::OnEnter() {
    // The stick is released on entry as well as in each update, so a direction held by the state
    // before does not carry over into the idle time.
    EnemyAIState::OnEnter();
    EnemyInput()->Move(0, 0);
    mOnFirstUpdate = false;
}

void AI_Idle::OnUpdate() {
    EnemyInput()->Move(0, 0);
}

// Leaves idling only for an enemy that is attacking its target; any other draws a new random wait
// before the next test and stays idle.
void AI_Idle::CheckAndChangeStateToMoveToRange() {
    const EnemyEnitity& enemy = *Enemy();
    if (enemy.IsAttackingTarget) return ChangeState<AI_MoveToRange>();
    m_fWaitToRetest = Random.Range(enemy._AISetting->IdleRetest_Min, enemy._AISetting->IdleRetest_Max);
}

// Unlike the check above, this one leaves idling in either case: an enemy that is not attacking
// wanders off instead of waiting again.
void AI_Idle::CheckAndChangeStateToMoveToRangeOrMoveToRandomLocation() {
    if (Enemy()->IsAttackingTarget) return ChangeState<AI_MoveToRange>();
    ChangeState<AI_MoveToRandomRange>();
}

// Into the melee band

void AI_MoveToRange::OnEnter() {
    EnemyAIState::OnEnter();
    Begin(true);
}

void AI_MoveToRange_OtherSide::OnEnter() {
    EnemyAIState::OnEnter();
    // Passing false keeps the side already stored on the enemy, where AI_MoveToRange would
    // overwrite it with the side the enemy stands on now. That is what lets this state send it
    // across to the other side.
    Begin(false);
}

void AI_MoveToRange::Begin(bool bChooseSide) {
    EnemyEnitity& enemy = *Enemy();
    const Ref<CombatEntity> target = Target();
    // Must come before Follow, which copies IsLeftOfTarget and mirrors the band by it. Set later,
    // the enemy would head for a band chosen from an old side.
    if (bChooseSide && target) enemy.IsLeftOfTarget = enemy.Position().x < target->Position().x;
    Follow(target, MeleeBand(enemy));
    SetLastPosOnEnter(enemy.Position());
    if (bChooseSide && NavMeshAgent())
        NavMeshAgent()->ResetPath(GetDestinationOfNavmeshFromTarget(fRangeX_Min, fRangeX_Max));
}

void AI_MoveToRange::OnUpdate() {
    // A true result means the enemy is still on its way. The first false one means there is no
    // more moving to do, and the enemy takes up its ready stance.
    if (NavMesh_NavMeshAgentMove(fRangeX_Min, fRangeX_Max, &EnemyAIState::DoInputToMoveInRange_Outside, true, false))
        return;
    ChangeState<AI_ReadyToAttack>();
}

// Into the hovering band

void AI_MoveToOutsideRange::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    m_TargetEntity = Target();
    // Follow mirrors by whatever side the enemy had stored before. FollowTargetFacing then
    // replaces that band, so it has to run before the path below is computed from fRangeX_Min and
    // fRangeX_Max.
    Follow(m_TargetEntity, HoverBand(enemy));
    // The side follows the target's facing from the first update on; the first path already does, or the enemy
    // would spend the first half second walking to the wrong side.
    FollowTargetFacing();
    if (NavMeshAgent()) NavMeshAgent()->ResetPath(GetDestinationOfNavmeshFromTarget(fRangeX_Min, fRangeX_Max));
}

// Puts the enemy's side and the band in front of the target, using the target's facing and not
// where the enemy stands. Returns false and leaves the band untouched when entry found no target.
bool AI_MoveToOutsideRange::FollowTargetFacing() {
    if (!m_TargetEntity) return false;
    EnemyEnitity& enemy = *Enemy();
    // In front of the target: on its left when it faces left.
    enemy.IsLeftOfTarget = m_TargetEntity->Facing.FacingSign() < 0;
    // The cast picks out the band part of this state, so the assignment replaces both bounds and
    // nothing else. The band is built from the settings again on each call, so repeated mirroring
    // cannot pile up.
    static_cast<AIBand&>(*this) = OnSide(HoverBand(enemy), enemy.IsLeftOfTarget);
    return true;
}

// Mirrors by the opposite facing and, unlike the version above, leaves IsLeftOfTarget on the enemy
// alone. AI_WaitOutsideRange works that side out again from the positions when it is entered.
bool AI_MoveToOutsideRange_Otherside::FollowTargetFacing() {
    if (!m_TargetEntity) return false;
    // Behind the target: on its left when it faces right.
    static_cast<AIBand&>(*this) = OnSide(HoverBand(*Enemy()), m_TargetEntity->Facing.FacingSign() > 0);
    return true;
}

void AI_MoveToOutsideRange::OnUpdate() {
    // Read anew in each update, so a target that turns round while the enemy is walking moves the
    // goal to its other side.
    FollowTargetFacing();
    if (NavMesh_NavMeshAgentMove(fRangeX_Min, fRangeX_Max, &EnemyAIState::DoInputToMoveInRange_Outside, false, false))
        return;
    ChangeState<AI_WaitOutsideRange>();
}

// Hovering

void AI_WaitOutsideRange::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    const Ref<CombatEntity> target = Target();
    // The side now comes from where the enemy really stands, not from the target's facing as on
    // the way here. Follow needs it for mirroring.
    if (target) enemy.IsLeftOfTarget = enemy.Position().x < target->Position().x;
    Follow(target, HoverBand(enemy));
    // Remembers whether the enemy starts out behind the target. OnUpdate compares against this
    // value to notice that the target has turned; it is not changed again until the next entry.
    bFacingBackOfPlayer = CombatEnitityMainManager::IsFacingSameDirection(Enemy(), target);
    // Its own position is the first goal, so the enemy holds still until the first wait has run
    // out.
    vec3Position_MoveTo = enemy.Position();
    fTimeWaitBeforeMoveToNewLocation = enemy._AISetting->InRangeVar_Outside_MoveTime;
}

void AI_WaitOutsideRange::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    const Ref<CombatEntity> target = Target();
    // Without a target nothing runs, not even the timer, and the state is kept.
    if (!target) return;
    const AISetting& setting = *enemy._AISetting;

    // The spot is a fixed point in the world. The enemy drifts to it within the given offsets and
    // does not follow the target between two choices of spot.
    DoInputToMoveInRange(true, enemy.Position(), vec3Position_MoveTo, -fOffsetWaitRange_X, fOffsetWaitRange_X,
                         fOffsetWaitRange_Z);

    fTimeWaitBeforeMoveToNewLocation -= Time::DeltaTime();
    if (fTimeWaitBeforeMoveToNewLocation <= 0) {
        const Ref<WeaponSpawnManager> weapons = WeaponSpawnManager::Instance();
        // Weapons are looked for only when the wait runs out, not in each update, and before a new
        // spot is drawn. An enemy that already carries something skips the search.
        if (!enemy.IsCarryingPickupObject() && weapons && weapons->GetClosestWeaponForEnemy(enemy))
            return ChangeState<AI_GoToWeapon>();
        const Vec3 at = target->Position();
        // The band is already mirrored, so its middle carries the side. With a band of -4 to -2
        // the middle is -3, and a wait range of 1 in x puts the new spot 2 to 4 to the left of the
        // target.
        const float middle = (fRangeX_Min + fRangeX_Max) / 2;
        vec3Position_MoveTo = {
            at.x + middle +
                Random.Range(-setting.InRangeVar_Outside_WaitRange_X, setting.InRangeVar_Outside_WaitRange_X),
            at.y, at.z + Random.Range(-setting.InRangeVar_Outside_WaitRange_Z, setting.InRangeVar_Outside_WaitRange_Z)};
        fTimeWaitBeforeMoveToNewLocation = setting.InRangeVar_Outside_MoveTime;
    }

    // With two enemies already hovering about the target, neither changes place when it turns.
    if (CombatEnitityMainManager::DoesTargetHasTwoWaitOutsideRange(*target)) return;
    const bool bFacingBackNow = CombatEnitityMainManager::IsFacingSameDirection(Enemy(), target);
    // Each enemy keeps the place it had on entry. One that was in front and now sees the target's
    // back walks round to the front again; one that was behind and now faces the target goes back
    // behind it.
    if (bFacingBackNow && !bFacingBackOfPlayer) return ChangeState<AI_MoveToOutsideRange>();
    if (!bFacingBackNow && bFacingBackOfPlayer) ChangeState<AI_MoveToOutsideRange_Otherside>();
}

// Fetching a weapon

void AI_GoToWeapon::OnEnter() {
    EnemyAIState::OnEnter();
    const Ref<WeaponSpawnManager> weapons = WeaponSpawnManager::Instance();
    // The weapon is chosen once, on entry. When there is none, the first update returns to
    // hovering.
    _WeaponToGoto = weapons ? weapons->GetClosestWeaponForEnemy(*Enemy()) : nullptr;
}

void AI_GoToWeapon::OnUpdate() {
    // Covers a weapon that was never found, one that somebody has picked up meanwhile, and the
    // enemy's own successful pick-up, which is how the fetch normally ends.
    if (!_WeaponToGoto || _WeaponToGoto->HasOwner() || Enemy()->IsCarryingPickupObject())
        return ChangeState<AI_WaitOutsideRange>();
    // The goal is the weapon's own position and not a band beside a target, so the reach is even
    // on both sides: 0.05 to the left or right.
    if (DoNavMesh_AgentMove(-kWeaponReach, kWeaponReach, true, _WeaponToGoto->GetObject().Position(),
                            &EnemyAIState::DoInputToMoveInRange_Outside, true, false)) {
        return;
    }
    // Standing on it: the body's pick-up takes the press.
    EnemyInput()->DoInput(EnemyInput::typeOfInput::Quick, 0);
}

// Wandering

void AI_MoveToRandomRange::OnEnter() {
    EnemyAIState::OnEnter();
    DebugLog("AI_MoveToRandomRange");
    m_MyTransfrom = &Enemy()->GetObject();
    // The member EnemyInput hides the base's function of the same name, so the call needs the
    // class name in front of it. The same holds in Follow.
    EnemyInput = EnemyAIState::EnemyInput();
    const Vec3 own = Enemy()->Position();
    // The y part of vec2_WhereToTravel is the spread in depth, along z. Height is given as 0
    // because the goal is a place on the ground plane.
    vec3_TargetLocation = {own.x + Random.Range(-vec2_WhereToTravel.x, vec2_WhereToTravel.x), 0,
                           own.z + Random.Range(-vec2_WhereToTravel.y, vec2_WhereToTravel.y)};
    // Ends the walk after five seconds even if the spot cannot be reached.
    fTimeOut = kRandomRangeTimeOut;
}

void AI_MoveToRandomRange::OnUpdate() {
    fTimeOut -= Time::DeltaTime();
    const bool bMoving =
        DoInputToMoveToLocation(Enemy()->Position(), vec3_TargetLocation, kRandomRangeReach, kRandomRangeReach);
    if (Enemy()->Countdown_AttackTime > 0) ChangeState<AI_MoveToRange>();
    if (!bMoving || fTimeOut <= 0) ChangeState<AI_Idle>();
}

// Prepares everything a band state needs: the target's object, the enemy's own object, the pad and
// the band on the right side. The band is passed as written for the target's right, and
// IsLeftOfTarget must be current, since both the copy and the mirroring come from it.
void AIBandFollower::Follow(const Ref<CombatEntity>& target, AIBand band) {
    EnemyEnitity& enemy = *Enemy();
    m_TransformOfTarget = ObjectOf(target);
    m_MyTransfrom = &enemy.GetObject();
    EnemyInput = EnemyAIState::EnemyInput();
    bOnLeftOfTarget = enemy.IsLeftOfTarget;
    static_cast<AIBand&>(*this) = OnSide(band, bOnLeftOfTarget);
}

// Standing ready

void AI_ReadyToAttack::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    const Ref<CombatEntity> target = Target();
    // Nothing is kept from an earlier visit: the update must know whether this entry found a target.
    m_TransformOfTarget = nullptr;
    if (!target) return;
    const AISetting& setting = *enemy._AISetting;

    Follow(target, MeleeBand(enemy));
    // Has to be asked for before the countdown starts to matter: IsAggressive decides in
    // CountDownToAttack how fast the wait runs down.
    enemy.SetIsAggressive();
    // A wait left over from being hit is kept; only a spent one is drawn anew.
    if (enemy.Countdown_AttackTime <= 0)
        enemy.Countdown_AttackTime = Random.Range(setting.AttackTime_Min, setting.AttackTime_Max);
    // Overrides even a wait kept from before. The value stays above zero on purpose: it must still
    // pass through CountDownToAttack, which holds it while the target is down. At zero the enemy
    // would go in to strike in the next update whatever the target was doing.
    if (setting.Percent_AttackButNoWait > 0 && Random.Value() < setting.Percent_AttackButNoWait)
        enemy.Countdown_AttackTime = kAttackAtOnce;
    if (NavMeshAgent()) NavMeshAgent()->ResetPath(GetDestinationOfNavmeshFromTarget(fRangeX_Min, fRangeX_Max));
    fTimeWaitBeforeMoveToNewLocation = setting.InRangeVar_Outside_MoveTime;
}

void AI_ReadyToAttack::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    const Ref<CombatEntity> target = Target();
    if (!target) {
        Log::Info("No longer has target");
        return ChangeState<AI_Idle>();
    }
    // A target given after an entry that found none: its band and pad were never set, so the role decides afresh.
    if (!m_TransformOfTarget) return ReadRoleAgain();

    // Every few seconds it swaps between holding the band and stepping about near it.
    fTimeWaitBeforeMoveToNewLocation -= Time::DeltaTime();
    if (fTimeWaitBeforeMoveToNewLocation <= 0) {
        bStayInRange = !bStayInRange;
        // Steps lead away from the target in x, never towards it. An enemy at x 4 on the target's
        // left picks a spot between 2.5 and 4.
        const float stepX = bOnLeftOfTarget ? Random.Range(-kStepAboutX, 0.0f) : Random.Range(0.0f, kStepAboutX);
        vec3Position_MoveTo = enemy.Position() + Vec3(stepX, 0, Random.Range(-kStepAboutZ, kStepAboutZ));
        fTimeWaitBeforeMoveToNewLocation = enemy._AISetting->InRangeVar_Outside_MoveTime;
    }
    if (bStayInRange) {
        // The result is ignored here: arriving changes nothing, as the enemy is only to keep its
        // place until the countdown ends.
        NavMesh_NavMeshAgentMove(fRangeX_Min, fRangeX_Max, &EnemyAIState::DoInputToMoveInRange, true, false);
    } else {
        DoInputToMoveInRange(true, enemy.Position(), vec3Position_MoveTo, -kDriftReach, kDriftReach, kDriftReach);
    }

    CountDownToAttack(*target);
    // The countdown is left at or below zero. AI_MoveToAttackRange tests it again before striking
    // and turns back if it has been set anew in the meantime.
    if (enemy.Countdown_AttackTime > 0) return;
    EnemyInput->Move(0, 0);
    ChangeState<AI_MoveToAttackRange>();
}

void AI_ReadyToAttack::CountDownToAttack(const CombatEntity& target) {
    EnemyEnitity& enemy = *Enemy();
    // The wait is frozen, not reset, in these cases. It goes on from the same value once the
    // target stands again or the enemy's own attack is over.
    if (IsTargetDown(target) || !enemy._AISetting->Debug_AttackTarget || enemy.Fsm->IsCurrentState<EnemyAttack>())
        return;
    // One that is not the target's aggressor waits four times as long.
    const float rate = enemy.IsAggressive ? fAgressiveness : fAgressiveness / 4;
    // With fAgressiveness at 1, a wait of 2 seconds takes 2 seconds for the aggressor and 8 for
    // the others.
    enemy.Countdown_AttackTime -= Time::DeltaTime() * rate;
}

// Down, leaping and landing

void AI_KnockDown::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    // Polled until the body has stopped lying; then the enemy is given its next state by its place
    // among the target's attackers.
    if (!enemy.IsLying) enemy.ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
}

void AI_SuperJump::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    const int facing = enemy.Facing.FacingSign();
    // The values 2 and -2 are relative to the facing, and others are used as a direction as they
    // stand. An enemy facing left, at -1, leaps to -1 for 2 and to 1 for -2.
    switch (enemy.SuperJumpDirection) {
        case kSuperJumpAwayFromFacing: nDirection = -facing; break;
        case kSuperJumpTowardsFacing: nDirection = facing; break;
        default: nDirection = enemy.SuperJumpDirection; break;
    }
    // The kind of impulse is set before the jump press, so that the press already finds the one
    // for the super jump.
    enemy.SetJumpImpulse(EnemyEnitity::enum_JumpImpulse::SuperJump);
    EnemyInput()->Move(nDirection, 0);
    EnemyInput()->Jump_Max();
    // Switched back on in OnUpdate before the change of state on landing, and once more in OnExit
    // for a leap that ends in another way.
    enemy.SetAIChangeState(false);
    nFrames = 0;
}

void AI_SuperJump::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    EnemyInput()->Move(nDirection, 0);
    // The take-off is not counted: nFrames starts to rise only after the body has left
    // EnemySuperJumpStart. From then on ten updates pass before the floor is looked at.
    if (enemy.Fsm->IsCurrentState<EnemySuperJumpStart>()) return;
    // It may still stand on the floor for a moment after the take-off.
    if (nFrames < kSuperJumpRiseFrames) {
        ++nFrames;
        return;
    }
    if (!enemy.IsGrounded) return;
    enemy.SetAIChangeState(true);
    enemy.ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
}

void AI_SuperJump::OnExit() {
    EnemyInput()->Move(0, 0);
    Enemy()->SetAIChangeState(true);
}

void AI_ForwardUntilLanded::OnUpdate() {
    // The facing is read in each update, so an enemy that is turned round in the air also changes
    // its direction of travel.
    EnemyInput()->Move(Enemy()->Facing.FacingSign(), 0);
    if (Enemy()->IsGrounded) ChangeState<AI_Idle>();
}

void AI_ForwardUntilLanded::OnExit() {
    EnemyInput()->Move(0, 0);
}

void AI_DebugDummy::OnUpdate() {
    // Jumps again whenever it stands on the ground, for as long as the state lasts.
    if (Enemy()->IsGrounded) EnemyInput()->Jump_Max();
}

void AI_DebugDummy::OnExit() {
    EnemyInput()->Move(0, 0);
}

} // namespace TVX

// Entrances

namespace TVX {
namespace {

/// Towards the camera: right when the enemy stands left of it.
int DirectionIntoScreen(const EnemyEnitity& enemy, const Ref<Camera>& camera) {
    if (!camera) return 1;
    // An enemy at x 3 with the camera at 10 gives -7 and runs right. One exactly level with the
    // camera runs left.
    return enemy.Position().x - camera->GetObject().Position().x < 0 ? 1 : -1;
}

// Sets stick and facing together so the enemy never runs backwards. Any direction that is not
// above zero counts as left.
void RunTowards(EnemyEnitity& enemy, TVX::EnemyInput& pad, int direction) {
    pad.Move(direction, 0);
    if (direction > 0) {
        enemy.Facing.FaceRight();
    } else {
        enemy.Facing.FaceLeft();
    }
}

} // namespace

void AI_RunInFromOffscreen::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    m_CurrCamera = Camera::Main();
    // Decided once on entry. Taken anew each time, it would flip as soon as the enemy passed the
    // camera.
    nDirectionToRun = DirectionIntoScreen(enemy, m_CurrCamera);
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) {
        RunTowards(enemy, *pad, nDirectionToRun);
        pad->DoInput(EnemyInput::typeOfInput::Run, 0);
    }
    fRunInTimer = 5;
}

void AI_RunInFromOffscreen::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) RunTowards(enemy, *pad, nDirectionToRun);
    fRunInTimer -= Time::DeltaTime();
    // Without a camera there is no screen to run into: the enemy joins the fight where it stands.
    const float reach = enemy._AISetting ? enemy._AISetting->RunIntoTheScreenFromOffscreen_FromCamera : 0;
    // Without settings the reach is 0 and no distance lies below it, so with a camera present the
    // five-second timer is what ends the run.
    const bool bCloseEnough =
        !m_CurrCamera || std::abs(enemy.Position().x - m_CurrCamera->GetObject().Position().x) < reach;
    if (bCloseEnough || fRunInTimer <= 0) CombatEnitityMainManager::SetEnemyAIToAttackTarget(enemy);
}

void AI_RunInFromOffscreen::OnExit() {
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
    // Done on exit and not on arrival, so the collider is set however the run ends.
    if (const Ref<EnemyEnitity> enemy = Enemy()) enemy->SetColliderByTag(true);
}

void AI_RunInFromOffscreen_Jump::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    // Serves as both phase and counter: below zero the enemy is still running up, and from 1 on it
    // counts the updates since the jump.
    bJumping = -1;
    m_CurrCamera = Camera::Main();
    nDirectionToRun = DirectionIntoScreen(enemy, m_CurrCamera);
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) {
        RunTowards(enemy, *pad, nDirectionToRun);
        pad->DoInput(EnemyInput::typeOfInput::Run, 0);
    }
    fStartX = enemy.Position().x;
    // Stays false until OnExit. That is why the landing leaves through ChangeState_NonStandard and
    // not through ChangeState.
    enemy.bEnableAIChangeState = false;
}

void AI_RunInFromOffscreen_Jump::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    const Ref<TVX::EnemyInput> pad = EnemyInput();
    if (pad) RunTowards(enemy, *pad, nDirectionToRun);
    if (bJumping < 0) {
        // Measured from the starting point without sign, so the run-up is equally long from either
        // edge of the screen.
        if (std::abs(enemy.Position().x - fStartX) < fHowFarToRunBeforeJump) return;
        if (pad) pad->Jump_Max();
        bJumping = 1;
        return;
    }
    ++bJumping;
    // Past the rise, the body turns solid again on the way down and takes up the fight once it lands.
    if (bJumping <= 20) return;
    if (enemy.EntityPhysics.Velocity.y <= 0) enemy.SetColliders(true);
    if (enemy.IsGrounded) ChangeState_NonStandard<AI_Idle>();
}

void AI_RunInFromOffscreen_Jump::OnExit() {
    const Ref<EnemyEnitity> enemy = Enemy();
    if (!enemy) return;
    // The flag must be on again before SetEnemyAIToAttackTarget gives the enemy its part in the
    // fight.
    enemy->bEnableAIChangeState = true;
    CombatEnitityMainManager::SetEnemyAIToAttackTarget(*enemy);
    enemy->SetColliderByTag(true);
}

} // namespace TVX

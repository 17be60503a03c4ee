/*
 * Two layers of states drive the foreman. The body states play a clip and hand over when it or a
 * timer ends, usually to EnemyIdle, and undo in OnExit what they set on the boss. The brain states
 * loop over the rocks: wait for one, go to it, throw it, look for the next, until none is left.
 * The brain mostly steers through the input pad and then reads the body's current state to learn
 * what came of it. Flags on DurganEntity, such as bWorldBreaker_Operating, connect the two layers.
 */
#include "game/bosses/durgan/DurganStates.h"

#include "engine/physics/RigidBody.h"
#include "game/bosses/durgan/DurganDebrisController.h"
#include "game/bosses/durgan/DurganEntity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/space/audio/TVXAudio.h"
#include "game/world/InteractableEntityCollider.h"

namespace TVX {
namespace {

constexpr int kLoopPriority = 100;
/// Above the walk's own requests, which would otherwise win the frame in which the leap is asked for.
constexpr int kLeapPriority = 100;
// Used where a request has to beat both priorities above: landing from the leap, and the waiting
// brain setting off for a rock.
constexpr int kLandPriority = 999;
// Not a state priority: it goes to SetToAnimArmorHitPoint for the length of the lift.
constexpr int kHoldPriority = 9999;
constexpr float kPhaseChangeBreath = 1;
constexpr float kLiftPressSeconds = 0.5f;
constexpr float kLiftRepeatSeconds = 1;
/// Near enough to a grab spot, in x and in z, to lift the rock there.
constexpr float kArrived = 0.5f;
/// The walk aims this close on either side of the spot.
constexpr float kWalkBand = 0.4f;
/// The middle of the yard, towards which a stuck foreman pushes.
constexpr float kYardMiddleZ = -2;

} // namespace

// The ground slam

std::string Durgan_WorldBreaker::EnterAnim() const {
    // The suffix is joined straight onto the class name. Health phase 1 gives
    // "WorldBreaker_Charging", phase 2 and later "WorldBreaker_Charging2".
    const DurganEntity& boss = Boss();
    return boss.ClassName + (boss.m_HealthPhase < 2 ? "WorldBreaker_Charging" : "WorldBreaker_Charging2");
}

void Durgan_WorldBreaker::OnUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>(-1);
}

// Runs however the slam ends, so a slam cut short is closed like one that played out.
void Durgan_WorldBreaker::OnExit() {
    DurganState::OnExit();
    Boss().End_WorldBreaker();
}

// The inhale

void Durgan_BigBreathStart::OnEnter() {
    DurganState::OnEnter();
    Boss().DestroyAllRocks();
}

void Durgan_BigBreathStart::OnUpdate() {
    if (IsAnimFinished()) ChangeState<Durgan_BigBreathLoop>(kLoopPriority);
}

void Durgan_BigBreathStart::OnExit() {
    DurganState::OnExit();
    // A blow during the wind-up ends the inhale here, or it would stay running and no special would start again.
    if (!IsNextState<Durgan_BigBreathLoop>()) Boss().End_BigBreath(false);
}

void Durgan_BigBreathLoop::OnEnter() {
    DurganState::OnEnter();
    DurganEntity& boss = Boss();
    // A true left from an earlier inhale would make OnExit skip End_BigBreath after an
    // interruption.
    bExitByBigBreathEnd = false;
    fTimerCountdown = boss.fBigBreathTime;
    if (boss.m_DebrisController) boss.m_DebrisController->Enable_FallSmallDebris(true, false);
    TVXAudio::PlayOneShot(boss.sfx_vo_BigbreathLoop, boss.Position());
}

void Durgan_BigBreathLoop::OnFixedUpdate() {
    fTimerCountdown -= Time::FixedDeltaTime();
    if (fTimerCountdown <= 0) {
        // Set before the change of state, because OnExit reads it to tell a timed end from an
        // interruption. The return also spares the last step its pull.
        bExitByBigBreathEnd = true;
        ChangeState<Durgan_BigBreathEnd>(-1);
        return;
    }
    Boss().State_BigBreath_FixedUpdate();
}

// After a timed end the closing call is left to Durgan_BigBreathEnd. Any other way out skips that
// state, so the inhale is ended here, with true.
void Durgan_BigBreathLoop::OnExit() {
    DurganState::OnExit();
    DurganEntity& boss = Boss();
    if (boss.m_DebrisController) boss.m_DebrisController->Enable_FallSmallDebris(false, false);
    if (!bExitByBigBreathEnd) boss.End_BigBreath(true);
}

void Durgan_BigBreathEnd::OnUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>(-1);
}

void Durgan_BigBreathEnd::OnExit() {
    DurganState::OnExit();
    Boss().End_BigBreath(false);
}

// Taunting and the phase change

void Durgan_TauntAfterAttack::OnEnter() {
    DurganState::OnEnter();
    Boss().AIBrain_SetEnable(false);
}

void Durgan_TauntAfterAttack::OnUpdate() {
    if (!IsAnimFinished()) return;
    DurganEntity& boss = Boss();
    // OnExit enables the brain as well, which covers a taunt broken off before its clip is over.
    boss.AIBrain_SetEnable(true);
    boss.ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
    ChangeState<EnemyIdle>(-1);
}

void Durgan_TauntAfterAttack::OnExit() {
    DurganState::OnExit();
    Boss().AIBrain_SetEnable(true);
}

// The brain goes off here and this sequence turns it on again in Durgan_PhaseChangeEnd::OnExit, so
// the breath and the closing clip run without it too. Players and camera are given back earlier,
// when this first state ends.
void Durgan_PhaseChange::OnEnter() {
    DurganState::OnEnter();
    DurganEntity& boss = Boss();
    boss.AIBrain_SetEnable(false);
    boss.mCannotGetHit = true;
    boss.ChangePhaseBaseOnHealthPhase();
    boss.PlayPhaseChangeAudio(boss.m_HealthPhase);
    boss.m_bPhaseChange = false;
    boss.CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Boss);
    BossBaseEntity::LockPlayers(true);
}

void Durgan_PhaseChange::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<Durgan_PhaseChangeWait>(-1);
}

void Durgan_PhaseChange::OnExit() {
    DurganState::OnExit();
    DurganEntity& boss = Boss();
    // Hittable only between the states of the show, which set it again on entry.
    boss.mCannotGetHit = false;
    boss.CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Players);
    BossBaseEntity::LockPlayers(false);
}

void Durgan_PhaseChangeWait::OnEnter() {
    DurganState::OnEnter();
    fTimeCount = 0;
    // The exit of the state before has just cleared this, so it must be set again on entry for the
    // breath to be free of hits.
    Boss().mCannotGetHit = true;
}

// A timer ends this state, not its clip. The test lets exactly one second pass as still waiting,
// so the change comes on the first fixed step beyond it.
void Durgan_PhaseChangeWait::OnFixedUpdate() {
    fTimeCount += Time::FixedDeltaTime();
    if (fTimeCount <= kPhaseChangeBreath) return;
    Boss().ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
    ChangeState<Durgan_PhaseChangeEnd>(-1);
}

void Durgan_PhaseChangeWait::OnExit() {
    DurganState::OnExit();
    BossBaseEntity::LockPlayers(false);
}

void Durgan_PhaseChangeEnd::OnEnter() {
    DurganState::OnEnter();
    Boss().mCannotGetHit = true;
}

void Durgan_PhaseChangeEnd::OnUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>(-1);
}

// The special is attempted first and bWorldBreaker_Operating read afterwards, so the flag is taken
// as the attempt left it. While it is set, the brain either resumes the rock cycle or closes it at
// once.
void Durgan_PhaseChangeEnd::OnExit() {
    DurganState::OnExit();
    DurganEntity& boss = Boss();
    boss.mCannotGetHit = false;
    boss.AIBrain_SetEnable(true);
    BossBaseEntity::LockPlayers(false);
    boss.AttemptSpecialAttackAfterPhaseChange();
    if (!boss.bWorldBreaker_Operating) return;
    // The threshold cleared the yard, so there is mostly nothing left to lift: the cycle ends here rather than at the
    // brain's next look, or the phase's special would wait for it while the players close in.
    const bool toLift = boss.IsCarryingPickupObject() || boss.IsRainRunning() ||
                        (boss.m_DebrisController && boss.m_DebrisController->AnyRockInUse());
    if (toLift) {
        boss.AI_ChangeState_NonStandard<AI_Durgan_GoToRock>(-1);
    } else {
        boss.EndRockCycle();
    }
}

// His own lift, hold and throw

void Durgan_PickupRock::OnEnter() {
    DurganState::OnEnter();
    Boss().SetToAnimArmorHitPoint(kHoldPriority);
}

void Durgan_PickupRock::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<Durgan_RockIdle>(-1);
}

// Gives up the raised armour on every way out, so that it can't outlast a lift that was broken
// off.
void Durgan_PickupRock::OnExit() {
    DurganState::OnExit();
    Boss().SetToAnimArmorHitPoint(-1);
}

void Durgan_RockIdle::OnEnter() {
    DurganState::OnEnter();
    DurganEntity& boss = Boss();
    boss._AlwaysFaceTarget = true;
    // Set on each entry, as the countdown has run to zero or below by the time of a throw.
    mWaitUntilThrow = 1;
    boss.TurnOnPickupAlert();
}

void Durgan_RockIdle::OnFixedUpdate() {
    mWaitUntilThrow -= Time::FixedDeltaTime();
    if (mWaitUntilThrow <= 0) ChangeState<Durgan_RockThrow>(-1);
}

void Durgan_RockThrow::OnFixedUpdate() {
    if (!IsAnimFinished()) return;
    // The brain may change state again only once the throw clip has played to its end.
    Boss().bEnableAIChangeState = true;
    ChangeState<EnemyIdle>(-1);
}

// The leap to a rock

void Durgan_SuperJumpToRock::OnEnter() {
    DurganState::OnEnter();
    DurganEntity& boss = Boss();
    _CurrentTime = 0;
    _Duration = boss._SuperJumpToRock_DurationToRock;
    // The inverse of the duration, so that _CurrentTime runs from 0 to 1 whatever the length: 2
    // seconds give 0.5. A duration of zero or less falls back to a leap of one second instead of
    // dividing by zero.
    _Speed = _Duration > 0 ? 1 / _Duration : 1;
    _MaxY = boss._SuperJumpToRock_MaxY;
    _AnimationCurve = boss._SuperJumpToRock_CurveY;
    _vec3StartPos = boss.Position();
    // The goal is chosen once, on entry, and does not follow later changes among the rocks. With
    // no spot the end position is not set, and the first fixed step gives the leap up before using
    // it.
    _TransformLocationEnd =
        boss.m_DebrisController ? boss.m_DebrisController->GetClosestLocation(_vec3StartPos) : nullptr;
    if (_TransformLocationEnd) {
        _vec3EndPos = _TransformLocationEnd->Position();
        SetFacing();
    }
    bFirstUpdate = false;
    bDoUpdate = true;
    // The state places the body itself, so gravity and leftover speed would pull it off the arc.
    // OnExit turns gravity on again.
    boss.EntityPhysics.ApplyGravity = false;
    boss.EntityPhysics.Velocity = {};
}

void Durgan_SuperJumpToRock::OnFixedUpdate() {
    // Asks again on every step after a leap was given up, in case the first request did not take
    // effect.
    if (!bDoUpdate) ChangeState<EnemyIdle>(-1);
    if (!bFirstUpdate) {
        bFirstUpdate = true;
        if (!_TransformLocationEnd) {
            bDoUpdate = false;
            ChangeState<EnemyIdle>(-1);
            return;
        }
    }
    if (!bDoUpdate) return;
    DurganEntity& boss = Boss();
    // With a duration of 2 and a fixed step of 0.02, each step adds 0.01, so the leap takes about
    // 100 steps.
    _CurrentTime += Time::FixedDeltaTime() * _Speed;
    boss.PlaceBody(GetPosition(_AnimationCurve, _CurrentTime));
    boss.EntityPhysics.Velocity = {};
    SetFacing();
    if (_CurrentTime >= 1) ChangeState<EnemyIdle>(kLandPriority);
}

// Gravity returns here and not at the landing, so a leap broken off in mid-air lets him fall.
void Durgan_SuperJumpToRock::OnExit() {
    DurganState::OnExit();
    Boss().EntityPhysics.ApplyGravity = true;
}

// The curve describes only the rise, and the fall reads it backwards: shares 0.25 and 0.75 both
// look it up at 0.5, and the top is at 0.5, where it is read at 1. The height is the curve times
// _MaxY, regardless of the y of start and end. The clamp keeps x and z from running past the spot
// when the last step overshoots 1.
Vec3 Durgan_SuperJumpToRock::GetPosition(const Curve& curve, float fPercentage) const {
    const float there = fPercentage <= 0.5f ? 2 * fPercentage : 2 * (1 - fPercentage);
    const float t = std::clamp(fPercentage, 0.0f, 1.0f);
    const Vec3 along = _vec3StartPos + t * (_vec3EndPos - _vec3StartPos);
    return {along.x, curve.Evaluate(there) * _MaxY, along.z};
}

// With equal x on both ends he keeps the facing he had.
void Durgan_SuperJumpToRock::SetFacing() const {
    if (_vec3EndPos.x < _vec3StartPos.x) {
        Boss().Facing.FaceLeft();
    } else if (_vec3EndPos.x > _vec3StartPos.x) {
        Boss().Facing.FaceRight();
    }
}

// The brain's rock cycle

Ref<DurganEntity> DurganAIState::Durgan() const {
    return Enemy().As<DurganEntity>();
}

void DurganAIState::DebugLog(std::string_view szDebug) const {
    Log::Info("<color=#999900ff>EnemyAIState = </color>{0}", szDebug);
}

void AI_Durgan_WaitUntilRocks::OnUpdate() {
    DurganAIState::OnUpdate();
    const Ref<DurganEntity> boss = Durgan();
    if (!boss) return;
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
    const Ref<DurganDebrisController> debris = boss->m_DebrisController;
    if (debris && debris->GetClosestLocation(boss->Position())) {
        ChangeState_NonStandard<AI_Durgan_GoToRock>(kLandPriority);
        return;
    }
    // The rain is over and nothing fell: no free site was left, or the phase drops none.
    const bool rocksToCome = boss->IsRainRunning() || (debris && debris->AnyRockInUse());
    if (!rocksToCome && !boss->IsCarryingPickupObject()) boss->EndRockCycle();
}

void AI_Durgan_GoToRock::OnEnter() {
    DurganAIState::OnEnter();
    DurganEntity& boss = *Durgan();
    fTimeSinceLastPressdown = 0;
    boss._AlwaysFaceTarget = false;
    // Inactive children are searched too, so the collider is found even if it is switched off at
    // this moment.
    mInteractableEntityCollider = boss.GetComponentInChildren<InteractableEntityCollider>(Inactive::Include);
    boss.SetCounterAttackForWalkingTowardsRock(true);
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
    m_fWaitUntilCounterAttack = 1;
    // Withheld for the first second of the approach; OnUpdate counts it down, and OnExit restores
    // it if he leaves sooner.
    boss.bCanUseForceAttack = false;
    SetLastPosOnEnter(boss.Position());
}

// The checks run from the most to the least advanced stage: rock in hand, lift under way, nothing
// left, leap, then walk. Each one returns, so a later stage is never disturbed by input meant for
// an earlier one.
void AI_Durgan_GoToRock::OnUpdate() {
    DurganAIState::OnUpdate();
    const Ref<DurganEntity> owner = Durgan();
    if (!owner) return;
    DurganEntity& boss = *owner;
    const float frame = Time::DeltaTime();
    if (!boss.bCanUseForceAttack) {
        m_fWaitUntilCounterAttack -= frame;
        if (m_fWaitUntilCounterAttack <= 0) boss.bCanUseForceAttack = true;
    }
    const Ref<SceneObject> spot =
        boss.m_DebrisController ? boss.m_DebrisController->GetClosestLocation(boss.Position()) : nullptr;
    // Comes before the test for a missing spot, so that he still throws the rock he holds when it
    // was the last one.
    if (boss.Fsm->IsCurrentState<EnemyObjectCarryIdle>() || boss.Fsm->IsCurrentState<EnemyObjectCarryWalk>()) {
        ChangeState_NonStandard<AI_Durgan_HoldingRockReadyToThrow>(-1);
        return;
    }
    if (boss.Fsm->IsCurrentState<EnemyPickupObject>()) {
        // Written on every update of the lift, so that he stays turned to the side PressLift
        // chose.
        boss.Facing.SetFacingFromSign(nDirectionToFace);
        return;
    }
    if (!spot && !boss.IsCarryingPickupObject()) {
        boss.bWorldBreaker_Operating = false;
        boss.bEnableAIChangeState = true;
        ChangeState<AI_Idle>(-1);
        return;
    }
    // Only the body changes state here. The brain stays in this one, and after the landing the
    // same update goes on with the walk and the lift.
    if (spot && ShouldLeap(*spot)) {
        boss.ChangeState<Durgan_SuperJumpToRock>(kLeapPriority);
        return;
    }
    if (!spot) return;
    const Vec3 target = spot->Position();
    const bool moving =
        NavMesh_NavMeshAgentMove(-kWalkBand, kWalkBand, &EnemyAIState::DoInputToMoveInRange_Outside, true, target);
    fTimeSinceLastPressdown -= frame;
    const Vec3 own = boss.Position();
    // A square, not a circle: 0.4 off in both x and z still counts. The walk band is narrower than
    // this, so a walk that reaches its band also counts as arrived.
    const bool arrived = std::abs(target.x - own.x) <= kArrived && std::abs(target.z - own.z) <= kArrived;
    if (arrived) {
        if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
        PressLift(*spot);
        return;
    }
    if (!moving) PushTowardsMiddle();
}

// Being far off on one axis is enough. With minimums of 5 in x and 3 in z, a spot 6 and 0 away is
// leapt to, while one 4 and 2 away is walked to.
bool AI_Durgan_GoToRock::ShouldLeap(const SceneObject& spot) const {
    const DurganEntity& boss = *Durgan();
    const Vec3 d = glm::abs(spot.Position() - boss.Position());
    if (d.x < boss._SuperJumpToRock_HowFarJumpMin_X && d.z < boss._SuperJumpToRock_HowFarJumpMin_Z) return false;
    const TVX::Fsm& body = *boss.Fsm;
    if (!boss.IsIdleOrWalking()) return false;
    // The next state is checked as well as the current one, since a phase change already asked for
    // must not lose to the leap's priority.
    return !body.IsCurrentState<Durgan_PhaseChange>() && !body.IsNextState<Durgan_PhaseChange>() &&
           !body.IsCurrentState<Durgan_PhaseChangeWait>() && !body.IsNextState<Durgan_PhaseChangeWait>() &&
           !body.IsCurrentState<Durgan_PhaseChangeEnd>() && !body.IsNextState<Durgan_PhaseChangeEnd>();
}

// Presses only while something is inside the collider, and then not again for kLiftRepeatSeconds,
// so a lift that did not take is tried anew about once a second.
void AI_Durgan_GoToRock::PressLift(const SceneObject& spot) {
    if (!mInteractableEntityCollider || mInteractableEntityCollider->Stays().empty() || fTimeSinceLastPressdown > 0)
        return;
    DurganEntity& boss = *Durgan();
    // The spot's name decides the side: "RightSide" gives -1, any other name 1.
    nDirectionToFace = spot.Name() == "RightSide" ? -1 : 1;
    boss.Facing.SetFacingFromSign(nDirectionToFace);
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->DoInput(EnemyInput::typeOfInput::Quick, kLiftPressSeconds);
    fTimeSinceLastPressdown = kLiftRepeatSeconds;
}

// Always a full diagonal push, as neither axis can come out as zero. From x 3, z -5 it is Move(-1,
// 1).
void AI_Durgan_GoToRock::PushTowardsMiddle() const {
    const Vec3 own = Durgan()->Position();
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(own.x > 0 ? -1 : 1, own.z < kYardMiddleZ ? 1 : -1);
}

void AI_Durgan_GoToRock::OnExit() {
    DurganAIState::OnExit();
    const Ref<DurganEntity> boss = Durgan();
    if (!boss) return;
    boss->SetCounterAttackForWalkingTowardsRock(false);
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
    boss->_AlwaysFaceTarget = true;
    boss->bCanUseForceAttack = true;
}

void AI_Durgan_HoldingRockReadyToThrow::OnEnter() {
    DurganAIState::OnEnter();
    fTimeSinceLastPressdown = 0;
    const Ref<DurganEntity> boss = Durgan();
    boss->_AlwaysFaceTarget = false;
    boss->TurnOnPickupAlert();
}

void AI_Durgan_HoldingRockReadyToThrow::OnUpdate() {
    DurganAIState::OnUpdate();
    const Ref<DurganEntity> owner = Durgan();
    if (!owner) return;
    DurganEntity& boss = *owner;
    fTimeSinceLastPressdown -= Time::DeltaTime();
    // Repeated below because SetFacingFromTarget also turns him; the throw target has to have the
    // last word.
    boss.SetFacingBaseOnRockThrowTarget();
    if (boss.IsCarryingPickupObject()) {
        boss.SetFacingFromTarget();
        boss.SetFacingBaseOnRockThrowTarget();
        if (fTimeSinceLastPressdown <= 0) {
            if (const Ref<TVX::EnemyInput> pad = EnemyInput())
                pad->DoInput(EnemyInput::typeOfInput::Heavy, kLiftPressSeconds);
        }
        return;
    }
    // The rock has left his hands. He lets the throw finish and needs stamina above zero before
    // going for the next one; if no spot is left, AI_Durgan_GoToRock ends the cycle.
    if (!boss.Fsm->IsCurrentState<EnemyObjectThrow>() && boss.Stamina() > 0)
        ChangeState_NonStandard<AI_Durgan_GoToRock>(-1);
}

void AI_Durgan_HoldingRockReadyToThrow::OnExit() {
    DurganAIState::OnExit();
    if (const Ref<DurganEntity> boss = Durgan()) boss->_AlwaysFaceTarget = true;
}

} // namespace TVX

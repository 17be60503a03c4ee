/*
 * Runs the boss's special moves as body states: teleports, changes of form, the fish rain, the
 * dragon and rabbit attacks, and the leap to the door between phases. A state sets switches on the
 * shared VeduzoEntity when it is entered, waits for its clip, a timer or a flight to end, then
 * changes state itself or asks the entity to choose. Those switches (hits, AI changes, gravity,
 * facing) live on the entity and outlast the state that set them. Some exits restore them at once;
 * in longer chains, such as the phase change, a later state does so. Anyone reordering a chain
 * must check which exit gives each switch back.
 */
#include "game/bosses/veduzo/VeduzoStates.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "game/bosses/veduzo/FishRain.h"
#include "game/bosses/veduzo/RabbitMirage.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"

namespace TVX {
namespace {

// At or below this length the offset to a player is not divided by its length, so the dash
// direction stays zero instead of blowing up.
constexpr float kShortestDash = 0.00001f;
/// Longer than her rain's clip with any pause in it.
constexpr float kLongestRain = 3;

// Never gives 0: from 2 to -1 is -1, while from 2 to 2 is 1, so the result can always be used as a
// facing.
int SignToward(float from, float to) {
    return to - from < 0 ? -1 : 1;
}

// Nothing here is undone by itself. Whoever calls this relies on its own exit or on a later state
// to give back gravity and control.
void Float(VeduzoEntity& boss) {
    boss.EntityPhysics.ApplyGravity = false;
    boss.DisableAirControl();
    boss.DisableGroundControl();
}

void SendBrainIdle(VeduzoEntity& boss) {
    boss.AI_ChangeState_NonStandard<AI_Idle>();
}

} // namespace

// Builds the clip name from three parts, for example ClassName, then "ChangeFormQuick_", then the
// form's name. The form is read at the moment of the call, so CurrentForm must already hold the
// form whose clip is wanted.
std::string VeduzoFormState::EnterAnim() const {
    const VeduzoEntity& boss = Boss();
    return boss.ClassName + std::string(FormClip()) + VeduzoEntity::FormName(boss.CurrentForm());
}

// The teleport

void VeduzoTeleportOut::OnEnter() {
    VeduzoState::OnEnter();
    Boss().SetAIChangeState(false);
}

// There is no latch: the entity is called on each fixed step that finds this state still current
// with its clip over.
void VeduzoTeleportOut::OnFixedUpdate() {
    if (IsAnimFinished()) Boss().FinishTeleportOut();
}

void VeduzoTeleportIn::OnEnter() {
    VeduzoState::OnEnter();
    Boss().SetAIChangeState(false);
}

void VeduzoTeleportIn::OnFixedUpdate() {
    if (IsAnimFinished()) Boss().FinishTeleportIn();
}

// The quick transformations

void VeduzoQuickChange::OnEnter() {
    VeduzoFormState::OnEnter();
    VeduzoEntity& boss = Boss();
    Float(boss);
    boss.mCannotGetHit = true;
    boss.SetAIChangeState(false);
    boss.EnableVFXOnWall(true);
}

// Sits in OnExit rather than at the end of the clip, so hits, AI changes and ground control also
// come back when something cuts the change short.
void VeduzoQuickChange::OnExit() {
    VeduzoFormState::OnExit();
    VeduzoEntity& boss = Boss();
    boss.EnableGroundControl();
    boss.mCannotGetHit = false;
    boss.SetAIChangeState(true);
}

// The latch is cleared on each entry, or a state object entered a second time would never choose a
// trick.
void VeduzoChangeFormQuick_PreviousForm::OnEnter() {
    VeduzoQuickChange::OnEnter();
    bStateChange = false;
}

// Once the costume clip is over, picks one trick of the form she now wears. As a rabbit, 1 is the
// wall jump and 0 the mirages; as a fish, 0 is the rain and 1 the stream.
void VeduzoChangeFormQuick_PreviousForm::OnFixedUpdate() {
    if (!IsAnimFinished() || bStateChange) return;
    VeduzoEntity& boss = Boss();
    int n = boss._DoPreviousAttack_AttackNumber;
    // A stored number other than 0 or 1 leaves the choice to chance. The upper bound is exclusive,
    // as in the picks from the player list below, so the draw is 0 or 1.
    if (n != 0 && n != 1) n = Random.Range(0, 2);
    switch (boss.CurrentForm()) {
        case VeduzoEntity::Forms::Rabbit:
            if (n == 1) {
                // The move is set before the change of state, so it is already current when
                // EnemyWallJumpMove is entered.
                boss.SetCurrentMove(boss.GetMoveDescription("VeduzoJumpToWall"));
                ChangeState<EnemyWallJumpMove>();
            } else {
                ChangeState<Veduzo_RabbitMarage_TeleportOut>();
            }
            break;
        case VeduzoEntity::Forms::Fish:
            // With heavy attacks on the ignore list, a 0 falls through to the stream, so the fish
            // form still has a trick to do.
            if (n == 0 && !Contains(boss.mAllAttackToIgnore, EnemyAttackType::Heavy)) {
                ChangeState<Veduzo_FishRain_JumpingUp>();
            } else {
                ChangeState<Veduzo_FishStream>();
            }
            break;
        default: break;
    }
    // Without this latch, a fixed step that came before the change took effect could draw again
    // and ask for a different trick.
    bStateChange = true;
}

void VeduzoChangeFormQuick_PreviousForm::OnExit() {
    VeduzoQuickChange::OnExit();
    Boss().bDoNotAttemptToQuickChangeToCurrentMode = false;
}

// The fish rain

void Veduzo_FishRain_JumpingUp::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(false);
    SendBrainIdle(boss);
    boss.mCannotGetHit = true;
    mVec3_Start = boss.Position();
    _fishRainController = boss.FishRain();
    // With no controller the leap starts and ends on the same spot, and the state still runs
    // through to the attack.
    mVec3_End = _fishRainController ? _fishRainController->GetJumpLocation() : mVec3_Start;
    boss.Facing.SetFacingFromSign(mVec3_End.x >= mVec3_Start.x ? 1 : -1);
    fPercentage = 0;
    // Turns a duration into progress per second: 0.5 s gives 2, so progress reaches 1 after half a
    // second. A missing controller or a duration of zero or less gives 1, a one-second leap, and
    // avoids dividing by zero.
    fSpeed = _fishRainController && _fishRainController->mJumpDuration > 0 ? 1 / _fishRainController->mJumpDuration : 1;
    boss.EntityPhysics.ApplyGravity = false;
    boss._AlwaysFaceTarget = false;
    boss.IsGrounded = false;
}

// Moves x and z evenly while the curve shapes the height. Rising from 0 to 4 with a curve value of
// 0.75 at half time, she is at height 3 but only halfway across.
void Veduzo_FishRain_JumpingUp::OnUpdate() {
    VeduzoEntity& boss = Boss();
    boss.Facing.SetFacingFromSign(mVec3_Start.x <= mVec3_End.x ? 1 : -1);
    fPercentage += Time::DeltaTime() * fSpeed;
    // The curve gets the raw progress, which can pass 1 on the last frame, say 1.04; x and z use
    // the clamped value and so cannot overshoot the landing point.
    const float h = _fishRainController ? _fishRainController->mCurve_JumpY.Evaluate(fPercentage) : fPercentage;
    const float t = std::clamp(fPercentage, 0.0f, 1.0f);
    boss.PlaceBody({mVec3_Start.x + t * (mVec3_End.x - mVec3_Start.x),
                    mVec3_Start.y + (mVec3_End.y - mVec3_Start.y) * h,
                    mVec3_Start.z + t * (mVec3_End.z - mVec3_Start.z)});
    if (fPercentage >= 1) ChangeState<Veduzo_FishRain_DoingAttack>();
}

// Gives everything back in case the leap is cut short. On the normal path the attack state
// switches gravity, facing and AI changes off again, but leaves mCannotGetHit cleared.
void Veduzo_FishRain_JumpingUp::OnExit() {
    VeduzoState::OnExit();
    VeduzoEntity& boss = Boss();
    boss.mCannotGetHit = false;
    boss.EntityPhysics.ApplyGravity = true;
    boss._AlwaysFaceTarget = true;
    boss.SetAIChangeState(true);
}

void Veduzo_FishRain_DoingAttack::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(false);
    boss.EntityPhysics.ApplyGravity = false;
    // With gravity off, nothing would wear down a vertical speed left over from before, and she
    // would go on drifting.
    boss.EntityPhysics.SetVelocityY(0);
    boss._AlwaysFaceTarget = false;
    // The fixed update takes IsGrounded as the sign that she has landed, so a stale true would end
    // the attack on its first step.
    boss.IsGrounded = false;
}

void Veduzo_FishRain_DoingAttack::OnFixedUpdate() {
    VeduzoEntity& boss = Boss();
    // Her clip's own motion takes her down; should a pause in the air eat it, she falls once the clip is over.
    if (!boss.IsGrounded && (IsAnimFinished() || boss.Fsm->StateTime > kLongestRain))
        boss.EntityPhysics.ApplyGravity = true;
    // A true result from the quick attack check ends the step here, so the choices below are made
    // only when no quick attack follows the landing.
    if (!boss.IsGrounded || boss.DoQuickAttackAfterWaterRainLanding()) return;
    if (boss.mNavMeshAgent) boss.mNavMeshAgent->ResetPath();
    // The order is the priority: a held block wins over walking, and idle is what remains.
    if (boss.CombatInput->Block) return ChangeState<EnemyBlock>();
    if (boss.CanWalk()) return ChangeState<EnemyWalk>();
    ChangeState<EnemyIdle>();
}

void Veduzo_FishRain_DoingAttack::OnExit() {
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(true);
    boss.mCannotGetHit = false;
    boss.EntityPhysics.ApplyGravity = true;
    boss._AlwaysFaceTarget = true;
    boss.CanAirAttack = false;
}

// She keeps the facing she had on entry until the exit lets her turn to her target again. The end
// of the clip leads to EnemyIdle.
void Veduzo_FishStream::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss._AlwaysFaceTarget = false;
    boss.SetAIChangeState(false);
    SendBrainIdle(boss);
}

void Veduzo_FishStream::OnExit() {
    VeduzoState::OnExit();
    Boss()._AlwaysFaceTarget = true;
    Boss().SetAIChangeState(true);
}

// The dragon

void Veduzo_DragonInferno::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(false);
    SendBrainIdle(boss);
    bChangingState = false;
    boss._AlwaysFaceTarget = false;
}

void Veduzo_DragonInferno::OnFixedUpdate() {
    // The exchange runs only once the clip is over, because of the short circuit. The first such
    // step reads false and goes on; later ones read true and return, so the quick attack is asked
    // for once per entry.
    if (!IsAnimFinished() || std::exchange(bChangingState, true)) return;
    if (!Boss().DoQuickAttackAfterInferno()) ChangeState<EnemyIdle>();
}

void Veduzo_DragonInferno::OnExit() {
    VeduzoState::OnExit();
    Boss().SetAIChangeState(true);
    Boss()._AlwaysFaceTarget = true;
}

// Follows the same pattern as the fish stream: facing and AI changes are held for the length of
// the clip and given back in OnExit, also when the move is cut short.
void Veduzo_DragonFireWall::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss._AlwaysFaceTarget = false;
    boss.SetAIChangeState(false);
    SendBrainIdle(boss);
}

void Veduzo_DragonFireWall::OnExit() {
    VeduzoState::OnExit();
    Boss().SetAIChangeState(true);
    Boss()._AlwaysFaceTarget = true;
}

// The rabbit's mirages

void Veduzo_RabbitMarage_TeleportOut::OnEnter() {
    VeduzoEntity& boss = Boss();
    // Asked for before the base OnEnter, so that whatever the base starts comes after the idle
    // clip and is not replaced by it.
    boss.PlayAnimation(boss.ClassName + "Idle", 0);
    VeduzoState::OnEnter();
    boss.SetAIChangeState(false);
    boss.mCannotGetHit = true;
    SendBrainIdle(boss);
}

void Veduzo_RabbitMarage_TeleportOut::OnFixedUpdate() {
    if (IsAnimFinished()) Boss().TeleportInRabbitMarage();
}

// AI changes are not allowed again here, nor when the phasing in ends; the waiting state's exit is
// the first of the mirage states to do that.
void Veduzo_RabbitMarage_TeleportOut::OnExit() {
    VeduzoState::OnExit();
    VeduzoEntity& boss = Boss();
    // Layer 1 exists only when there are at least two layers, hence the count check before it is
    // reset.
    if (const Ref<Animator> animator = boss.GetAnimator(); animator && animator->LayerCount() > 1)
        animator->Play("EmptyStartState", 1);
    boss.mCannotGetHit = false;
}

namespace {

// The sides meet at x = 1, not at 0: at 0.5 or exactly 1 she faces right, at 1.2 she faces left.
void FaceTheMiddle(VeduzoEntity& boss) {
    boss.Facing.SetFacingFromSign(boss.Position().x > 1 ? -1 : 1);
}

} // namespace

void Veduzo_RabbitMarageTeleportIn::OnEnter() {
    VeduzoState::OnEnter();
    Boss().SetAIChangeState(false);
    Boss().mCannotGetHit = true;
}

void Veduzo_RabbitMarageTeleportIn::OnFixedUpdate() {
    FaceTheMiddle(Boss());
    WhenFinished<Veduzo_RabbitMarageWaiting>();
}

void Veduzo_RabbitMarageTeleportIn::OnExit() {
    VeduzoState::OnExit();
    Boss().mCannotGetHit = false;
}

void Veduzo_RabbitMarageWaiting::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(false);
    // Copied on entry, so a change to the entity's wait time during the wait has no effect until
    // next time. The fixed update counts it down: 4 s at steps of 0.02 s is about 200 steps, and
    // zero ends the wait on the first one.
    _TimeToWait = boss.mRabbitMirage_WaitTime;
    boss._DoNotAttemptToBlock = true;
}

void Veduzo_RabbitMarageWaiting::OnFixedUpdate() {
    FaceTheMiddle(Boss());
    _TimeToWait -= Time::FixedDeltaTime();
    if (_TimeToWait <= 0) ChangeState<Veduzo_RabbitMarageAttackStart>();
}

void Veduzo_RabbitMarageWaiting::OnExit() {
    VeduzoState::OnExit();
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(true);
    // Found and struck, or out of time: the decoys vanish either way.
    if (const Ref<RabbitMirageLocationController> mirages = boss.Mirages()) mirages->DoTeleportOut();
    boss._DoNotAttemptToBlock = false;
}

void Veduzo_RabbitMarageAttackStart::OnEnter() {
    VeduzoState::OnEnter();
    Boss().SetAIChangeState(false);
    Boss().mCannotGetHit = true;
}

void Veduzo_RabbitMarageAttackStart::OnFixedUpdate() {
    WhenFinished<Veduzo_RabbitMarageAttackLoop>();
}

// Hits are allowed again only for the handover, since the dash forbids them once more in its own
// OnEnter.
void Veduzo_RabbitMarageAttackStart::OnExit() {
    VeduzoState::OnExit();
    Boss().SetAIChangeState(true);
    Boss().mCannotGetHit = false;
}

// Serves as clip name and as the key of the move description in OnEnter, so the clip and the move
// must share this name.
std::string Veduzo_RabbitMarageAttackLoop::EnterAnim() const {
    return Self().ClassName + "RabbitMirage_AttackLoop";
}

void Veduzo_RabbitMarageAttackLoop::OnEnter() {
    // This state derives from EnemyAttack, not VeduzoState, so it keeps its own reference to her.
    // OnUpdate and OnExit use it unchecked and depend on this line having run.
    veduzoEntity = Owner().As<VeduzoEntity>();
    VeduzoEntity& boss = *veduzoEntity;
    // Set before the base OnEnter, so that the attack begins with this move already current.
    boss.SetCurrentMove(boss.GetMoveDescription(EnterAnim()));
    EnemyAttack::OnEnter();
    boss.SetAIChangeState(false);
    boss.mCannotGetHit = true;

    const auto players = CombatEnitityMainManager::GetInstance(true)->GetListOfPlayers(true);
    vec3_direction = {};
    // With no players in the list, the dash takes the velocity of the chosen mirage spot; with no
    // mirage controller either, the direction stays zero and she waits out the countdown in place.
    if (players.empty()) {
        if (const Ref<RabbitMirageLocationController> mirages = boss.Mirages())
            vec3_direction = mirages->GetVelocityOfSelectedLocation();
    } else {
        const Ref<CombatEntity>& player = players[Random.Range(0, Count(players))];
        // Height is left out to keep the dash flat. An offset of (3, 0, 4) has length 5 and
        // becomes (0.6, 0, 0.8), so her speed does not depend on the distance. The direction is
        // fixed here and does not follow the player afterwards.
        const Vec3 d{player->Position().x - boss.Position().x, 0, player->Position().z - boss.Position().z};
        const float length = glm::length(d);
        if (length > kShortestDash) vec3_direction = d / length;
    }
    // A dash straight along z has no side, so she keeps her present facing.
    if (vec3_direction.x != 0) boss.Facing.SetFacingFromSign(vec3_direction.x < 0 ? -1 : 1);
    // Cleared before the dash, or a hit left over from earlier would end it on the first update.
    boss.mRabbitMirageHit = false;
    fDebug_Countdown = kDashTime;
    boss._DoNotApplyDragWhenAddingVelocityPerFrame = true;
}

void Veduzo_RabbitMarageAttackLoop::OnUpdate() {
    EnemyAttack::OnUpdate();
    VeduzoEntity& boss = *veduzoEntity;
    // Written anew on each update, and before the checks, so the last frame of the dash still
    // moves her.
    boss.addingVelocityPerFrame = vec3_direction * boss.mRabbitMirage_AttackMovementSpeed;
    if (boss.mRabbitMirageHit) return void(boss.ChangeState<Veduzo_RabbitMarageAttackEnd>());
    fDebug_Countdown -= Time::DeltaTime();
    if (fDebug_Countdown <= 0) boss.ChangeState<Veduzo_RabbitMarageAttackEnd>();
}

void Veduzo_RabbitMarageAttackLoop::OnExit() {
    EnemyAttack::OnExit();
    VeduzoEntity& boss = *veduzoEntity;
    boss.SetAIChangeState(true);
    boss.mCannotGetHit = false;
    boss.mRabbitMirageHit = false;
    boss._DoNotApplyDragWhenAddingVelocityPerFrame = false;
}

void Veduzo_RabbitMarageAttackEnd::OnEnter() {
    VeduzoState::OnEnter();
    Boss().SetAIChangeState(false);
    Boss().mCannotGetHit = false;
}

void Veduzo_RabbitMarageAttackEnd::OnExit() {
    VeduzoState::OnExit();
    Boss().SetAIChangeState(true);
    Boss().mCannotGetHit = false;
}

// The phase change

void VeduzoPhaseChange::OnEnter() {
    // Freezes the enemies' AI and the players' controls for the scene. The AI is turned back on
    // when she leaves VeduzoJumpFromDoorToPlayer.
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(false);
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false)) {
        registry->TurnEnableAllAIOnEnemies(false, true);
        registry->EnableControlsOnAllPlayers(false);
    }
    if (boss.m_HealthPhase == 3) boss.ChangeHealthBar();
}

void VeduzoPhaseChange::OnFixedUpdate() {
    // The second check keeps the leap from being asked for again while it is already the next
    // state.
    if (IsAnimFinished() && !IsNextState<VeduzoJumpToTopOfDoor>()) Boss().JumpToTopEntranceAfterPhaseChangeAnimation();
}

void VeduzoJumpToTopOfDoor::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss.bDoNotAttemptToQuickChangeToCurrentMode = true;
    fCurrentPercentage = 0;
    Float(boss);
    boss.SetAIChangeState(false);
    if (const Ref<EnemyInput> pad = Input()) pad->Move(0, 0);
    pos_Start = boss.Position();
    // Remembered on the entity because the leap back down, a separate state, lands here when there
    // are no players.
    boss.mJumpUpStart = pos_Start;
    pos_End = boss.GetPosTopOfDoor();
    boss.Facing.SetFacingFromSign(SignToward(pos_Start.x, pos_End.x));
    fSpeed = boss._ChangePhase_JumpDuration > 0 ? 1 / boss._ChangePhase_JumpDuration : 1;
    boss.CameraControl_SetWhoToFollow(VeduzoEntity::CameraFollowing::Veduzo);
}

void VeduzoJumpToTopOfDoor::OnUpdate() {
    VeduzoEntity& boss = Boss();
    // Capped at 1, so the curves are never read past their end and the final frame uses their last
    // value. Each curve gives the share of the way covered on its axis: from x 2 to 6, a value of
    // 0.25 puts her at 3.
    fCurrentPercentage = std::min(fCurrentPercentage + Time::DeltaTime() * fSpeed, 1.0f);
    const Vec3 d = pos_End - pos_Start;
    boss.PlaceBody({pos_Start.x + d.x * boss._ChangePhase_MoveCurveX.Evaluate(fCurrentPercentage),
                    pos_Start.y + d.y * boss._ChangePhase_MoveCurveY.Evaluate(fCurrentPercentage),
                    pos_Start.z + d.z * boss._ChangePhase_MoveCurveZ.Evaluate(fCurrentPercentage)});
    if (fCurrentPercentage >= 1) ChangeState<VeduzoLandOnTopOfDoor>();
}

// Sets no switches of its own: the leap before it has no exit that restores any, so she is still
// floating, with AI changes off.
void VeduzoLandOnTopOfDoor::OnFixedUpdate() {
    WhenFinished<VeduzoTauntOnTopOfDoor>();
}

void VeduzoTauntOnTopOfDoor::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(false);
    boss.PlayPhaseChangeAudio(boss.m_HealthPhase);
    boss.Facing.SetFacingFromSign(-1);
}

void VeduzoTauntOnTopOfDoor::OnFixedUpdate() {
    // While idle is already the next state this returns early; otherwise the helpers could be
    // spawned twice.
    if (!IsAnimFinished() || IsNextState<EnemyIdle>()) return;
    Boss().SpawnEnemies();
    ChangeState<EnemyIdle>();
}

void VeduzoJumpFromDoorToPlayer::OnEnter() {
    VeduzoState::OnEnter();
    VeduzoEntity& boss = Boss();
    fCurrentPercentage = 0;
    Float(boss);
    boss.SetAIChangeState(false);
    pos_Start = boss.Position();
    // Among the players only; with none she lands where she leapt from.
    const auto players = CombatEnitityMainManager::GetInstance(true)->GetListOfPlayers(false);
    if (players.empty()) {
        pos_End = boss.mJumpUpStart;
    } else {
        const Vec3 at = players[Random.Range(0, Count(players))]->Position();
        // Aims at the floor, y = 0, under where the player stands now. The point is not updated
        // during the fall, so a player who moves away is not followed.
        pos_End = {at.x, 0, at.z};
    }
    boss.Facing.SetFacingFromSign(SignToward(pos_Start.x, pos_End.x));
    fSpeed = boss._ChangePhase_JumpDuration > 0 ? 1 / boss._ChangePhase_JumpDuration : 1;
}

void VeduzoJumpFromDoorToPlayer::OnUpdate() {
    VeduzoEntity& boss = Boss();
    // A hit pause holds her in the air; progress does not advance, so the fall resumes where it
    // stopped.
    if (boss.PauseOnHit.IsPaused()) return;
    fCurrentPercentage = std::min(fCurrentPercentage + Time::DeltaTime() * fSpeed, 1.0f);
    // Only the height curve is read backwards. Falling from 4 to 0 with a curve that runs from 0
    // to 1, the start reads it at 1 and gives 4, the end reads it at 0 and gives 0; x and z run
    // forwards.
    boss.PlaceBody(
        {pos_Start.x + (pos_End.x - pos_Start.x) * boss._ChangePhase_MoveCurveX.Evaluate(fCurrentPercentage),
         pos_End.y + (pos_Start.y - pos_End.y) * boss._ChangePhase_MoveCurveY.Evaluate(1 - fCurrentPercentage),
         pos_Start.z + (pos_End.z - pos_Start.z) * boss._ChangePhase_MoveCurveZ.Evaluate(fCurrentPercentage)});
}

void VeduzoJumpFromDoorToPlayer::OnFixedUpdate() {
    VeduzoEntity& boss = Boss();
    if (boss.PauseOnHit.IsPaused() || fCurrentPercentage < 1) return;
    if (boss.nextFormAfterPhaseChange != VeduzoEntity::Forms::None && !IsNextState<VeduzoChangeFormLong>())
        boss.FormChange(boss.nextFormAfterPhaseChange);
}

// Closes the phase change: hits, AI changes, the enemies' AI and quick changes, held back since
// the earlier states, are all released here.
void VeduzoJumpFromDoorToPlayer::OnExit() {
    VeduzoState::OnExit();
    VeduzoEntity& boss = Boss();
    boss.mCannotGetHit = false;
    boss.SetAIChangeState(true);
    if (const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false))
        registry->TurnEnableAllAIOnEnemies(true, true);
    boss.bDoNotAttemptToQuickChangeToCurrentMode = false;
}

void VeduzoChangeFormLong::OnEnter() {
    VeduzoFormState::OnEnter();
    VeduzoEntity& boss = Boss();
    Float(boss);
    boss.EnableVFXOnWall(true);
}

void VeduzoChangeFormLong::OnFixedUpdate() {
    // Runs the handover once: after idle has been requested, later steps stop here. AI changes are
    // allowed before the two requests below are made.
    if (!IsAnimFinished() || IsNextState<EnemyIdle>()) return;
    VeduzoEntity& boss = Boss();
    boss.SetAIChangeState(true);
    ChangeState<EnemyIdle>();
    boss.ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
}

} // namespace TVX

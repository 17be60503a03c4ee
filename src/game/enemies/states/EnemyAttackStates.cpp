/*
 * These states play out the enemy's current move and leave once its animation or motion is over.
 * The plain attack plans a lunge on entry and carries it out frame by frame; the jump attack
 * builds on it, while the charge and the wall jump drive the body by their own rules. All work
 * through fields of the enemy that outlive the state, such as gravity, control locks and added
 * velocity, so what a state changes on entry has to be weighed against what its exit puts back.
 * When an attack, charge or jump attack ends, an assist goes to EnemyRecruit instead of the usual
 * ground or fall state.
 */
#include "game/enemies/states/EnemyAttackStates.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/space/entity/Helper_Level.h"

namespace TVX {
namespace {

/// How far ahead a lunge aims: 0.6 s times these, along x and in depth.
constexpr float kAimAheadX = 1.5f;
constexpr float kAimAheadZ = 1;
/// The floor that lunges keep to: a trapezoid centred on x = 0, narrowest at the front.
constexpr Vec2 kFloorDepth{-4.5f, -0.51f};
constexpr Vec3 kFloorBackX{-11.25f, 11.25f, 0};
constexpr Vec2 kFloorFrontX{-7.25f, 7.25f};
/// Beyond this |x| a room is not centred on the origin, and the floor clamp would drag the lunge across it.
constexpr float kFloorClampReach = 11.25f;
constexpr float kDepthGapToClose = 0.1f;
// Offsets this short count as zero, since normalizing a zero vector divides by zero.
constexpr float kNoDirection = 0.00001f;
// The animator layer whose clip name tells a dive when to start.
constexpr int kDiveLayer = 1;

/// The direction in the floor's plane, or zero when too short to have one.
Vec3 FlatDirection(Vec3 from, Vec3 to) {
    const Vec3 offset{to.x - from.x, 0, to.z - from.z};
    return glm::length(offset) <= kNoDirection ? Vec3() : glm::normalize(offset);
}

} // namespace

void EnemyAttack::OnEnter() {
    EnemyEnitity& enemy = Self();
    _delayAnimFinished = true;
    enemy.IsRecruitInTauntAfterAttack = false;
    enemy.RetaliateDone();
    enemy._forceAttackOnIdle = EnemyAttackType::None;

    const Ref<MoveDescription> move = enemy.CurrentMove();
    // An enemy without a current move still enters the state, but starts no animation and plans no
    // lunge.
    if (move) enemy.PlayAnimation(move->MoveName(), 0);
    enemy.EntityPhysics.ApplyGravity = true;
    enemy._CanBeRecruted = false;
    if (enemy.Stamina() < 1) {
        Log::Error("Enemy is Attacking dispite hp is at zero or below\n{0}, hp = {1}", enemy.Name(), enemy.Stamina());
    }
    if (move && move->MoveToTargetDistance) PlanLunge();
}

// Fixes the start and end of the lunge once, on entry, so a target that moves later does not bend
// it. An ordinary lunge takes only its speeds from the two points, while a special one is placed
// along the line between them.
void EnemyAttack::PlanLunge() {
    EnemyEnitity& enemy = Self();
    const MoveDescription& move = *enemy.CurrentMove();
    // A negative speed means "not worked out yet"; Lunge fills it in on its first run.
    fSpeed = -1;
    // With equal ends, an enemy without a target lunges over no distance.
    vec3Pos_Start = vec3Pos_End = enemy.Position();
    const Ref<CombatEntity> target = enemy.GetTarget();
    if (!target) return;

    const Vec3 predicted = CombatEnitityMainManager::PredictPosition(target, kAimAheadX, kAimAheadZ);
    const float reach = move.MoveToTargetMaxDistanceX;
    // From x = 2 towards 10 with a reach of 5, the end is 7; a special limit of 3 then pulls it
    // back to 5. A limit of zero or less adds no second cap. Depth is not capped by either.
    Vec3 end{std::clamp(predicted.x, vec3Pos_Start.x - reach, vec3Pos_Start.x + reach), vec3Pos_Start.y, predicted.z};
    const float limit = move.GoToTargetSpecial_MaxDistance_X;
    if (limit > 0 && std::abs(end.x - vec3Pos_Start.x) > limit) {
        end.x = vec3Pos_Start.x + (end.x > vec3Pos_Start.x ? limit : -limit);
    }
    // The floor clamp assumes a room centred on the origin; elsewhere it would fling the fighter across the map.
    if (std::abs(vec3Pos_Start.x) <= kFloorClampReach) {
        end = Helper_Level::ClampWithLevel(end, kFloorDepth, kFloorBackX, kFloorFrontX);
    }
    vec3Pos_End = end;

    if (!move.GoToTargetSpecial) return;
    // This aims at the predicted place, not at the capped end, so the caps do not affect the
    // facing.
    GotoSpecial_DirectionNormal = FlatDirection(enemy.Position(), predicted);
    const float length = enemy.GetAnimDuration();
    // A multiplier of 2 over a clip of 0.8 s gives 2.5 a second, so the body arrives after 0.4 s,
    // halfway through the clip. A clip without length gives no progress instead of a division by
    // zero.
    GotoSpecial_Speed = length > 0 ? move.GoToTargetSpecial_SpeedMultiplier / length : 0;
    if (move.GoToTargetSpecial_FaceTarget) {
        GotoSpecial_FaceDir = GotoSpecial_DirectionNormal.x > 0 ? 1 : -1;
        enemy.Facing.SetFacingFromSign(GotoSpecial_FaceDir);
    }
    GotoSpecial_Percentage = 0;
}

void EnemyAttack::Normal_Update() {
    EnemyEnitity& enemy = Self();
    using Breakout = NavigationBreakout::BreakoutType;
    const Breakout breakout = enemy.NavigationBreakout.GeBreakoutType();
    const Ref<MoveDescription> move = enemy.CurrentMove();
    // The lunge runs before the breakouts are acted on, so the body still moves in the frame that
    // leaves the state.
    if (move && move->MoveToTargetDistance && enemy.CanBeMoveToTargetDistanceX) Lunge();
    if (move && move->GoToTargetSpecial && move->GoToTargetSpecial_FaceTarget) {
        // Set again every frame, so the direction chosen on entry holds for the whole move.
        enemy.Facing.SetFacingFromSign(GotoSpecial_FaceDir);
    }
    if (breakout == Breakout::Direction) return ChangeState<EnemyWalk>();
    // A super jump must be tested first, or the plain jump below would take it.
    if (breakout == Breakout::Jump && enemy.IsSuperJump()) return ChangeState<EnemySuperJumpStart>();
    if (breakout == Breakout::Jump) ChangeState<EnemyJump>();
}

void EnemyAttack::Lunge() {
    EnemyEnitity& enemy = Self();
    const MoveDescription& move = *enemy.CurrentMove();
    if (move.GoToTargetSpecial) {
        GotoSpecial_Percentage += Time::DeltaTime() * GotoSpecial_Speed;
        // A special lunge sets the position itself and returns, so the velocity below is left to
        // ordinary lunges.
        return enemy.PlaceBody(glm::mix(vec3Pos_Start, vec3Pos_End, std::clamp(GotoSpecial_Percentage, 0.0f, 1.0f)));
    }
    if (fSpeed < 0) {
        const float length = enemy.GetAnimDuration();
        // Covering 3 units in x over a clip of 0.6 s gives a speed of 5. A result of 0 is not
        // negative, so it is kept and not worked out again.
        fSpeed = length > 0 ? std::abs(vec3Pos_Start.x - vec3Pos_End.x) / length : 0;
    }
    const bool moving = !move.MoveToTargetDistance_MoveOnlyOnAnimMoverOn || enemy.AnimMover.IsActive();
    // While the move waits for its animation mover, this stays zero and is still written below,
    // which stops the enemy between bursts.
    Vec3 velocity;
    // The plan supplies only the amount; the direction is the current facing.
    if (moving) velocity.x = fSpeed * static_cast<float>(enemy.Facing.FacingSign());
    // The gap is the planned one, not what is left of it, so the depth speed stays constant: a gap
    // of 2 times a speed of 0.5 gives 1 unit a second.
    const float depthGap = vec3Pos_End.z - vec3Pos_Start.z;
    if (moving && move.MoveToTargetDistance_Z && std::abs(depthGap) > kDepthGapToClose) {
        velocity.z = depthGap * move.MoveToTargetDistance_Z_Speed;
    }
    enemy.addingVelocityPerFrame = velocity;
}

void EnemyAttack::Normal_FixedUpdate() {
    EndWhenFinished();
}

// True only when the state was changed. A move that opts out of the standard end never leaves
// through here, however long its animation has been over.
bool EnemyAttack::EndWhenFinished() {
    EnemyEnitity& enemy = Self();
    const Ref<MoveDescription> move = enemy.CurrentMove();
    if (!IsAnimFinished() || (move && !move->_UseStandardEndOfAnimation)) return false;
    // The first step that sees the end may still see the clip of the state before.
    if (std::exchange(_delayAnimFinished, false)) return false;
    if (enemy.IsRecruitAssistEntity()) {
        enemy.IsRecruitJumpInFinish = false;
        enemy.IsRecruitInTauntAfterAttack = true;
        ChangeState<EnemyRecruit>(999);
    } else if (enemy.IsGrounded) {
        SetOnGroundNextState();
    } else {
        ChangeState<EnemyFall>();
    }
    return true;
}

void EnemyAttack::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.fTime_InsideAttack_CannotGetHit = -1;
    const Ref<MoveDescription> move = enemy.CurrentMove();
    if (move && move->GoToTargetSpecial) enemy.addingVelocityPerFrame = {};
    // An attack cut short, by a hit or a breakout for example, is not reported as finished.
    if (IsAnimFinished()) enemy.AttackFinish();
}

void EnemyChargeAttack::OnEnter() {
    EnemyEnitity& enemy = Self();
    chargeMoveDescription = enemy.CurrentMove().As<ChargeMoveDescription>();
    enemy.bugfix_ChargeAttackGotHit = false;
    // When the current move is not a charge, the pointer stays null and the first fixed step goes
    // back to idle.
    if (!chargeMoveDescription) return;
    const ChargeMoveDescription& charge = *chargeMoveDescription;
    enemy.PlayAnimation(charge.MoveName(), 0);
    enemy.EntityPhysics.ApplyGravity = true;
    // HasEnded accepts a grounded enemy once the time is up, so one that is launched upwards must
    // not still count as grounded.
    if (charge.YVelocity > 0) enemy.IsGrounded = false;
    enemy._CountdownInState = charge.AttackDuration;
    enemy.DisableGroundControl();
    enemy.CheckForNearbyOtherTeams = false;
    enemy.EntityPhysics.Velocity.y = charge.YVelocity;
    // Read before the override below, because the exit restores this value.
    fOldGravityScale = enemy.EntityPhysics.GravityScale();
    // A negative override keeps the present scale. Zero is a real value, and makes OnFixedUpdate
    // take the height from the curve.
    if (charge.OverrideGravityScale >= 0) enemy.EntityPhysics.SetGravityScale(charge.OverrideGravityScale);
    fCurrentVelocityX = charge.ChargeSpeed;
    enemy._CanBeRecruted = false;
    fPercentage = 0;
    fCurrentVelocityY = 0;
    startPos = enemy.Position();
    LockPad();
    enemy.ForcePlayEndAnimation = false;
}

void EnemyChargeAttack::OnUpdate() {
    EnemyEnitity& enemy = Self();
    if (!chargeMoveDescription || enemy.bugfix_ChargeAttackGotHit || enemy.PauseOnHit.IsPaused()) return;
    // Sent anew each frame because the speed can drop through braking; the depth part is kept as
    // it was.
    enemy.addingVelocityPerFrame = {fCurrentVelocityX * static_cast<float>(enemy.Facing.FacingSign()),
                                    fCurrentVelocityY, enemy.addingVelocityPerFrame.z};
    enemy.EntityPhysics.ApplyGravity = true;
}

void EnemyChargeAttack::OnFixedUpdate() {
    EnemyEnitity& enemy = Self();
    if (!chargeMoveDescription) return ChangeState<EnemyIdle>();
    // With the end animation forced, the steps stop here, so End is not run again.
    if (enemy.bugfix_ChargeAttackGotHit || enemy.ForcePlayEndAnimation) return;
    const ChargeMoveDescription& charge = *chargeMoveDescription;
    const float step = Time::FixedDeltaTime();
    enemy._CountdownInState -= step;
    if (fCurrentVelocityX != 0 && charge.BreakSpeed_X > 0) {
        // Braking shrinks the size of the speed and then restores its sign, so it stops at zero
        // and never reverses: at -0.3, with a brake of 10 and a step of 0.02, the speed becomes
        // -0.1 and then zero.
        fCurrentVelocityX = std::max(std::abs(fCurrentVelocityX) - charge.BreakSpeed_X * step, 0.0f) *
                            (fCurrentVelocityX < 0 ? -1.0f : 1.0f);
    }
    if (enemy.EntityPhysics.GravityScale() == 0) {
        // The charge speed doubles as the pace along the curve: an unbraked 2 reaches the end
        // after half a second. A curve value of 0.5 with an end height of 3 puts the body 1.5
        // above its start.
        fPercentage += fCurrentVelocityX * step;
        const Vec3 at = enemy.Position();
        enemy.PlaceBody(
            {at.x,
             startPos.y + charge.OverrideAnimationCurve.Evaluate(fPercentage) * charge.OverideAnimationCurveEndHeight,
             at.z});
    }
    if (HasEnded()) End();
}

// Without gravity only the progress along the curve counts. Otherwise, vertical velocity at or
// below the move's threshold ends the charge even in mid-air, and failing that, both the time must
// be up and the enemy on the ground.
bool EnemyChargeAttack::HasEnded() const {
    const EnemyEnitity& enemy = Self();
    if (enemy.EntityPhysics.GravityScale() == 0) return fPercentage >= 1;
    if (enemy.EntityPhysics.Velocity.y <= chargeMoveDescription->StopWhenVelocityIsBelow) return true;
    return enemy._CountdownInState <= 0 && enemy.IsGrounded;
}

void EnemyChargeAttack::End() {
    EnemyEnitity& enemy = Self();
    if (chargeMoveDescription->HasEndingAnimation) {
        enemy.ForcePlayEndAnimation = true;
    } else if (enemy.IsRecruitAssistEntity()) {
        enemy.IsRecruitJumpInFinish = false;
        ChangeState<EnemyRecruit>(999);
    } else {
        SetOnGroundNextState();
    }
}

void EnemyChargeAttack::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.EntityPhysics.SetGravityScale(fOldGravityScale);
    if (const Ref<EnemyInput> input = Input()) input->LockStandardButtonPress = false;
    enemy.ForcePlayEndAnimation = false;
}

void EnemyJumpAttack::OnEnter() {
    EnemyAttack::OnEnter();
    EnemyEnitity& enemy = Self();
    // Saved before a dive replaces it; the exit puts it back.
    _OldTerminalVelocity = enemy.EntityPhysics.TerminalVelocity;
    enemy.AirAttack();
    _jumpMoveDescription = enemy.CurrentMove().As<JumpMoveDescription>();
    enemy.CanAirAttack = true;
    if (_jumpMoveDescription) {
        if (_jumpMoveDescription->ForceTurnaround) enemy.Facing.Flip();
        if (!_jumpMoveDescription->ApplyGravityScale) {
            // A move without gravity hangs still at first, its velocity zeroed and locked, until
            // UpdateVelocityDriven launches it.
            enemy.EntityPhysics.ApplyGravity = false;
            vec3VelocityOverride = _jumpMoveDescription->Velocity;
            enemy.EntityPhysics.Velocity = {};
            enemy.GetAirControl().SetLockedVelocity({}, true);
        }
    }
    _StartMove = enemy.CurrentMove() ? enemy.CurrentMove()->MoveName() : std::string();
    _onGround = false;
    if (const Ref<Animator> animator = enemy.GetAnimator()) animator->SetBool("OnGround", false);
    bDiveKicking = false;
}

void EnemyJumpAttack::OnUpdate() {
    // Without a jump description the velocity-driven path is taken as well.
    if (_jumpMoveDescription && _jumpMoveDescription->ApplyGravityScale) return UpdateGravityDriven();
    UpdateVelocityDriven();
}

void EnemyJumpAttack::UpdateGravityDriven() {
    EnemyEnitity& enemy = Self();
    const JumpMoveDescription& jump = *_jumpMoveDescription;
    if (IsAnimFinished() && !jump.HoldLastAttackFrame) enemy.PlayAnimation(enemy.ClassName + "Fall", 0);
    if (IsAnimFinished() && jump.ToFallStateAfterAnimation) return ChangeState<EnemyFall>();
    if (!enemy.PauseOnHit.IsPaused()) enemy.EntityPhysics.ApplyGravity = true;
    // Without a landing animation, JumpFallUpdate takes over here and the rest of the method is
    // not reached.
    if (!jump.UseLandingAnimation) return JumpFallUpdate(true);
    if (enemy.IsGrounded) {
        SetGround(enemy, true);
        enemy.EntityPhysics.ApplyGravity = true;
    }
    EndWhenFinished(false);
}

void EnemyJumpAttack::UpdateVelocityDriven() {
    EnemyEnitity& enemy = Self();
    const Ref<Animator> animator = enemy.GetAnimator();
    // The dive starts in the first frame in which the layer plays a clip other than the move's
    // own, and bDiveKicking keeps that from happening twice.
    if (!bDiveKicking && animator && animator->ClipName(kDiveLayer) != _StartMove) {
        // This may replace the velocity override, so it has to run before the lines that read it.
        CalculateAndZoneInAtPlayer();
        const float facing = static_cast<float>(enemy.Facing.FacingSign());
        enemy.EntityPhysics.Velocity = vec3VelocityOverride;
        enemy.GetAirControl().SetLockedVelocity(
            {vec3VelocityOverride.x * facing, vec3VelocityOverride.y, vec3VelocityOverride.z}, true);
        // The limit matches the dive's own fall speed: a vertical velocity of -12 gives 12.
        enemy.EntityPhysics.TerminalVelocity = -vec3VelocityOverride.y;
        bDiveKicking = true;
        return;
    }
    // Landing is noted once and uses up this frame; the end of the animation is tested from the
    // next frame on.
    if (enemy.IsGrounded && !_onGround) {
        SetGround(enemy, true);
        enemy.EntityPhysics.ApplyGravity = true;
        return;
    }
    if (!_onGround) return;
    EndWhenFinished(true);
}

void EnemyJumpAttack::SetGround(EnemyEnitity& enemy, bool onGround) {
    _onGround = onGround;
    if (const Ref<Animator> animator = enemy.GetAnimator()) animator->SetBool("OnGround", onGround);
}

// Unlike the base version, this neither skips the first finished step nor asks whether the move
// uses the standard end. The argument matters only to an assist, as it becomes
// IsRecruitJumpInFinish.
void EnemyJumpAttack::EndWhenFinished(bool landed) {
    EnemyEnitity& enemy = Self();
    if (!IsAnimFinished()) return;
    if (enemy.IsRecruitAssistEntity()) {
        enemy.IsRecruitJumpInFinish = landed;
        ChangeState<EnemyRecruit>(999);
    } else if (enemy.IsGrounded) {
        JumpFallUpdate(true);
    } else {
        ChangeState<EnemyFall>();
    }
}

void EnemyJumpAttack::CalculateAndZoneInAtPlayer() {
    EnemyEnitity& enemy = Self();
    // On this and the other early returns, the override keeps the velocity from the move.
    if (!_jumpMoveDescription || !_jumpMoveDescription->ZoneInAtPlayers) return;
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (!registry) return;
    const int facing = enemy.Facing.FacingSign();
    const Vec3 at = enemy.Position();
    std::vector<Ref<CombatEntity>> ahead;
    for (const Ref<CombatEntity>& fighter : registry->GetListOfCombatEntity_Excluding(TeamType::Enemy)) {
        const float offset = fighter->Position().x - at.x;
        // Strictly ahead: a fighter at exactly the same x is not a candidate.
        if ((facing < 0 && offset < 0) || (facing > 0 && offset > 0)) ahead.push_back(fighter);
    }
    if (ahead.empty()) return;
    const Vec3 there = ahead[static_cast<size_t>(Random.Range(0, static_cast<int>(ahead.size())))]->Position();
    // The aim is at height 0, not at the fighter's own height. From (0, 3, 0) to a fighter at x =
    // 4, the offset is (4, -3, 0) and the direction (0.8, -0.6, 0); a speed of 10 gives (8, -6,
    // 0).
    const Vec3 offset{there.x - at.x, -at.y, there.z - at.z};
    const Vec3 direction = glm::length(offset) <= kNoDirection ? Vec3() : glm::normalize(offset);
    const float speed = _jumpMoveDescription->ZoneInAtPlayerSpeed;
    // The x part is left positive because the caller multiplies it by the facing for the locked
    // velocity. The y part always points down or is zero, and depth keeps its sign.
    vec3VelocityOverride = {std::abs(direction.x) * speed, -std::abs(direction.y) * speed, direction.z * speed};
}

void EnemyJumpAttack::OnExit() {
    EnemyAttack::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.EntityPhysics.ApplyGravity = true;
    enemy.CanAirAttack = false;
    enemy.EntityPhysics.TerminalVelocity = _OldTerminalVelocity;
}

void EnemyWallJumpMove::OnEnter() {
    EnemyEnitity& enemy = Self();
    enemy._CanBeRecruted = false;
    enemy.CanAirAttack = true;
    vec3Pos_Start = enemy.Position();
    const auto move = enemy.CurrentMove().As<WallJumpMoveDescription>();
    const Ref<Collider> body = enemy.GetCollider();
    // Zero stands for "no wall found" and is what the early returns leave; OnUpdate then goes to
    // idle.
    nDirection = 0;
    if (!move || !body) return LockPad();

    const Vec3 from = vec3Pos_Start + Vec3(0, move->WallHight, 0);
    const Bounds bounds = body->WorldBounds();
    std::optional<Vec3> left;
    std::optional<Vec3> right;
    if (const auto hit =
            Physics::Linecast(from, from - Vec3(move->DistanceCheck_x, 0, 0), EnemyEnitity::SceneryLayers())) {
        // The wall point is moved back by half the body's width, so the side and not the centre
        // meets the wall: a wall at x = -5 and a half width of 0.4 give -4.6. The point keeps the
        // height of the line, so the body also rises by WallHight.
        left = hit->point + Vec3(bounds.Center().x - bounds.min.x, 0, 0);
    }
    if (const auto hit =
            Physics::Linecast(from, from + Vec3(move->DistanceCheck_x, 0, 0), EnemyEnitity::SceneryLayers())) {
        right = hit->point - Vec3(bounds.max.x - bounds.Center().x, 0, 0);
    }
    if (left && right) {
        // The farther wall is dropped; at equal distances the right one stays.
        const bool leftNearer = std::abs(left->x - vec3Pos_Start.x) < std::abs(right->x - vec3Pos_Start.x);
        (leftNearer ? right : left).reset();
    }
    if (!left && !right) return LockPad();
    nDirection = left ? -1 : 1;
    vec3Pos_End = left ? *left : *right;

    enemy.EntityPhysics.ApplyGravity = false;
    enemy.EntityPhysics.Velocity = {};
    enemy.DisableAirControl();
    enemy.DisableGroundControl();
    enemy.PlayAnimation(move->MoveName(), 0);
    // A duration of 0.25 s gives 4 a second; zero or less falls back to one second.
    fSpeed = move->DurationToWall > 0 ? 1 / move->DurationToWall : 1;
    enemy._WallJumpPercent = 0;
    enemy.Facing.SetFacingFromSign(nDirection);
    LockPad();
}

void EnemyWallJumpMove::OnUpdate() {
    EnemyEnitity& enemy = Self();
    if (nDirection == 0) return ChangeState<EnemyIdle>();
    enemy._WallJumpPercent += Time::DeltaTime() * fSpeed;
    // The percentage may run past 1 while the position is clamped, so the body is held at the wall
    // until something else changes the state.
    enemy.PlaceBody(glm::mix(vec3Pos_Start, vec3Pos_End, std::clamp(enemy._WallJumpPercent, 0.0f, 1.0f)));
}

void EnemyWallJumpMove::OnExit() {
    EnemyStates::OnExit();
    EnemyEnitity& enemy = Self();
    enemy.CanAirAttack = false;
    enemy.CheckForNearbyOtherTeams = false;
    enemy._WallJumpPercent = 0;
}

} // namespace TVX

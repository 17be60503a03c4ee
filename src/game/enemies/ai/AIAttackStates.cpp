/*
 * Picks an attack for an enemy, brings it within that attack's reach and carries the attack out
 * through the pad. AI_MoveToAttackRange draws a kind by weight, walks into its band and then
 * changes to the matching AI_DoAttack state. The chosen details travel on the enemy, set with
 * AI_SetAttackDetailToUse, and must be in place before the attack state is entered, as its OnEnter
 * may read them. Attack states end by reading the enemy's role again, or through LoseTarget when
 * the target is gone.
 */
#include <cmath>

#include "engine/base/Random.h"
#include "engine/navigation/Navigation.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"

namespace TVX {
namespace {

using AttackType = AI_MoveToAttackRange::AttackType;
using Button = EnemyInput::typeOfInput;

// Refilled on each entry into AI_MoveToAttackRange.
constexpr int kSideSwitchesPerVisit = 5;
/// Beside a pit an enemy strikes only at a target this near in x.
constexpr float kReachOverPit = 3;
// Counted in updates since the last press. Until they have passed, a finished animation is not
// taken as the end of the combo, so the new swing has time to begin.
constexpr int kFramesBeforeComboEnds = 10;
constexpr float kChaseLeadX = 0.1f;
constexpr float kChaseLeadZ = 0.1f;
constexpr float kDepthToChase = 0.2f;
constexpr int kJumpTakeOffStep = 2;
constexpr int kJumpRiseSteps = 11;
constexpr float kJumpQuickReachX = 1.5f;
/// A jumping heavy strikes from the top of the jump on.
constexpr float kJumpHeavyStrikeVelocityY = 1;
constexpr float kRunTime = 5;
constexpr float kRunLookAhead = 1;
constexpr float kRunWallTestHeight = 0.5f;

const Layer kSceneryLayer("Default");

// Zero counts as positive, so the result is always a usable direction.
int SignOf(float value) {
    return value < 0 ? -1 : 1;
}

int ToIndex(AttackType kind) {
    return static_cast<int>(kind);
}

} // namespace

// Choosing an attack

void AI_MoveToAttackRange::BuildAttackList(AISetting& setting) {
    // Indexed by kind. None's place holds a placeholder that is never chosen.
    lstAttackDetails = {&setting.AIAttackDetails_QuickCombo,       &setting.AIAttackDetails_Heavy,
                        &setting.AIAttackDetails_ForwardHeavy,     &setting.AIAttackDetails_Special,
                        &setting.AIAttackDetails_JumpQuick,        &setting.AIAttackDetails_JumpHeavy,
                        &setting.AIAttackDetails_RunQuickAttack,   &setting.AIAttackDetails_RunHeavyAttack,
                        &setting.AIAttackDetails_RunSpecialAttack, &setting.AIAttackDetails_ForwardSpecial,
                        &setting.AIAttackDetails_ForwardSpecial};
}

// Looks at the enemy's list of ignored kinds and nothing else. Weights, and the placeholder kind
// None, are dealt with in GetRandomAttack.
bool AI_MoveToAttackRange::CanUseAttack(int inAttackType) const {
    const std::vector<AttackType>& ignored = Enemy()->mAllAttackToIgnore;
    return !Contains(ignored, static_cast<AttackType>(inAttackType));
}

// Draws a kind with a chance in proportion to its weight. One pass adds up the weights of the
// usable kinds, and a second walks the same kinds until the running total passes the draw. Both
// passes must skip the same kinds, or the draw would not match the sum.
void AI_MoveToAttackRange::GetRandomAttack() {
    EnemyEnitity& enemy = *Enemy();
    // Comes before the list and the ignored kinds are read, so whatever it changes in them counts
    // for this draw.
    enemy.BeforeAttackDraw();
    BuildAttackList(*enemy._AISetting);
    // The list is built even for an armed enemy, because PerformWeaponAttack takes its details
    // from it later. Which weapon attack it will be is left open until the enemy has closed in.
    if (enemy.IsCarryingPickupObject()) {
        mAttackType = AttackType::Weapon_Attack_Multiple;
        return;
    }

    const auto isUsable = [&](int kind) { return kind != ToIndex(AttackType::None) && CanUseAttack(kind); };
    float sum = 0;
    for (int kind = 0; kind < Count(lstAttackDetails); ++kind) {
        if (!isUsable(kind)) continue;
        AISetting::AttackDetails& details = *lstAttackDetails[kind];
        // The list points into the enemy's settings, so a negative weight is set to zero there as
        // well and not just for this draw.
        if (details.Weight < 0) details.Weight = 0;
        sum += details.Weight;
    }

    const auto choose = [&](AttackType kind) {
        mAttackType = kind;
        enemy.AI_SetAttackDetailToUse(lstAttackDetails[ToIndex(kind)]);
    };
    // Clears the earlier choice first. If nothing can be drawn, null details and None remain,
    // which OnEnter and StartChosenAttack both recognise.
    enemy.AI_SetAttackDetailToUse(nullptr);
    mAttackType = AttackType::None;
    if (sum <= 0) Log::Error("There are no Usable Moves!");

    const Ref<CombatEntity> target = Target();
    // A groggy target and a climbing enemy settle the kind without weights or ignored kinds. They
    // are tested before the empty sum, so they work even when no kind has any weight.
    if (target && target->IsGroggy) return choose(AttackType::Heavy);
    if (enemy.Climb.IsClimbing) return choose(AttackType::Quick);
    if (sum <= 0) return;

    // With usable weights 2, 0 and 3 the sum is 5. A draw of 1.5 falls in 0 to 2 and takes the
    // first kind; a draw of 2 falls in 2 to 5 and takes the third.
    const float draw = Random.Range(0.0f, sum);
    float total = 0;
    int lastWeighted = -1;
    for (int kind = 0; kind < Count(lstAttackDetails); ++kind) {
        const float weight = lstAttackDetails[kind]->Weight;
        if (!isUsable(kind) || weight <= 0) continue;
        if (total <= draw && draw < total + weight) return choose(static_cast<AttackType>(kind));
        total += weight;
        lastWeighted = kind;
    }
    // Only a draw of the whole sum gets here; it belongs to the last kind that has a weight.
    choose(static_cast<AttackType>(lastWeighted));
}

int AI_MoveToAttackRange::GetDirXOfTarget() const {
    const Ref<CombatEntity> target = Target();
    if (!target) return 0;
    // Zero is kept for a missing target. A target at exactly the same x counts as being on the
    // right.
    return target->Position().x < Enemy()->Position().x ? -1 : 1;
}

// Closing in

void AI_MoveToAttackRange::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    const Ref<CombatEntity> target = Target();
    m_TransformOfTarget = target ? &target->GetObject() : nullptr;
    m_MyTransfrom = &enemy.GetObject();
    EnemyInput = EnemyAIState::EnemyInput();
    SetLastPosOnEnter(enemy.Position());
    bAttacking = false;
    // Without a target the first update hands the enemy back to its role.
    if (!target) return;

    GetRandomAttack();
    // Taken from the positions at this moment, and not from IsLeftOfTarget on the enemy, which an
    // approach state may have set earlier.
    bOnLeftOfTarget = enemy.Position().x < target->Position().x;
    const AISetting& setting = *enemy._AISetting;
    const AISetting::AttackDetails* details = enemy.AI_GetAttackDetailToUse();
    // An armed enemy has no drawn details yet, so its band comes from the weapon settings.
    if (mAttackType == AttackType::Weapon_Attack_Multiple) {
        static_cast<AIBand&>(*this) = {setting.Weapon_InRangeVarX_Min, setting.Weapon_InRangeVarX_Max};
    } else if (details) {
        static_cast<AIBand&>(*this) = {details->RangeX_Min, details->RangeX_Max};
    } else {
        Log::Error("No Attack Detail will use");
    }
    // Mirrored only if a band was set just above. Otherwise the bounds left from before would be
    // flipped for no reason. A reach of 1 to 2 becomes -2 to -1 on the target's left.
    if (bOnLeftOfTarget && (mAttackType == AttackType::Weapon_Attack_Multiple || details))
        static_cast<AIBand&>(*this) = {-fRangeX_Max, -fRangeX_Min};

    nCurrentDirOfTarget = GetDirXOfTarget();
    nChangeXCountDown = kSideSwitchesPerVisit;
    if (const Ref<EnemyNavMeshAgent> agent = NavMeshAgent())
        agent->CalculatePath(GetDestinationOfNavmeshFromTarget(fRangeX_Min, fRangeX_Max), true, true, true);
}

void AI_MoveToAttackRange::OnUpdate() {
    // std::exchange returns the old value and stores true in one step, so later updates find the
    // flag set and do not force the path again.
    if (!std::exchange(updateStart, true) && NavMeshAgent()) NavMeshAgent()->ForceCalculateNext();
    if (!Target()) return LoseTarget();
    if (bAttacking || !m_TransformOfTarget || !m_MyTransfrom) return;

    // A target that keeps crossing over would have it turn for ever; it follows only a few times.
    const int direction = GetDirXOfTarget();
    // When the target crosses over, the band flips with it: -2 to -1 becomes 1 to 2. After five
    // switches the enemy keeps heading for the side it chose last.
    if (direction != nCurrentDirOfTarget && nChangeXCountDown > 0) {
        static_cast<AIBand&>(*this) = {-fRangeX_Max, -fRangeX_Min};
        bOnLeftOfTarget = !bOnLeftOfTarget;
        nCurrentDirOfTarget = direction;
        --nChangeXCountDown;
    }

    if (NavMesh_NavMeshAgentMove(fRangeX_Min, fRangeX_Max, &EnemyAIState::DoInputToMoveInRange, true, false)) return;

    EnemyEnitity& enemy = *Enemy();
    // The countdown was spent when the enemy set out. If it is above zero now, it has been set
    // again on the way, and the enemy has to wait its turn anew.
    if (enemy.Countdown_AttackTime > 0) return ChangeState<AI_MoveToRange>();
    // Goes ahead of the pit test, since that test is about the ground in front of the enemy. It
    // fits the draw, which gives a climbing enemy the quick attack.
    if (enemy.Climb.IsClimbing) return ChangeState<AI_DoAttack_QuickCombo>();
    if (!IsSafeToAttack()) return ChangeState<AI_MoveToRange>();
    StartChosenAttack();
}

bool AI_MoveToAttackRange::IsSafeToAttack() {
    // The direction goes in as the facing and is read back afterwards. If CheckForPitMovement has
    // set it to zero, the way ahead is barred by a pit; any other value lets the attack go on.
    int vertical = 0;
    int horizontal = Enemy()->Facing.FacingSign();
    CheckForPitMovement(vertical, horizontal);
    if (horizontal != 0) return true;
    const Ref<CombatEntity> target = Target();
    // At a pit the enemy still strikes if the target is within 3 in x and is not falling in
    // already.
    return target && !target->Fsm->IsCurrentState<PlayerFallIntoPit>() &&
           std::abs(target->Position().x - Enemy()->Position().x) <= kReachOverPit;
}

void AI_MoveToAttackRange::StartChosenAttack() {
    // An attack begun here starts in reach, so the chase is switched off: the quick combo strikes
    // on entry and a running attack keeps a straight line.
    Enemy()->bDoingChasingAttack = false;
    switch (mAttackType) {
        case AttackType::Quick: return ChangeState<AI_DoAttack_QuickCombo>();
        case AttackType::Heavy: return ChangeState<AI_DoAttack_Heavy>();
        case AttackType::ForwardHeavy: return ChangeState<AI_DoAttack_ForwardHeavy>();
        case AttackType::Special: return ChangeState<AI_DoAttack_Special>();
        case AttackType::JumpQuick: return ChangeState<AI_DoAttack_JumpQuick>();
        case AttackType::JumpHeavy: return ChangeState<AI_DoAttack_JumpHeavy>();
        case AttackType::RunAttack_Quick: return ChangeState<AI_DoAttack_Running_Quick>();
        case AttackType::RunAttack_Heavy: return ChangeState<AI_DoAttack_Running_Heavy>();
        case AttackType::RunAttack_Special: return ChangeState<AI_DoAttack_Running_Special>();
        case AttackType::ForwardSpecial: return ChangeState<AI_DoAttack_ForwardSpecial>();
        case AttackType::Weapon_Attack_Multiple: return PerformWeaponAttack();
        default: Log::Error("Cannot do attack for this: {}", EnumName(mAttackType));
    }
}

// Decides between three weapon attacks by distance first and holding time second, so a target that
// is very near gets the quick swing even when the weapon is due to be thrown. Each branch sets its
// details before changing state.
void AI_MoveToAttackRange::PerformWeaponAttack() {
    EnemyEnitity& enemy = *Enemy();
    const AISetting& setting = *enemy._AISetting;
    const Ref<CombatEntity> target = Target();
    const auto use = [&](AttackType kind) { enemy.AI_SetAttackDetailToUse(lstAttackDetails[ToIndex(kind)]); };
    if (target && std::abs(target->Position().x - enemy.Position().x) < setting.Weapon_TooClose_UseQuick) {
        use(AttackType::Quick);
        return ChangeState<AI_DoAttack_QuickCombo>();
    }
    if (enemy.TimeSinceLastPickup >= setting.Weapon_HowLongToHoldOnBeforeThrowing) {
        use(AttackType::Heavy);
        return ChangeState<AI_DoAttack_Heavy>();
    }
    // The running state casts the details to RunAttackDetails on entry, so these have to be the
    // ones for a run.
    use(AttackType::RunAttack_Quick);
    ChangeState<AI_DoAttack_Running_Quick>();
}

// Striking where it stands

void AI_DoAttack_QuickCombo::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    // A copy is kept because Chase clears it at the first strike, while the enemy's own flag stays
    // as it was.
    bDoingChasingAttack = enemy.bDoingChasingAttack;
    if (!bDoingChasingAttack) return DoAttack();
    const AISetting::AttackDetails* details = enemy.AI_GetAttackDetailToUse();
    fRangeToDoChasingAttackX = details ? details->RangeX_Max : 0;
}

void AI_DoAttack_QuickCombo::DoAttack() {
    // The hit mark is cleared before the press, so the combo can go on only if this new swing
    // lands and not because an earlier one did.
    Enemy()->HasHitTarget = false;
    EnemyInput()->DoInput(Button::Quick, 0);
    nFrameSinceLastAttack = 0;
}

void AI_DoAttack_QuickCombo::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    if (bDoingChasingAttack) {
        const Ref<CombatEntity> target = Target();
        if (!target) return LoseTarget();
        return Chase(target);
    }

    ++nFrameSinceLastAttack;
    // The combo goes on for as long as its swings land.
    if (enemy.AnimBreakoutEnabled && enemy.HasHitTarget) DoAttack();
    if (nFrameSinceLastAttack <= kFramesBeforeComboEnds) return;
    // A climbing body is let through without waiting for its animation to finish.
    if (!enemy.IsAnimFinished() && !enemy.Fsm->IsCurrentState<EnemyClimb>()) return;
    // Lets the enemy go on with a plan of its own. When it does, the role must not be read, as
    // that would replace the plan's state.
    if (enemy.ResumesOwnPlanAfterCombo()) return;
    ReadRoleAgain();
}

// Steers towards where the target is heading and strikes once that point is within reach in x.
// Depth is corrected only from 0.2 upwards, which keeps the enemy from twitching up and down: with
// dx 2 and dz 0.1 it moves straight to the right.
void AI_DoAttack_QuickCombo::Chase(Ref<CombatEntity> target) {
    const Vec3 own = Enemy()->Position();
    const Vec3 ahead = CombatEnitityMainManager::PredictPosition(target, kChaseLeadX, kChaseLeadZ);
    const float dx = ahead.x - own.x;
    const float dz = ahead.z - own.z;
    if (std::abs(dx) < fRangeToDoChasingAttackX) {
        DoAttack();
        // From the next update on, the state runs as an ordinary combo.
        bDoingChasingAttack = false;
        return;
    }
    EnemyInput()->Move(SignOf(dx), std::abs(dz) >= kDepthToChase ? SignOf(dz) : 0);
}

void AI_DoAttack_ForwardHeavy::OnUpdate() {
    const Ref<EnemyEnitity> enemy = Enemy();
    // The enemy's own plan is asked for first, since the shared update below could already give
    // the finished attack's successor.
    if (!IsClimbing() && enemy->IsAnimFinished() && enemy->ResumesOwnPlanAfterForwardHeavy()) return;
    AI_DoAttack_Press::OnUpdate();
}

// Jumping attacks, stepped with physics

void AI_DoAttack_JumpBase::OnEnter() {
    EnemyAIState::OnEnter();
    DoBeginningAction();
}

void AI_DoAttack_JumpBase::DoBeginningAction() {
    const Ref<CombatEntity> target = Target();
    // Fixed at the start, so the jump does not bend if the target passes underneath. Without a
    // target, or at the same x, it goes left.
    mDirectionToJumpTo = target && Enemy()->Position().x < target->Position().x ? 1 : -1;
    mFrame = 0;
    bAlreadyAttack = false;
}

void AI_DoAttack_JumpBase::OnFixedUpdate() {
    DoEachFrame();
}

void AI_DoAttack_JumpBase::DoEachFrame() {
    const Ref<CombatEntity> target = Target();
    if (!target) return LoseTarget();
    if (IsClimbing()) ReadRoleAgain();

    EnemyEnitity& enemy = *Enemy();
    TVX::EnemyInput& pad = *EnemyInput();
    // Steps 0 to 10 are the take-off: step 0 leaves the stick alone, step 1 begins to push and
    // step 2 jumps. The floor is not looked at until the twelfth step, or the enemy would count as
    // landed before it had risen.
    if (mFrame < kJumpRiseSteps) {
        if (mFrame > 0) pad.Move(mDirectionToJumpTo, 0);
        if (mFrame == kJumpTakeOffStep) {
            // The impulse must be chosen before the jump is pressed.
            enemy.SetJumpImpulse(EnemyEnitity::enum_JumpImpulse::Attack);
            pad.Jump_Max();
        }
        ++mFrame;
        return;
    }
    // Landing ends the attack whether or not a strike was made.
    if (enemy.IsGrounded) return StopAction();
    pad.Move(mDirectionToJumpTo, 0);
    // Asked again in each step until it reports a strike, which limits a jump to one press.
    if (!bAlreadyAttack) bAlreadyAttack = StrikeInTheAir(*target);
}

void AI_DoAttack_JumpBase::StopAction() {
    EnemyInput()->Move(0, 0);
    ReadRoleAgain();
}

bool AI_DoAttack_JumpQuick::StrikeInTheAir(const CombatEntity& target) {
    // Distance is measured in x alone; depth and height play no part.
    if (std::abs(target.Position().x - Enemy()->Position().x) > kJumpQuickReachX) return false;
    EnemyInput()->DoInput(Button::Quick, 0);
    return true;
}

bool AI_DoAttack_JumpHeavy::StrikeInTheAir(const CombatEntity& /*target*/) {
    // Holds back while the enemy still rises at 1 or faster. At 0.9 it strikes, shortly before the
    // top, and on the way down as well.
    if (Enemy()->EntityPhysics.Velocity.y >= kJumpHeavyStrikeVelocityY) return false;
    EnemyInput()->DoInput(Button::Heavy, 0);
    return true;
}

// Running attacks

void AI_DoAttack_Running_Base::OnEnter() {
    EnemyAIState::OnEnter();
    EnemyEnitity& enemy = *Enemy();
    bAttacking = false;
    // Gives null if the enemy has no details or has details of another kind. The first update then
    // logs it and stops the run.
    mRunAttackDetails = dynamic_cast<const AISetting::RunAttackDetails*>(enemy.AI_GetAttackDetailToUse());
    const Ref<CombatEntity> target = Target();
    m_DirectionToRun = target && target->Position().x < enemy.Position().x ? -1 : 1;
    EnemyInput()->Move(m_DirectionToRun, 0);
    // Run is held down, not tapped, so StopRunning has to let go of it.
    EnemyInput()->ToggleInput(Button::Run, true);
    fRunTimeBeforeAttacking = kRunTime;
    mbLastPostionSet = false;
}

void AI_DoAttack_Running_Base::OnUpdate() {
    EnemyEnitity& enemy = *Enemy();
    const Ref<CombatEntity> target = Target();
    if (!target) return LoseTarget();
    if (IsClimbing()) return ReadRoleAgain();
    if (!mRunAttackDetails) {
        Log::Error("{}: a running attack needs run-attack details", enemy.Name());
        return StopRunning();
    }
    if (bAttacking) {
        // The role is read only after the strike's animation is over; until then there is no
        // steering.
        if (enemy.IsAnimFinished()) ReadRoleAgain();
        return;
    }

    const Vec3 own = enemy.Position();
    const Vec3 ahead = CombatEnitityMainManager::PredictPosition(
        target, mRunAttackDetails->RangeWhenToAttack_ChasingPredictAhead, kChaseLeadZ);
    const float dz = ahead.z - own.z;
    // Only a chasing enemy follows the target in depth. Any other keeps its lane, so the target
    // can step aside.
    const int depth = std::abs(dz) >= kDepthToChase && enemy.bDoingChasingAttack ? SignOf(dz) : 0;
    EnemyInput()->Move(m_DirectionToRun, depth);
    fRunTimeBeforeAttacking -= Time::DeltaTime();

    // Tested before the reach, so a blocked way or five seconds of running ends the attack even
    // with the target near.
    if (IsWayAheadBlocked() || fRunTimeBeforeAttacking <= 0) return StopRunning();
    const float dx = ahead.x - own.x;
    // Reach is tested before the overshoot. With a reach of 1 and running right, a target at -0.5
    // is still struck, while one at -1.5 has been passed and ends the run.
    if (std::abs(dx) <= mRunAttackDetails->RangeWhenToAttack) return DoAttack();
    // It has run past where the target is heading.
    if (SignOf(dx) != m_DirectionToRun) StopRunning();
}

// Two tests over the next unit of the way: the edge of the walkable area, and scenery that a line
// half a unit above the ground meets. The second finds obstacles the navigation data does not
// mark.
bool AI_DoAttack_Running_Base::IsWayAheadBlocked() const {
    const Vec3 own = Enemy()->Position();
    const Vec3 ahead(static_cast<float>(m_DirectionToRun) * kRunLookAhead, 0, 0);
    const auto edge = Navigation::Raycast(own, own + ahead);
    // Edges that do not stand across the run are passed over, so the enemy can run along one.
    if (edge && StandsAcross(edge->normal.x)) return true;
    const Vec3 chest = own + Vec3(0, kRunWallTestHeight, 0);
    return Physics::Linecast(chest, chest + ahead, kSceneryLayer, Triggers::Ignore).has_value();
}

void AI_DoAttack_Running_Base::StopRunning() {
    EnemyInput()->Move(0, 0);
    // Stick and button are released before the role is read, so the next state does not start with
    // the run still held.
    EnemyInput()->ToggleInput(Button::Run, false);
    ReadRoleAgain();
}

void AI_DoAttack_Running_Base::OnExit() {
    EnemyInput()->Move(0, 0);
    Enemy()->SetAIChangeState(true);
}

void AI_DoAttack_Running_Quick::DoAttack() {
    // The base's part comes first and the press after it. The heavy and special versions keep the
    // same order and differ in the button.
    AI_DoAttack_Running_Base::DoAttack();
    EnemyInput()->DoInput(Button::Quick, 0);
}

void AI_DoAttack_Running_Heavy::DoAttack() {
    AI_DoAttack_Running_Base::DoAttack();
    EnemyInput()->DoInput(Button::Heavy, 0);
}

void AI_DoAttack_Running_Special::DoAttack() {
    AI_DoAttack_Running_Base::DoAttack();
    EnemyInput()->DoInput(Button::Special, 0);
}

} // namespace TVX

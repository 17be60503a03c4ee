/*
 * Runs a boss fight from one physics step that works in a fixed order: rock carrying, then a
 * pending phase change, then the special timer and the start of a special. Specials are asked for
 * through attempt flags and run under operating flags, while bEnableAIChangeState is held false to
 * keep the ordinary brain out. The slam starts a routine that rains small rocks, waits for them to
 * vanish and then drops big ones, and EndRockCycle closes that cycle. The inhale pulls players
 * step by step until End_BigBreath hands the brain back. A crossed health threshold stops the
 * rain, clears the rocks and raises m_bPhaseChange.
 */
#include "game/bosses/durgan/DurganEntity.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/bosses/durgan/DurganDebrisController.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/bosses/durgan/DurganRock.h"
#include "game/bosses/durgan/DurganRockObjects.h"
#include "game/bosses/durgan/DurganStates.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerCombatStates.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/camera/CameraVFXController.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/world/InteractableEntityCollider.h"

namespace TVX {
namespace {

constexpr int kCarryPriority = 9999;
constexpr int kPhaseChangePriority = 9999;
constexpr int kSpecialPriority = 99999;
constexpr int kWaitForRocksPriority = 100;
constexpr int kTauntPriority = 888;
constexpr int kPickupPriority = 999;
constexpr float kShakeSeconds = 0.15f;
/// Closer than this to his target, he keeps fighting instead of taunting.
constexpr Vec2 kTauntTooClose{4, 2.5f};
/// Who counts as near for his close-range moves.
constexpr Vec3 kNearOtherTeam{4.5f, 2, 1};
/// The pull lets go of a player this close, so that nobody is dragged through him.
constexpr float kPullDeadZoneX = 1;
// Depth has a tighter limit than x, so a player level with him in x is still drawn onto his line
// until a quarter unit remains.
constexpr float kPullDeadZoneZ = 0.25f;
// Seconds between the end of the inhale and _UseAntiAir coming back on; Start_BigBreath switches
// it off.
constexpr float kRestartAntiAirDelay = 3;
constexpr float kLieTimeAtDeath = 60;
/// Within this of a grab spot, in x and in z, he stands on it.
constexpr float kOnGrabSpot = 0.5f;
// Matched as a prefix in ValidateHit, so an object whose name carries a suffix after this still
// counts.
constexpr std::string_view kSmallRockVolume = "Durgan_SmallRock_BigBreath";

bool IsBigRock(const Ref<IAttacking>& attacker) {
    return attacker.As<DurganStage_BigRockObject>() != nullptr;
}

} // namespace

REGISTER_TYPE(DurganEntity, BossBaseEntity);

// HowManyAttackBeforeTauntCount is registered beside its reset value, so the number of attacks
// before the first taunt can be set apart from the number before later ones.
void DurganEntity::Describe(Type<DurganEntity>& type) {
    type.Field("m_DebrisController", &DurganEntity::m_DebrisController)
        .Field("AnimatorControllerPhase2", &DurganEntity::AnimatorControllerPhase2)
        .Field("m_ProjectileController", &DurganEntity::m_ProjectileController)
        .Field("m_AutoAttackHitbox", &DurganEntity::m_AutoAttackHitbox)
        .Field("m_CameraVFXController", &DurganEntity::m_CameraVFXController)
        .Field("_DoorToEnableAfterDefeat", &DurganEntity::_DoorToEnableAfterDefeat)
        .Field("sfx_vo_BigbreathLoop", &DurganEntity::sfx_vo_BigbreathLoop)
        .Field("HowManyAttackBeforeTaunt", &DurganEntity::HowManyAttackBeforeTaunt)
        .Field("HowManyAttackBeforeTauntCount", &DurganEntity::HowManyAttackBeforeTauntCount)
        .Field("_SmallRock_CreateTotalFrames", &DurganEntity::_SmallRock_CreateTotalFrames)
        .Field("_SmallRock_AmountPerFrame", &DurganEntity::_SmallRock_AmountPerFrame)
        .Field("_SuperJumpToRock_HowFarJumpMin_X", &DurganEntity::_SuperJumpToRock_HowFarJumpMin_X)
        .Field("_SuperJumpToRock_HowFarJumpMin_Z", &DurganEntity::_SuperJumpToRock_HowFarJumpMin_Z)
        .Field("_SuperJumpToRock_DurationToRock", &DurganEntity::_SuperJumpToRock_DurationToRock)
        .Field("_SuperJumpToRock_MaxY", &DurganEntity::_SuperJumpToRock_MaxY)
        .Field("_SuperJumpToRock_CurveY", &DurganEntity::_SuperJumpToRock_CurveY)
        .Field("m_Durgan_SpecialAttackTimer", &DurganEntity::m_Durgan_SpecialAttackTimer)
        .Field("mTransform_Camera", &DurganEntity::mTransform_Camera)
        .Field("fCameraDistanceMinY", &DurganEntity::fCameraDistanceMinY)
        .Field("fCameraDistanceMaxY", &DurganEntity::fCameraDistanceMaxY)
        .Field("fCameraDistanceMinMaxX", &DurganEntity::fCameraDistanceMinMaxX)
        .Field("fBigBreathTime", &DurganEntity::fBigBreathTime)
        .Field("fBigbreathInhaleSpeed", &DurganEntity::fBigbreathInhaleSpeed)
        .Field("fBigbreathInhaleSpeed_Acceleration", &DurganEntity::fBigbreathInhaleSpeed_Acceleration)
        .Field("_soundSuperJump", &DurganEntity::_soundSuperJump)
        .Field("_soundOtherJump_Elbow", &DurganEntity::_soundOtherJump_Elbow)
        .Method("SetAttempt_BigBreath", &DurganEntity::SetAttempt_BigBreath)
        .Method("SetAttempt_Worldbreaker", &DurganEntity::SetAttempt_Worldbreaker)
        .Method("TurnOffWorldBreaker_Operating", &DurganEntity::TurnOffWorldBreaker_Operating)
        .Method("SetCounterAttackForWalkingTowardsRock", &DurganEntity::SetCounterAttackForWalkingTowardsRock)
        .Method("_Animation_WorldBreakerSlamGround", &DurganEntity::_Animation_WorldBreakerSlamGround)
        .Method("_Animation_FireGroundProjectile", &DurganEntity::_Animation_FireGroundProjectile)
        .Method("_ANIMATION_DoCameraShake", &DurganEntity::_ANIMATION_DoCameraShake)
        .Method("_ANIMATION_playJumpAudio", &DurganEntity::_ANIMATION_playJumpAudio);
}

// Life

void DurganEntity::Check() {
    BossBaseEntity::Check();
    static constexpr std::array<std::string_view, 13> kClips{"DurganWorldBreaker_Charging",
                                                             "DurganWorldBreaker_Charging2",
                                                             "DurganBigBreathStart",
                                                             "DurganBigBreathLoop",
                                                             "DurganBigBreathEnd",
                                                             "DurganTauntAfterAttack",
                                                             "DurganPhaseChange",
                                                             "DurganPhaseChange_Loop",
                                                             "DurganPhaseChange_End",
                                                             "DurganRockPickup",
                                                             "DurganRockIdle",
                                                             "DurganRockThrow",
                                                             "DurganSuperJumpToRock"};
    static constexpr std::array<std::string_view, 4> kCarryClips{
        "DurganHeavyObjectPickup", "DurganHeavyObjectCarryIdle", "DurganHeavyObjectCarryWalk",
        "DurganHeavyObjectThrow"};
    // Both charging clips are named together with the slam method, because that method starts the
    // rain and with it the big rocks.
    CheckClips(kClips, "DurganWorldBreaker_Charging", "_Animation_WorldBreakerSlamGround");
    CheckClips(kCarryClips, "DurganWorldBreaker_Charging2", "_Animation_WorldBreakerSlamGround");
    const Node& source = GetObject().Source();
    // A third threshold would be a phase with no rule of its own, in which no big rock drops.
    if (m_PercentageOfHealth.size() != 2) source.Fail("the foreman has exactly two health thresholds");
    // Inactive children are searched too, so a reach that starts switched off passes.
    if (!GetComponentInChildren<InteractableEntityCollider>(Inactive::Include))
        source.Fail("the foreman needs a reach to lift rocks with");
    if (!PickupAttach) source.Fail("the foreman needs a point to carry rocks at");
}

void DurganEntity::Start() {
    BossBaseEntity::Start();
    // The countdown starts full, so the timer cannot ask for a special before one whole interval
    // has run.
    m_Durgan_SpecialAttackTimer_Counter = m_Durgan_SpecialAttackTimer;
    // SetAttackToIgnore and ChangePhaseBaseOnHealthPhase write only to element 0 and do nothing on
    // an empty list, so one entry has to exist for the phase rules to work.
    if (mAllAttackToIgnore.empty()) mAllAttackToIgnore.push_back(AttackType::Special);
    // A camera set in the data wins over the one found here. If neither exists the field stays
    // null, DurganInCamera answers false and the special timer stands still.
    if (!mTransform_Camera) {
        if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance())
            mTransform_Camera = &camera->GetCameraTransform(false);
    }
}

void DurganEntity::FixedUpdate() {
    BossBaseEntity::FixedUpdate();
    // The base step still runs at zero stamina, but none of the boss's own steps do.
    if (Stamina() <= 0) return;
    // Nothing more happens until someone is back.
    if (AllPlayerDead()) {
        TauntOverFallenPlayers();
        return;
    }
    // Comes before the early returns below, so the ignored attack type stays right while he
    // carries a rock or changes phase.
    SetAttackToIgnore();
    if (StepRockCarrying()) return;
    if (StepPhaseChange()) return;
    // The timer runs before the start, so a request raised in this step can be taken up in the
    // same step.
    StepSpecialTimer();
    StepSpecialStart();
}

// Brings brain and body back in line with the rocks. First the brain: hands full outside the two
// rock states, or an idle brain with a rock to fetch, sends it to AI_Durgan_GoToRock. Then the
// body: hands full in a state that has nothing to do with carrying puts it back into
// EnemyPickupObject. True means a correction was made and the rest of the step is skipped.
bool DurganEntity::StepRockCarrying() {
    const bool cycleState =
        AI_IsCurrentState<AI_Durgan_GoToRock>() || AI_IsCurrentState<AI_Durgan_HoldingRockReadyToThrow>();
    const bool idleBrain = AI_IsCurrentState<AI_Idle>() || AI_IsCurrentState<AI_MoveToRange>() ||
                           AI_IsCurrentState<AI_MoveToRange_OtherSide>();
    if ((IsCarryingPickupObject() && !cycleState) ||
        (idleBrain && m_DebrisController && m_DebrisController->GetClosestLocation(Position()))) {
        bEnableAIChangeState = false;
        ForceGoToRock(-1);
        return true;
    }
    if (!IsCarryingPickupObject()) return false;
    // EnemyGetHit is in the list so that a blow taken with a rock in hand plays out instead of
    // being cut short by the pickup state.
    const bool carrying = Fsm->IsCurrentState<Durgan_PickupRock>() || Fsm->IsCurrentState<Durgan_RockIdle>() ||
                          Fsm->IsCurrentState<Durgan_RockThrow>() || Fsm->IsCurrentState<EnemyPickupObject>() ||
                          Fsm->IsCurrentState<EnemyObjectCarryWalk>() || Fsm->IsCurrentState<EnemyObjectCarryIdle>() ||
                          Fsm->IsCurrentState<EnemyObjectThrow>() || Fsm->IsCurrentState<EnemyGetHit>();
    // Brain and body agree, so the later steps may run even though he holds something.
    if (carrying) return false;
    ChangeState<EnemyPickupObject>(kCarryPriority);
    bEnableAIChangeState = false;
    ForceGoToRock(kCarryPriority);
    return true;
}

// Starts the phase change show once his body is free. HealthBelowChange only raises the flag, so
// the move under way is not cut off from here.
bool DurganEntity::StepPhaseChange() {
    if (!m_bPhaseChange) return false;
    // Cleared on each step while the change is pending, so a special asked for in the old phase
    // cannot start after it. For the same reason a request made for the new phase lasts only once
    // m_bPhaseChange is false.
    bWorldBreaker_Attempt = false;
    bBigBreath_Attempt = false;
    // Returning false lets the special steps run on, but StepSpecialStart needs the same idle or
    // walking body, so no special gets in ahead of the show.
    if (!IsIdleOrWalking()) return false;
    bEnableAIChangeState = false;
    mCannotGetHit = true;
    AI_ChangeState_NonStandard<AI_Idle>(-1);
    ChangeState<Durgan_PhaseChange>(kPhaseChangePriority);
    return true;
}

// Counts down only while the slam is unlocked, no special is operating and he is within the
// camera's range. Leaving that range pauses the countdown and does not reset it: with 4 of 10
// seconds left, it goes on from 4 when he returns.
void DurganEntity::StepSpecialTimer() {
    if (!bWorldBreaker_UpdateChecking || bWorldBreaker_Operating || bBigBreath_Operating || !DurganInCamera()) return;
    m_Durgan_SpecialAttackTimer_Counter -= Time::FixedDeltaTime();
    if (m_Durgan_SpecialAttackTimer_Counter > 0) return;
    m_Durgan_SpecialAttackTimer_Counter = m_Durgan_SpecialAttackTimer;
    // A draw happens only once the inhale is unlocked; before that, and on a draw other than 1,
    // the slam is chosen.
    if (bBigBreath_UpdateChecking && Random.Range(0, 2) == 1) {
        bBigBreath_Attempt = true;
    } else {
        bWorldBreaker_Attempt = true;
    }
}

// A request that arrives while he is busy stays raised, because the flags are read only after this
// check has passed.
void DurganEntity::StepSpecialStart() {
    if (bWorldBreaker_Operating || bBigBreath_Operating || !IsIdleOrWalking() ||
        Fsm->IsCurrentState<Durgan_PhaseChange>())
        return;
    // Reading a flag also lowers it, so one request starts one special. With both raised, the
    // inhale goes first and the slam's flag stays up until he is free again.
    if (std::exchange(bBigBreath_Attempt, false)) return Start_BigBreath();
    if (std::exchange(bWorldBreaker_Attempt, false)) Start_WorldBreaker();
}

bool DurganEntity::InTaunt() const {
    return Fsm->IsCurrentState<Durgan_TauntAfterAttack>();
}

// At zero stamina the brain is left alone, so callers need no check of their own.
void DurganEntity::ForceGoToRock(int priority) {
    if (Stamina() > 0) AI_ChangeState_NonStandard<AI_Durgan_GoToRock>(priority);
}

// Combat

bool DurganEntity::CanGetHit() {
    // The next state is tested as well, so the way into the show is covered along with the show
    // itself.
    if (m_bPhaseChange || Fsm->IsCurrentOrNextState<Durgan_PhaseChange>()) return false;
    return BossBaseEntity::CanGetHit();
}

bool DurganEntity::ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) {
    // The inhale's rain is aimed at the players; it never hurts him.
    if (attackCollider.GetObject().Name().starts_with(kSmallRockVolume)) return false;
    return BossBaseEntity::ValidateHit(attackCollider, defenseCollider, attacker);
}

// He can grab only in the loop part of the inhale, and not while he already holds someone or is
// held himself.
bool DurganEntity::CanGrab() {
    return Fsm->IsCurrentState<Durgan_BigBreathLoop>() && !Puppet.IsMaster && !Puppet.IsSlave;
}

// Refuses a victim that is missing, lying, already in a hold or not a player, and refuses when he
// is in a hold himself.
bool DurganEntity::AttemptGrab(Ref<CombatEntity> victim) {
    if (!victim || victim->IsLying || victim->Puppet.InPuppet() || Puppet.InPuppet() || !victim.As<Player>())
        return false;
    // Turns the two to face each other. With the victim at x 3 and him at x 5, he gets sign -1 and
    // the victim 1. An equal x counts as the victim being on the right.
    const bool playerOnLeft = victim->Position().x < Position().x;
    Facing.SetFacingFromSign(playerOnLeft ? -1 : 1);
    victim->Facing.SetFacingFromSign(playerOnLeft ? 1 : -1);
    SuccessfulGrab(*victim);
    return true;
}

void DurganEntity::SuccessfulGrab(CombatEntity& victim) {
    BossBaseEntity::SuccessfulGrab(victim);
    // CoWaitForThrowThenEndBreath waits on this state, so the inhale does not end while he still
    // holds the victim.
    ChangeState<EnemyMasterIdle>(-1);
}

// Tests only the nearest entity outside his own team, against a box and not a radius. Offsets of
// 4, 1 and 0.5 count as near, while exactly 4.5 in x does not. Without a registry or an entity the
// answer is no.
bool DurganEntity::IsNearOtherTeam() {
    if (!CheckForNearbyOtherTeams) return false;
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    // Without a team component he counts as an enemy, so that his own side is still left out of
    // the search.
    const TeamType own = Team ? Team->TeamType : TeamType::Enemy;
    const Ref<CombatEntity> nearest =
        registry ? registry->GetCombatEnitityByClosest_Excluding(Position(), false, own) : nullptr;
    if (!nearest) return false;
    const Vec3 d = glm::abs(nearest->Position() - Position());
    return d.x < kNearOtherTeam.x && d.y < kNearOtherTeam.y && d.z < kNearOtherTeam.z;
}

bool DurganEntity::CanWalk() const {
    return !IsCarryingPickupObject() && BossBaseEntity::CanWalk();
}

bool DurganEntity::DoChasingAttack() {
    return !bWorldBreaker_Operating && !bBigBreath_Operating && BossBaseEntity::DoChasingAttack();
}

void DurganEntity::AttackFinish() {
    Log::Info("AttackFinish!!!!!!!!!!!!");
    // During the rock cycle an attack leads straight back to the rocks and does not count towards
    // the taunt.
    if (bWorldBreaker_Operating) return ForceGoToRock(-1);
    // With a count of 4, the first three attacks leave 3, 2 and 1 and stop here; the fourth leaves
    // 0 and goes on.
    if (--HowManyAttackBeforeTauntCount > 0) return;
    if (const Ref<CombatEntity> target = GetTarget()) {
        const Vec3 d = glm::abs(target->Position() - Position());
        // The count is not reset here, so it stays at or below zero and the next attack tests the
        // distance again. The taunt is put off until an attack ends with the target far enough
        // away. The y of the limit is compared with depth.
        if (d.x <= kTauntTooClose.x && d.z <= kTauntTooClose.y) return;
    }
    HowManyAttackBeforeTauntCount = HowManyAttackBeforeTaunt;
    StartRoutine(CoTauntWhenFree());
}

// Waits for an idle or walking body, so the taunt does not cut into a move that is still playing.
Routine DurganEntity::CoTauntWhenFree() {
    while (!IsIdleOrWalking()) co_await NextFrame();
    ChangeState<Durgan_TauntAfterAttack>(kTauntPriority);
}

bool DurganEntity::AIGoToRockAgainAfterAttack() {
    // A free brain needs no sending back; false leaves the caller to go on as usual.
    if (GetEnableAIChangeState()) return false;
    ForceGoToRock(-1);
    return true;
}

bool DurganEntity::CanBeKnockedDown() const {
    return m_bPhaseChange || InTaunt();
}

void DurganEntity::ReactGetHit() {
    ReelFromBlow();
}

void DurganEntity::ReactKnockdown() {
    // Only his own big rock, thrown back at him, floors him outside his shows.
    const SharedDamageInfo& taken = VictimReaction.GetAttackDamageInfo();
    const bool byBigRock = taken && IsBigRock(taken->Attacker);
    // The flag is true for an ordinary blow outside the shows. It is false for a big rock, and for
    // a blow during a phase change or his taunt.
    FallUnlessStaggered<EnemyKnockdown>({5, 0}, !CanBeKnockedDown() && !byBigRock);
}

void DurganEntity::ReactBlownback() {
    FallUnlessStaggered<EnemyBlownback>(VictimReaction.PushImpulse());
}

void DurganEntity::DeathEvent(const SharedDamageInfo& info) {
    // Set before the base call, so that the base's death handling finds the long time in place.
    _LieDownTime = kLieTimeAtDeath;
    BossBaseEntity::DeathEvent(info);
    // The rain has to stop before the rocks are cleared, or its routine could go on to drop big
    // rocks after his death.
    _CoSmallRockFollowByBigRock.Stop();
    _CoSmallRockFollowByBigRock = {};
    if (m_DebrisController) m_DebrisController->Enable_FallSmallDebris(false, false);
    DestroyAllRocks();
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        // A player slot can be empty. Rocks are forced out of the players' hands before the loop
        // below switches the rock objects off.
        for (const Ref<Player>& player : players->Players()) {
            if (!player) continue;
            if (const auto rock = player->PickupObject().As<DurganStage_BigRockObject>()) rock->ForceDrop();
        }
    }
    for (const Ref<DurganStage_BigRockObject>& rock : Scenes::FindAll<DurganStage_BigRockObject>())
        rock->GetObject().SetActive(false);
    LockPlayers(true);
}

void DurganEntity::PlayDefeatedState() {
    BossBaseEntity::PlayDefeatedState();
    ChangeState<Boss_DefeatStart>(-1);
}

// Phases

void DurganEntity::HealthBelowChange() {
    BossBaseEntity::HealthBelowChange();
    // From here CanGetHit refuses blows, and StepPhaseChange starts the show when his body is
    // free.
    m_bPhaseChange = true;
    // The old phase's slam drops nothing more: its rocks would keep the new phase's special waiting.
    _CoSmallRockFollowByBigRock.Stop();
    _CoSmallRockFollowByBigRock = {};
    DestroyAllRocks();
    // Stays set through the whole show, until AttemptSpecialAttackAfterPhaseChange clears it.
    mCannotGetHit = true;
}

// Health phases count from zero, so 1 is the second phase and 2 the third, as the log lines show.
void DurganEntity::ChangePhaseBaseOnHealthPhase() {
    Log::Info("ChangePhaseBaseOnHealthPhase phase number = {0}", m_HealthPhase);
    if (m_HealthPhase == 2) {
        Log::Info("ChangeToPhase3");
        _UseAntiAir = true;
        // Holds only until SetAttackToIgnore next runs, which picks the value again from the phase
        // and the projectiles.
        if (!mAllAttackToIgnore.empty()) mAllAttackToIgnore[0] = AttackType::None;
    } else if (m_HealthPhase == 1) {
        Log::Info("ChangeToPhase2");
        _UseAntiAir = true;
    }
}

// Unlocks the new phase's special and asks for it at once, so its first use does not wait for the
// timer. The third phase adds the inhale to the slam, whose own unlock flag stays up from the
// second.
void DurganEntity::AttemptSpecialAttackAfterPhaseChange() {
    mCannotGetHit = false;
    if (m_HealthPhase == 1) {
        bWorldBreaker_Attempt = true;
        bWorldBreaker_UpdateChecking = true;
    } else {
        bBigBreath_Attempt = true;
        bBigBreath_UpdateChecking = true;
    }
}

// Up to health phase 1 he ignores special attacks at all times; in phase 2 only while one of his
// projectiles is active, and otherwise nothing.
void DurganEntity::SetAttackToIgnore() {
    if (mAllAttackToIgnore.empty()) return;
    AttackType& ignored = mAllAttackToIgnore[0];
    if (m_HealthPhase <= 1) {
        ignored = AttackType::Special;
    } else if (m_HealthPhase == 2) {
        ignored = ProjectileOnScreen() ? AttackType::Special : AttackType::None;
    } else {
        ignored = AttackType::None;
    }
}

// A bullet counts as long as its object is active; where it is relative to the camera is not
// tested.
bool DurganEntity::ProjectileOnScreen() const {
    return std::ranges::any_of(m_ProjectileController, [](const Ref<DurganProjectileController>& spawner) {
        const Ref<SceneObject> bullet = spawner ? spawner->MyCreatedBullet() : nullptr;
        return bullet && bullet->ActiveInHierarchy();
    });
}

// Compares his depth with the camera's height, and the limits themselves count as inside. With the
// default distances and a camera at x 10 and y 2, he must stand between 4.5 and 15.5 in x and
// between -1 and 6 in z.
bool DurganEntity::DurganInCamera() const {
    if (!mTransform_Camera) return false;
    const Vec3 camera = mTransform_Camera->Position();
    const Vec3 own = Position();
    return std::abs(camera.x - own.x) <= fCameraDistanceMinMaxX && own.z >= camera.y + fCameraDistanceMinY &&
           own.z <= camera.y + fCameraDistanceMaxY;
}

// The ground slam and the rock cycle

void DurganEntity::Start_WorldBreaker() {
    // A second start during the cycle is ignored. The flag stays up past the slam itself, through
    // the lifting and throwing, until EndRockCycle or another method here lowers it.
    if (bWorldBreaker_Operating) return;
    bWorldBreaker_Operating = true;
    bEnableAIChangeState = false;
    ChangeState<Durgan_WorldBreaker>(kSpecialPriority);
}

void DurganEntity::_Animation_WorldBreakerSlamGround() {
    ShakeCamera();
    if (m_CameraVFXController) m_CameraVFXController->PlayVFX_TopOfScreen(0, 0, true);
    // A rain still running is stopped first, because two of these routines would fill and clear
    // the same lstSmallRock.
    _CoSmallRockFollowByBigRock.Stop();
    _CoSmallRockFollowByBigRock = StartRoutine(CoSmallRockFollowByBigRock());
    Log::Info("_Animation_WorldBreakerSlamGround() end");
}

// Spreads the small rocks over several frames; the defaults of 6 frames and 5 per frame give at
// most 30. Big rocks drop only when no small one is active any more, and from this same routine,
// so IsRainRunning stays true until they have been asked for.
Routine DurganEntity::CoSmallRockFollowByBigRock() {
    lstSmallRock.clear();
    for (int frame = 0; frame < _SmallRock_CreateTotalFrames; ++frame) {
        for (int i = 0; i < _SmallRock_AmountPerFrame && m_DebrisController; ++i) {
            // A missing rock is left out, so a frame may add fewer than its share.
            if (const Ref<DurganStage_SmallRockObject> rock = m_DebrisController->RandomSmallRock())
                lstSmallRock.push_back(rock);
        }
        co_await NextFrame();
    }
    co_await NextFrame();
    const auto anyLeft = [this] {
        return std::ranges::any_of(lstSmallRock, [](const Ref<DurganStage_SmallRockObject>& rock) {
            return rock && rock->GetObject().ActiveInHierarchy();
        });
    };
    while (anyLeft()) co_await NextFrame();
    if (!m_DebrisController) co_return;
    // Phases 0 and 1 share one drop pattern and phase 2 has another. A higher phase would drop
    // nothing, which is why Check insists on exactly two thresholds.
    if (m_HealthPhase <= 1) {
        m_DebrisController->Durgan_DropRocks_Version1();
    } else if (m_HealthPhase == 2) {
        m_DebrisController->Durgan_DropRocks_Version3();
    } else {
        Log::Error("_Animation_WorldBreakerSlamGround. invalide health Phase: {0}", m_HealthPhase);
    }
}

void DurganEntity::End_WorldBreaker() {
    if (!bWorldBreaker_Operating) return;
    bEnableAIChangeState = false;
    // The interval starts over here, but the countdown stays paused while the operating flag is
    // up, so the time spent on the rocks does not use it up.
    m_Durgan_SpecialAttackTimer_Counter = m_Durgan_SpecialAttackTimer;
    if (Stamina() <= 0) return;
    // A slam broken off before it struck rains nothing and drops nothing: there is nothing to wait for.
    const bool rocksToCome = IsRainRunning() || (m_DebrisController && m_DebrisController->AnyRockInUse());
    if (!rocksToCome) return EndRockCycle();
    // The operating flag is left up while he waits, which keeps both specials and the super jump
    // from starting.
    AI_ChangeState_NonStandard<AI_Durgan_WaitUntilRocks>(kWaitForRocksPriority);
}

void DurganEntity::EndRockCycle() {
    bWorldBreaker_Operating = false;
    // The brain is released before the change to AI_Idle, which here goes through the plain
    // AI_ChangeState and not the NonStandard call used while the brain is held.
    bEnableAIChangeState = true;
    AI_ChangeState<AI_Idle>(-1);
}

void DurganEntity::PickupRock(Ref<DurganRock> rock) {
    ChangeState<Durgan_PickupRock>(kPickupPriority);
    // Hides the rock on the ground, since he is now lifting one. The pickup state is entered even
    // when no rock is given.
    if (rock && rock->mySceneObject) rock->mySceneObject->SetActive(false);
}

void DurganEntity::TurnOnPickupAlert() {
    if (const auto rock = PickupObject().As<DurganStage_BigRockObject>()) rock->TurnOnAlert();
}

void DurganEntity::SetFacingBaseOnRockThrowTarget() {
    // Without a target he keeps the way he faces. A target at exactly his own x makes him face
    // right.
    if (!m_transform_TargetToThrowRockAt) return;
    Facing.SetFacingFromSign(m_transform_TargetToThrowRockAt->Position().x < Position().x ? -1 : 1);
}

void DurganEntity::SetCounterAttackForWalkingTowardsRock(bool enable) {
    if (m_AutoAttackHitbox) m_AutoAttackHitbox->SetActive(enable);
}

void DurganEntity::DestroyAllRocks() {
    if (m_DebrisController) m_DebrisController->RemoveAllRocksOnGround();
    const Ref<BigRockWatcher> watcher = BigRockWatcher::FindInstance();
    if (!watcher) return;
    // Works on a copy, so the loop holds even if ForceDrop changes the watcher's list.
    const std::vector<Ref<SceneObject>> rocks = watcher->GetList();
    for (const Ref<SceneObject>& object : rocks) {
        if (const Ref<DurganStage_BigRockObject> rock =
                object ? object->GetComponent<DurganStage_BigRockObject>() : nullptr)
            rock->ForceDrop();
    }
}

// Refuses the jump while the brain is busy with rocks or already jumping, and while the body is
// busy, a phase change is pending or the slam's cycle is on. A refused jump is not remembered.
void DurganEntity::Attempt_SuperJump(int direction) {
    if (AI_IsCurrentState<AI_Durgan_GoToRock>() || AI_IsCurrentState<AI_Durgan_HoldingRockReadyToThrow>() ||
        AI_IsCurrentState<AI_Durgan_WaitUntilRocks>() || AI_IsCurrentState<AI_SuperJump>())
        return;
    if (!IsIdleOrWalking() || m_bPhaseChange || bWorldBreaker_Operating) return;
    PerformSuperJump(direction);
}

bool DurganEntity::ResumesOwnPlanAfterForwardHeavy() {
    // Looks only for a rock to fetch and not at whether the brain is held, so it also works in the
    // ordinary fight.
    if (!m_DebrisController || !m_DebrisController->GetClosestLocation(Position())) return false;
    AI_ChangeState_NonStandard<AI_Durgan_GoToRock>(-1);
    return true;
}

// Each axis is tested by itself: 0.4 away in x and 0.5 in z is on the spot, while 0.4 and 0.6 is
// not.
bool DurganEntity::StandsOnGrabSpot() const {
    const Ref<SceneObject> spot = m_DebrisController ? m_DebrisController->GetClosestLocation(Position()) : nullptr;
    if (!spot) return false;
    const Vec3 d = glm::abs(spot->Position() - Position());
    return d.x <= kOnGrabSpot && d.z <= kOnGrabSpot;
}

// The inhale

void DurganEntity::Start_BigBreath() {
    if (bBigBreath_Operating) return;
    // Pull speeds left from an earlier inhale are wiped, so the drag builds up from nothing each
    // time.
    fBigbreathInhaleSpeed_BothPlayers.fill(0);
    _UseAntiAir = false;
    bBigBreath_Operating = true;
    bEnableAIChangeState = false;
    ChangeState<Durgan_BigBreathStart>(kSpecialPriority);
}

void DurganEntity::State_BigBreath_OnStart() {
    fBigbreathInhaleSpeed_BothPlayers.fill(0);
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) m_CombatEntityTargets = players->Players();
}

// Pulls each player towards him along the ground. Speed is kept per slot, so a player who was
// knocked down builds up again while the other keeps full pull.
void DurganEntity::State_BigBreath_FixedUpdate() {
    // The slots are read afresh each step, so that a player who joins is pulled and one who quits is let go.
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) m_CombatEntityTargets = players->Players();
    const float step = Time::FixedDeltaTime();
    for (size_t slot = 0; slot < m_CombatEntityTargets.size(); ++slot) {
        const Ref<Player> player = m_CombatEntityTargets[slot];
        float& speed = fBigbreathInhaleSpeed_BothPlayers[slot];
        if (!player) continue;
        const TVX::Fsm& body = *player->Fsm;
        // A player who is down, reeling or getting up gets no pull and loses the speed built up so
        // far.
        if (player->IsLying || body.IsCurrentState<PlayerGetHit>() || body.IsCurrentState<PlayerKnockdown>() ||
            body.IsCurrentState<PlayerKnockdownBounce>() || body.IsCurrentState<PlayerBlownback>() ||
            body.IsCurrentState<PlayerGetup>()) {
            speed = 0;
            continue;
        }
        // With the defaults, a gain of 5 per second up to a limit of 5, full pull is reached after
        // one second.
        speed = std::min(speed + fBigbreathInhaleSpeed_Acceleration * step, fBigbreathInhaleSpeed);
        float dx = Position().x - player->Position().x;
        float dz = Position().z - player->Position().z;
        // Each axis is dropped by itself: a player 0.8 away in x and 2 in z is still pulled, but
        // only in depth.
        if (std::abs(dx) <= kPullDeadZoneX) dx = 0;
        if (std::abs(dz) <= kPullDeadZoneZ) dz = 0;
        const Vec3 towards{dx, 0, dz};
        const float length = glm::length(towards);
        // Dividing by the length keeps the pull equally strong in all directions: offsets of 3 and
        // 4 at speed 5 give a velocity of 3 and 4. With both axes dropped the length is zero, and
        // the test avoids dividing by it.
        player->AddAdditionalVelocity(length <= 1e-5f ? Vec3() : towards / length * speed);
    }
}

// Runs in two passes when a player was grabbed. The first, with true, leaves the operating flag up
// and waits for the throw; the routine then calls again with false, which does the actual ending.
// Because the flag is still up, the second call passes the check at the top.
void DurganEntity::End_BigBreath(bool bThrowPlayer) {
    if (!bBigBreath_Operating) return;
    m_Durgan_SpecialAttackTimer_Counter = m_Durgan_SpecialAttackTimer;
    if (bThrowPlayer) {
        StartRoutine(CoWaitForThrowThenEndBreath());
        return;
    }
    bBigBreath_Operating = false;
    // At zero stamina the inhale ends, but the brain is not released for another round.
    if (Stamina() <= 0) return;
    bEnableAIChangeState = false;
    StartRoutine(CoRestartAfterBreath());
}

Routine DurganEntity::CoWaitForThrowThenEndBreath() {
    // Lets a frame pass first, so that a hold or throw state just asked for can take effect before
    // the loop tests for it.
    co_await NextFrame();
    while (Fsm->IsCurrentState<EnemyMasterThrow>() || Fsm->IsCurrentState<EnemyMasterIdle>()) co_await NextFrame();
    End_BigBreath(false);
}

// Hands the brain back at once and sends him to a target, but brings anti-air back only after the
// delay, which gives the players a short time without it.
Routine DurganEntity::CoRestartAfterBreath() {
    bWorldBreaker_Operating = false;
    bBigBreath_Operating = false;
    bEnableAIChangeState = true;
    ChangeState_GoToTargetBaseOnIndexOfAttackBy(false);
    co_await Seconds(kRestartAntiAirDelay);
    _UseAntiAir = true;
    co_await NextFrame();
}

// Animation events

void DurganEntity::ShakeCamera() const {
    if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) camera->Shake(kShakeSeconds);
}

void DurganEntity::_Animation_FireGroundProjectile() {
    for (const Ref<DurganProjectileController>& spawner : m_ProjectileController) {
        // Each spawner fires the way he faces; the camera shakes once however many there are.
        if (spawner) spawner->FireProjectile(Facing.FacingSign(), TeamType::Enemy);
    }
    ShakeCamera();
}

void DurganEntity::_ANIMATION_DoCameraShake() {
    Log::Info("<color=#ff0000ff>Durgan</color>: groundshake");
    ShakeCamera();
}

void DurganEntity::_ANIMATION_playJumpAudio() {
    // The brain's state decides, not the clip: one jump event serves several moves, and only a
    // jump begun by AI_SuperJump gets the super jump sound.
    const EventPath& sound = AI_IsCurrentState<AI_SuperJump>() ? _soundSuperJump : _soundOtherJump_Elbow;
    TVXAudio::PlayOneShot(sound, Position());
}

} // namespace TVX

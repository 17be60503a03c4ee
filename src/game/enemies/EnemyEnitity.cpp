#include "game/enemies/EnemyEnitity.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/DifficultySettings.h"
#include "game/combat/projectiles/CollisionResponse.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/ai/AISetting.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/ai/Fsm_AIBrain.h"
#include "game/enemies/spawning/EnemyDataActStats.h"
#include "game/enemies/spawning/EnemyDataRoomSpawns_Manager.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"
#include "game/enemies/spawning/EnemySpawnController.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr float kToughMultiplier = 1.5f;
constexpr float kNightmareMultiplier = 2;
constexpr float kSmallestCoin = EnemyEnitity::kCoinValues.front();

/// Down to a whole number of the smallest coin.
float RoundDownToCoins(float amount) {
    return amount - std::fmod(amount, kSmallestCoin);
}

} // namespace

REGISTER_TYPE(EnemyEnitity, CombatEntity);

void EnemyEnitity::Describe(Type<EnemyEnitity>& type) {
    type.Field("_StartAsPassiveIdle", &EnemyEnitity::_StartAsPassiveIdle)
        .Field("_FreezeAnIdleAnimation", &EnemyEnitity::_FreezeAnIdleAnimation)
        .Field("_StartFrameTime", &EnemyEnitity::_StartFrameTime)
        .Field("_PassiveAnimationIndex", &EnemyEnitity::_PassiveAnimationIndex)
        .Field("SetToActiveOnStart", &EnemyEnitity::SetToActiveOnStart)
        .Field("_Passive_FailSafeOn", &EnemyEnitity::_Passive_FailSafeOn)
        .Field("_UseAntiAir", &EnemyEnitity::_UseAntiAir)
        .Field("_AlwaysFaceTarget", &EnemyEnitity::_AlwaysFaceTarget)
        .Field("_AlwaysEngageTargetDirectly", &EnemyEnitity::_AlwaysEngageTargetDirectly)
        .Field("_DoNotApplyDragWhenAddingVelocityPerFrame", &EnemyEnitity::_DoNotApplyDragWhenAddingVelocityPerFrame)
        .Field("_WillNotBeg", &EnemyEnitity::_WillNotBeg)
        .Field("_DifficultyType", &EnemyEnitity::_DifficultyType)
        .Field("ClassType", &EnemyEnitity::ClassType)
        .Field("WalkSpeed", &EnemyEnitity::WalkSpeed)
        .Field("RunSpeed", &EnemyEnitity::RunSpeed)
        .Field("SuperJumpSpeed", &EnemyEnitity::SuperJumpSpeed)
        .Field("SpeedZPercent", &EnemyEnitity::SpeedZPercent)
        .Field("JumpImpulseValues", &EnemyEnitity::JumpImpulseValues)
        .Field("AnimationCurveJumpToTheSideY", &EnemyEnitity::AnimationCurveJumpToTheSideY)
        .Field("_ForceFacingOnIdle", &EnemyEnitity::_ForceFacingOnIdle)
        .Field("_AISetting", &EnemyEnitity::_AISetting)
        .Field("mAllAttackToIgnore", &EnemyEnitity::mAllAttackToIgnore)
        .Field("mNavMeshAgent", &EnemyEnitity::mNavMeshAgent)
        .Field("_LieDownTime", &EnemyEnitity::_LieDownTime)
        .Field("WaitBeforeMovingStart", &EnemyEnitity::WaitBeforeMovingStart)
        .Field("_HowToMoveAtSpawn", &EnemyEnitity::_HowToMoveAtSpawn)
        .Field("bDummy_AlwaysJumping", &EnemyEnitity::bDummy_AlwaysJumping)
        .Field("_DelayMax", &EnemyEnitity::_DelayMax)
        .Field("_LastActCompleted", &EnemyEnitity::_LastActCompleted)
        .Field("_DisableActStat_Stamina", &EnemyEnitity::_DisableActStat_Stamina)
        .Field("_Debug_DoNotGetUp", &EnemyEnitity::_Debug_DoNotGetUp)
        .Method("TransitionToActiveIdle", &EnemyEnitity::TransitionToActiveIdle);
    DescribeDefence(type);
    DescribeDefeat(type);
}

void EnemyEnitity::Awake() {
    m_CoBlockWaitRelease.Stop();
    ForceAwake();
    if (bDummy_AlwaysJumping) AI_ChangeState_NonStandard<AI_DebugDummy>();
}

void EnemyEnitity::ForceAwake() {
    if (std::exchange(bAwakeSetup, true)) return;
    CallAwake();
    mTeam = GetComponent<TVX::Team>();

    FsmAIBrain = Fsm_AIBrain::Init_AIBrain(*this);
    mAction_IsLyingChange.Add(this, &EnemyEnitity::IsLyingChange_callback);
    AI_ChangeState<AI_Idle>();

    mInput = GetComponent<EnemyInput>();
    CombatInput = mInput;
    mSprites = GetComponentsInChildren<SpriteComponent>(Inactive::Include);
    if (mNavMeshAgent) mNavMeshAgent->InitFromEnemyEntity(*this);

    mAllCollisionResponse = GetComponentsInChildren<CollisionResponse>(Inactive::Include);
    for (const Ref<CollisionResponse>& relay : mAllCollisionResponse) {
        if (!relay->GetObject().Name().starts_with("AttackCollider")) continue;
        relay->m_Action_Collision.Clear();
        relay->m_Action_Collision.Add(this, &EnemyEnitity::AttackColliderOnCollision_Callback);
    }
}

void EnemyEnitity::Start() {
    if (!IsBoss() && Variations.GetVariationSelected() == CharacterVariationTypes::None &&
        !Variations.IsRandomStandardVariation()) {
        Variations.SetToFirstValidVariation();
    }
    CombatEntity::Start();
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (registry && registry->RoomSpawner()) {
        onBeggingOrDeath.Add(registry->RoomSpawner().Get(), &EnemySpawnController::RestartSpawnCounter);
    }
    StartInFirstState();
    SetActStat();
    DelayAnimationStart();
}

void EnemyEnitity::StartInFirstState() {
    if (!_StartAsPassiveIdle) return void(ChangeState<EnemyIdle>());
    std::string anim = ClassName + (SetToActiveOnStart ? "PassiveIdle_Transition" : "PassiveIdle_Loop");
    if (_PassiveAnimationIndex > 0) anim += std::to_string(_PassiveAnimationIndex);
    if (SetToActiveOnStart) {
        ChangeState<EnemyPassiveIdle_Transition>();
    } else {
        ChangeState<EnemyPassiveIdle_Loop>();
    }
    PlayAnimation(anim, 0);
    RefreshAnimator();
}

void EnemyEnitity::SetActStat() {
    if (IsTownsfolk()) return;
    // The data tables live in a service of their own; a scene without it keeps the authored stats.
    const Ref<EnemyDataRoomSpawns_Manager> tables = EnemyDataRoomSpawns_Manager::Instance();
    if (!tables) return ApplyRewardRules();
    const Ref<EnemyData_RoomSpawns> rooms = tables->GetMainEnemyDataRoomSpawn();
    if (!rooms) return Log::Error("Cannot find currRoomSpawn");
    const Ref<EnemyDataActStats> stats = rooms->GetSingleEnemyDataByName(ClassName);
    if (!stats) return Log::Error("cannot find currActStats");
    const Ref<ActTracker> acts = ActTracker::FindInstance();
    const int act = _LastActCompleted >= 0 ? _LastActCompleted : (acts ? acts->LastActCompleted() : -1);
    const EnemyDataActStats::ActStat* row = stats->GetActStat(act + 1);
    if (!row) return Log::Error("cannot find TheRealActStat");

    if (!_DisableActStat_Stamina) {
        float stamina = static_cast<float>(row->Stamina);
        if (GlobalSettings::instance()->GameDifficulty() == GameDifficulties::Hard) {
            stamina *= DifficultySettings::EnemyStaminaBoostPct;
        }
        StartingStamina = static_cast<int>(std::ceil(stamina));
        SetStamina(StartingStamina);
    }
    EXPToGive = row->XP;
    _AttackDamageOverride = {row->Attack1Damage, row->Attack2Damage, row->Attack3Damage,
                             row->Attack4Damage, row->Attack5Damage, row->Attack6Damage};
    ApplyTier();
    ApplyRewardRules();
}

void EnemyEnitity::ApplyTier() {
    if (_DifficultyType == enumDifficultyType::Normal) return;
    const bool tough = _DifficultyType == enumDifficultyType::Tough;
    const float m = tough ? kToughMultiplier : kNightmareMultiplier;
    StartingStamina = static_cast<int>(static_cast<float>(StartingStamina) * m);
    SetStamina(static_cast<int>(static_cast<float>(Stamina()) * m));
    EXPToGive = static_cast<int>(static_cast<float>(EXPToGive) * m);
    _ValueOfCoinsDropped = RoundDownToCoins(_ValueOfCoinsDropped * m);
    Variations.SetVariation(tough ? CharacterVariationTypes::Tough : CharacterVariationTypes::Nightmare);
}

void EnemyEnitity::ApplyRewardRules() {
    if (_NoExpLowCash) {
        EXPToGive = 0;
        _ValueOfCoinsDropped = kSmallestCoin;
    }
    if (IsRecruitAssistEntity()) _ValueOfCoinsDropped = 0;
    if (ClassName.find("ZombieSchoolBoy") != std::string::npos) {
        EXPToGive = 0;
        _ValueOfCoinsDropped = 0;
    }
}

void EnemyEnitity::DelayAnimationStart() {
    if (_DelayMax < 0) return;
    StartRoutine(WaitThenStartAnimation(Random.Range(0.0f, _DelayMax)));
}

Routine EnemyEnitity::WaitThenStartAnimation(float seconds) {
    const Ref<Animator> animator = GetAnimator();
    if (!animator) co_return;
    animator->SetSpeed(0);
    co_await Seconds(seconds);
    animator->SetSpeed(1);
}

void EnemyEnitity::TransitionToActiveIdle() {
    if (_StartAsPassiveIdle) ChangeState<EnemyPassiveIdle_Transition>();
}

void EnemyEnitity::Update() {
    CombatEntity::Update();
    if (IsTownsfolk()) return;
    const float deltaTime = Time::DeltaTime();
    if (IsCarryingPickupObject()) TimeSinceLastPickup += deltaTime;
    m_Blocking_LastHitCountdown -= deltaTime;
    UpdateAnimationParameters();
    antiInfinite.Update();
    UpdateFailSafes(deltaTime);
}

void EnemyEnitity::UpdateAnimationParameters() const {
    const Vec3 velocity = EntityPhysics.Velocity;
    UpdateAnimationParameter("VelocityX", std::abs(velocity.x), m_StateAnimParameter_VelocityX);
    UpdateAnimationParameter("VelocityY", std::abs(velocity.y), m_StateAnimParameter_VelocityY);
}

void EnemyEnitity::UpdateAnimationParameter(std::string_view name, float value, int& known) const {
    const Ref<Animator> animator = GetAnimator();
    if (!animator) return;
    if (known == 0) known = animator->HasParameter(name) ? 1 : -1;
    if (known > 0) animator->SetFloat(name, value);
}

void EnemyEnitity::UpdateFailSafes(float deltaTime) {
    if (!Fsm->IsCurrentState<EnemyKnockdownBounce>()) {
        bFailSafe_bounce = false;
    } else if (!std::exchange(bFailSafe_bounce, true)) {
        fBounceCount = 0;
    } else if ((fBounceCount += deltaTime) >= fBounceTime) {
        ChangeToLieState();
    }

    if (!Fsm->IsCurrentState<EnemyGroundhit>()) {
        bFailSafe_GroundHit = false;
    } else if (!std::exchange(bFailSafe_GroundHit, true)) {
        fGroundHitCount = 0;
    } else if ((fGroundHitCount += deltaTime) >= fGroundHitTime) {
        if (!GroundReactionTracker.IsReadyToGetup() || CanDie()) {
            ChangeToLieState();
        } else if (!_Debug_DoNotGetUp) {
            ChangeState<EnemyGetup>();
        }
    }
}

void EnemyEnitity::FixedUpdate() {
    CombatEntity::FixedUpdate();
    // Townsfolk who only stand are frozen in place once they have landed; walkers must go on stepping.
    if (IsTownsfolk() && IsGrounded && static_cast<const NPCEntity*>(this)->StandsStill()) return;
    _groundControl.Update();
    _airControl.Update();
    Move();
}

void EnemyEnitity::OnDisable() {
    _leftOnEnemyTeam = Team && Team->TeamType == TeamType::Enemy;
    CombatEntity::OnDisable();
}

void EnemyEnitity::OnDestroy() {
    CombatEntity::OnDestroy();
    const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
    if (!registry || !registry->RoomSpawner()) return;
    if (_leftOnEnemyTeam) onBeggingOrDeath.Invoke();
    onBeggingOrDeath.Remove(registry->RoomSpawner().Get(), &EnemySpawnController::RestartSpawnCounter);
}

} // namespace TVX

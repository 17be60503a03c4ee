#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/scene/Layer.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/SpawningSetup.h"
#include "game/combat/fighter/AntiInfinite.h"
#include "game/enemies/ai/AISetting.h"
#include "game/persistence/save/SavedRecords.h"
#include "game/space/entity/AirControl.h"
#include "game/space/entity/GroundControl.h"

namespace TVX {

class AISetting;
class CollisionResponse;
class DropTable;
class DurganProjectileController;
class EnemyInput;
class EnemyNavMeshAgent;
class EnemySpawnController;
class Player;
class PlayerRecruit;
class TVX_Event;

/// The kinds of attack that a brain chooses between, and that forced attacks name.
enum class EnemyAttackType {
    Quick,
    Heavy,
    ForwardHeavy,
    Special,
    JumpQuick,
    JumpHeavy,
    RunAttack_Quick,
    RunAttack_Heavy,
    RunAttack_Special,
    None,
    ForwardSpecial,
    Weapon_Attack_Multiple,
    Size,
};

/// The fighter of every enemy, townsperson and boss. Its brain acts only through its virtual pad, and its body states
/// read that pad as a player's states read theirs. Each section below is defined in the `EnemyEnitity` source of its
/// topic (life in the plain one, debug texts with the presentation, the brain's side in ai/).
class EnemyEnitity : public CombatEntity {
public:
    using enumDifficultyType = TVX::enumDifficultyType;
    using AttackType = EnemyAttackType;
    enum class enum_JumpImpulse { Navigation, Attack, SuperJump, JumpImpulse_MaxValue };

    static constexpr std::array<float, 5> kCoinValues{0.25f, 0.5f, 1, 3, 5};

    static void Describe(Type<EnemyEnitity>& type);

    // Life

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The work of creation, which runs once however often it is called.
    void ForceAwake();
    /// Applies the act's stats and the tier.
    void SetActStat();
    void DelayAnimationStart();
    /// Wakes an enemy that started in a passive pose.
    void TransitionToActiveIdle();
    bool GetStartAsPassiveIdleAnimation() const { return _FreezeAnIdleAnimation; }
    Vec2 GetStartFrameTime() const { return _StartFrameTime; }
    int GetPassiveAnimationIndex() const { return _PassiveAnimationIndex; }
    /// A boss, or one of the twins' bodies.
    virtual bool IsBoss() const { return false; }
    /// A townsperson, an NPCEntity.
    virtual bool IsTownsfolk() const { return false; }

    // What a boss does its own way; an ordinary enemy does none of it.

    /// The clips of its idle and walk, which a boss of several forms takes from the form it is in.
    virtual std::string GetIdleName() const { return ClassName + "Idle"; }
    virtual std::string GetWalkName() const { return ClassName + "Walk"; }
    /// Just before its brain draws an attack, a boss may change mAllAttackToIgnore.
    virtual void BeforeAttackDraw() {}
    /// A forced attack would break off something of its own, and so does not happen.
    virtual bool RefusesForcedAttack() const { return false; }
    /// When its combo or its forward heavy has ended, its brain may go back to a plan of its own; true when it did.
    virtual bool ResumesOwnPlanAfterCombo() { return false; }
    virtual bool ResumesOwnPlanAfterForwardHeavy() { return false; }

    // The brain's switches. An ordinary change obeys both permissions; a non-standard one ignores them.

    template <class T>
    void AI_ChangeState(int priority = TVX::Fsm::kOrdinaryPriority) {
        if (GetEnableAIChangeState()) AI_ChangeState_NonStandard<T>(priority);
    }
    template <class T>
    void AI_ChangeState_NonStandard(int priority = TVX::Fsm::kOrdinaryPriority) {
        if (FsmAIBrain) FsmAIBrain->ChangeState<T>(priority);
    }
    template <class T>
    bool AI_IsCurrentState() const {
        return FsmAIBrain && FsmAIBrain->IsCurrentState<T>();
    }
    bool GetEnableAIChangeState() const { return bEnableAIChangeState && bEnableAIChangeState_CombatEntityMainManager; }

    Ref<CombatEntity> GetTarget() const { return mTarget ? mTarget : mTargetNext; }
    Ref<EnemyInput> Input() const { return mInput; }

    // Motion

    float WalkRunSpeed() const;
    virtual bool CanWalk() const;
    /// Standing or walking, free for whatever it decides next.
    bool IsIdleOrWalking() const;
    bool CanRun() const;
    void Jump();
    void SetJumpImpulse(enum_JumpImpulse kind) { JumpImpulse = JumpImpulseValues.at(static_cast<size_t>(kind)); }
    bool IsSuperJump() const;
    void PerformSuperJump(int nDirection);
    void EnableGroundControl() { _groundControl.Enabled = true; }
    void DisableGroundControl() { _groundControl.Enabled = false; }
    void EnableAirControl(bool lockedVelocity, bool force);
    void DisableAirControl() { _airControl.Enabled = false; }
    void AirAttack();
    void AirControlDisallowFacing() { _airControl.AllowFacingControl = false; }
    void ResetAirControlLockedVelocity() { _airControl.SetLockedVelocity({}, true); }
    AirControl& GetAirControl() { return _airControl; }
    void SetFacingFromInput();
    void SetFacingFromTarget();
    void CheckFall();
    void CustomFixedMove() override;
    void OnCollisionEnter(const Contact& contact) override;

    // Combat

    void ChangeToAttackState() override;
    virtual void ChangeToLieState();
    virtual bool IsCurrentlyLieState() const;
    virtual void AttackFinish() {}
    virtual void FinishGetup() {}
    virtual bool ChangeStateAfterLanded() { return false; }
    void ReactGetHit() override;
    void ReactKnockdown() override;
    void ReactBlownback() override;
    void ReactGroundhit() override;
    void ReactHeldhit() override;
    bool AttemptGrab(Ref<CombatEntity> /*victim*/) override { return false; }
    void SuccessfulGrab(CombatEntity& victim) override;
    void Grabbed() override;
    void Thrown() override;
    void DamageEvent(const SharedDamageInfo& info) override;
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) override;
    bool CanWallBounce() override;
    void ChangeStateForWallbounce() override;
    void _ANIMATION_ResetHitThisMove();
    /// One of its attack colliders has touched something.
    void AttackColliderOnCollision_Callback(Ref<CollisionResponse> relay, Ref<Collider> other);
    /// Stands an enemy up, or lays it down for good, if it is still lying or bouncing 2.5 s from now.
    void GetUpIfLieDown(bool bBounce);

    // Defence, forced attacks and mercy

    bool CanGetHit() override;
    bool ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) override {
        return CombatEntity::ValidateHit(attackCollider, defenseCollider, attacker);
    }
    /// May decide to block or dodge the hit being validated.
    void ValidateHit_CheckForBlockAndDodge(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker);
    void BlockEvent(const SharedDamageInfo& info) override;
    void BlockingRetaliateCheck();
    virtual void BlockingRetaliate() {}
    void CheckAntiInfinite(const DamageInfo& info);
    void RetaliateAfterHit();
    bool CanRetaliate();
    void RetaliateDone();
    /// The move that answers a player who repeats one attack, or none.
    Ref<MoveDescription> RetaliationMove() const;
    /// Which of its tuning's retaliation moves that is.
    virtual int RetaliationIndex() const { return 0; }
    virtual int GetRetaliate_Difference(int currentDamage);
    virtual void SetRetaliate_StaminaAtIdle(int stamina) { _StaminaAtIdle = stamina; }
    void SetRetaliate_StaminaAtIdle() { SetRetaliate_StaminaAtIdle(Stamina()); }
    virtual int GetRetaliate_StaminaAtIdle() { return _StaminaAtIdle; }
    virtual int GetRetaliate_CurrentStamina() { return Stamina(); }
    void OnAntiAir_Collision(Ref<CollisionResponse> relay, Ref<Collider> other);
    void ForceAttack(AttackType kind);
    void ForceAttackOnIdle(AttackType kind) { _forceAttackOnIdle = kind; }
    bool IsForceAttackOnIdle() const { return _forceAttackOnIdle != AttackType::None; }
    void DoForceAttackOnIdle();
    virtual bool DoChasingAttack();
    bool CanBeBeggingAt15PercentBelowHealth();
    void EnterGroggy();
    void EnterBegging();
    void ShowBeggingIcon();
    void DestroyBeggingIcon();
    void ShowCanRecruitIcon();
    void DestroyCanRecruitIcon();
    void ShowRecruitTutorial();
    bool IsRecruitAssistEntity() const { return mPlayerRecruit != nullptr; }
    /// A player's summoned assist, known by its summoner's slot.
    bool IsRecruitAssist() const { return _recruit_PlayerID >= 0; }
    virtual void SetAsRecruitAssistAttack(Ref<PlayerRecruit> recruit);
    void CheckAndSetForDeadRecruit();
    void PlaySFXOnRecruit() const;

    // Defeat and rewards

    void DeathEvent(const SharedDamageInfo& info) override;
    void FallIntoPit(float fDelayBeforeRespawning, int nDamage) override;
    void SpawnItems();
    void SpawnCoin();
    void RunDropTable();
    /// The largest coin that fits the amount, scanning from the largest; -1 for none.
    static int MaxIndexOfCoinType(std::span<const float> allValues, float fCoinsToDrop);
    void ShowExpEarn();
    void DeleteThisPlayer(bool bDropCoins);
    void Fire_onBeggingOrDeath() { onBeggingOrDeath.Invoke(); }
    /// Whether its death has already been counted: it is dead from the killing hit on, however long it blinks.
    bool HasDeathRun() const { return IsDead; }

    // Presentation and colliders

    void BlackToGrayScaleToColor();
    void SetColor(Color colour) const;
    void SetColliders(bool enable);
    void SetColliderToTrigger(bool enable);
    void SetColliderByTag(bool bEnable);
    void SetCollider_Defense(bool bEnable) const;
    /// What walls, floors and ledges are made of.
    static LayerMask SceneryLayers();
    /// Moves the body there outright, as the states that place it directly do.
    void PlaceBody(Vec3 position);
    bool IsNothingInTheWayToTarget() const;
    void _ANIMATION_FireProjectile();
    void _ANIMATION_FireProjectile_0();
    void _ANIMATION_FireProjectile_ALL();
    static void FireSpecialGrenade(Ref<SceneObject> fired, int nBounce);

    // Debug texts

    void SetDebugText(std::string_view /*text*/) override {}
    void ResetDebugText() { bDebugText.fill(false); }
    void SetDebugText(int /*index*/, bool /*bSet*/) {}
    /// The marks as "True" or "False" one after another; empty while none is set.
    std::string getDebugTextString() const;
    /// That, and the clips that each animation layer plays.
    std::string GetString_OnGetHit() const;

    // Carrying

    void OnPickupObject(TVX::PickupObject& object) override;
    void SceneTransitionPickup(TVX::PickupObject& object) override;
    void ThrowPickup() { ThrowPickup(false); }
    void ThrowPickup(bool fromBlockPushedByPlayer) override;
    bool CanSwingPickup() override;
    bool QuickHeavySpecialPerformThrow() override;

    // Tuning

    bool _StartAsPassiveIdle = false;
    bool _FreezeAnIdleAnimation = false;
    Vec2 _StartFrameTime;
    int _PassiveAnimationIndex = 0;
    bool SetToActiveOnStart = false;
    bool _Passive_FailSafeOn = true;
    bool _UseAntiAir = false;
    bool _AlwaysFaceTarget = true;
    bool _AlwaysEngageTargetDirectly = false;
    bool _DoNotApplyDragWhenAddingVelocityPerFrame = false;
    bool _WillNotBeg = false;
    EnemyClassType ClassType = EnemyClassType::Nothing;
    float WalkSpeed = 3;
    float RunSpeed = 4;
    float SuperJumpSpeed = 7;
    /// Depth speed as a share of the speed along x.
    float SpeedZPercent = 0.5f;
    float JumpImpulse = 18;
    std::array<float, 3> JumpImpulseValues{18, 14, 25};
    Curve AnimationCurveJumpToTheSideY;
    int _ForceFacingOnIdle = 0;
    Ref<AISetting> _AISetting;
    std::vector<AttackType> mAllAttackToIgnore;
    Ref<EnemyNavMeshAgent> mNavMeshAgent;
    bool _PlayBlinkingDefeat = true;
    float _DefeatedBlinkRate = 0.5f;
    int _DeafeatedBlinkCount = 10;
    float _ValueOfCoinsDropped = 3.75f;
    Ref<TVX::DropTable> _DeathDropTable;
    Ref<Collider> _Collider_Defense;
    /// Seconds that a boss lies before it gets up; ordinary enemies always lie 1.25 s.
    float _LieDownTime = 1;
    float WaitBeforeMovingStart = 1;
    HowToEnter _HowToMoveAtSpawn = HowToEnter::MoveDown;
    /// The tint that the fade after a door spawn reaches. Transparent black unless authored.
    Color mColorAfterDoorSpawn{0, 0, 0, 0};
    float mFadeSpeedDoorSpawn = 1;
    Ref<TVX_Event> _recruitBeggingTutorialEvent;
    Ref<Template> _recruitBeggingTutorial;
    Ref<TVX_Event> _recruitGrabTutorialEvent;
    Ref<Template> _recruitGrabTutorial;
    Ref<TVX_Event> _recruitGroggyTutorialEvent;
    Ref<Template> _recruitGroggyTutorial;
    bool bDummy_AlwaysJumping = false;
    /// The longest random wait before the animation starts; none when negative.
    float _DelayMax = -1;
    std::vector<Ref<DurganProjectileController>> _ProjectileControllerArray;
    /// The act whose stats it takes; -1 for the one after the last completed.
    int _LastActCompleted = -1;
    bool _DisableActStat_Stamina = false;
    bool _Debug_DoNotGetUp = false;

    // Situation

    Ref<TVX::Team> mTeam;
    Ref<EnemyInput> mInput;
    std::vector<Ref<SpriteComponent>> mSprites;
    /// Added to the body in the next physics step, then cleared.
    Vec3 addingVelocityPerFrame;
    bool _DoNotAttemptToBlock = false;
    float _CountdownInState = 0;
    bool _CanBeRecruted = false;
    bool _HasStunAtBelow15PercentAndOnlyLeft = false;
    enumDifficultyType _DifficultyType = enumDifficultyType::Normal;
    bool _NoExpLowCash = false;
    Ref<EnemySpawnController> mEnemySpawnController;
    int SuperJumpDirection = 0;
    bool _CanDoGetupAttack = false;
    bool IsEngageWithTarget = false;
    Ref<Player> _PlayerKiller;
    float Countdown_AttackTime = 0;
    bool IsAggressive = false;
    bool HasHitTarget = false;
    float TimeSinceLastPickup = 0;
    bool IsAttackingTarget = false;
    Ref<CombatEntity> mTarget;
    Ref<CombatEntity> mTargetNext;
    bool IsLeftOfTarget = false;
    Ref<TVX::Fsm> FsmAIBrain;
    bool IsPrimaryAttacker = false;
    bool bEnableAIChangeState = true;
    bool bEnableAIChangeState_CombatEntityMainManager = true;
    float _TimeInIdle = 0;
    float _TimeInFallState = 0;
    float m_Blocking_Length = 1;
    float m_Blocking_LastHitCountdown = 0;
    int m_blocking_HowManyHitsBeforeRetaliation = 0;
    bool bCanUseForceAttack = true;
    AttackType _forceAttackOnIdle = AttackType::None;
    Ref<PlayerRecruit> mPlayerRecruit;
    bool IsRecruitJumpInFinish = false;
    bool IsRecruitInTauntAfterAttack = false;
    bool IsRecruitBeenHit = false;
    int _recruit_PlayerID = -1;
    bool bToggle_DoChasingAttack = true;
    bool bDoingChasingAttack = false;
    /// Raised when it is destroyed, and by Fire_onBeggingOrDeath.
    Event<> onBeggingOrDeath;
    /// Its team as it was disabled: by the time the destruction hook runs, the team component reads as gone.
    bool _leftOnEnemyTeam = false;
    bool _fallenInPit = false;
    bool _begging = false;
    AntiInfinite antiInfinite{*this};
    bool _Retaliate = false;
    /// Set by a blow that makes it reel or fall: a charge under way stops driving the body from then on.
    bool bugfix_ChargeAttackGotHit = false;
    int _StaminaAtIdle = 0;
    std::array<bool, 16> bDebugText{};
    /// While it counts down, the attack that plays cannot be interrupted; -1 when none.
    float fTime_InsideAttack_CannotGetHit = -1;

protected:
    void IsLyingChange_callback(bool isLying);
    /// The stuck-state guards that lay down a body that bounces or is hit on the floor too long.
    void UpdateFailSafes(float deltaTime);

    GroundControl _groundControl{*this};
    AirControl _airControl{*this};

private:
    static void DescribeDefence(Type<EnemyEnitity>& type);
    static void DescribeDefeat(Type<EnemyEnitity>& type);
    void ApplyTier();
    void ApplyRewardRules();
    void StartInFirstState();
    void UpdateAnimationParameters() const;
    void UpdateAnimationParameter(std::string_view name, float value, int& known) const;
    Routine WaitThenStartAnimation(float seconds);
    Routine GetUpAfterWait(bool bBounce);
    Routine BlockWaitRelease();
    Routine GroggyTutorialAfterWait();
    Routine FadeToColourAfterSpawn();
    void CollectColliders();
    void SpawnTutorial(Ref<Template> tutorial) const;
    Ref<SceneObject> ShowIcon(Ref<Template>& icon, std::string_view resource);

    bool bAwakeSetup = false;
    RoutineHandle m_CoBlockWaitRelease;
    /// The wait before a lying body gets up; each new fall starts it afresh.
    RoutineHandle _GetupCorutineBugfix;
    RoutineHandle _fadeAfterSpawn;
    RoutineHandle _groggyTutorial;
    std::vector<Ref<CollisionResponse>> mAllCollisionResponse;
    mutable int m_StateAnimParameter_VelocityX = 0;
    mutable int m_StateAnimParameter_VelocityY = 0;
    std::vector<Ref<Collider>> allCollider;
    std::optional<std::vector<bool>> savedColliderState;
    std::optional<std::vector<bool>> savedTriggerState;
    std::optional<std::vector<Layer>> savedlayer;
    Ref<DurganProjectileController> _ProjectileController;
    Ref<Template> _BeggingIcon;
    Ref<SceneObject> _BeggingIcon_Using;
    Ref<Template> _CanRecruitIcon;
    Ref<SceneObject> _CanRecruitIcon_Using;
    bool bFailSafe_bounce = false;
    float fBounceCount = 0;
    float fBounceTime = 3;
    bool bFailSafe_GroundHit = false;
    float fGroundHitCount = 0;
    float fGroundHitTime = 1;

public:
    // The brain's side, which the brain's states and the registry call.

    /// Switches the brain on or off; a brain that is off runs no states.
    void AIBrain_SetEnable(bool bEnable);
    void SetAIChangeState(bool inEnable) { bEnableAIChangeState = inEnable; }
    void SetAIChangeState_CombatEntityMainManager(bool inEnable) {
        bEnableAIChangeState_CombatEntityMainManager = inEnable;
    }
    /// Sent by the registry as the first attacker of its target.
    void ChangeState_GoToTarget();
    /// Adopts the registry's choice of target, and takes the role of its place in that target's list of attackers:
    /// the first two fight on opposite sides, the next two hover, and the rest idle.
    void ChangeState_GoToTargetBaseOnIndexOfAttackBy(bool bCallEndOfAttack);
    /// Whether the registry may hand it a new role now.
    virtual bool CheckForReadyToChangeTarget();
    virtual bool IsCurrentStateReadyToAttack();
    /// The forward and running attacks do not count.
    bool AI_IsAboutToOrIsAttackingSomeone() const;
    const AISetting::AttackDetails* AI_GetAttackDetailToUse() const;
    void AI_SetAttackDetailToUse(const AISetting::AttackDetails* details);
    /// Aggressive only while no other attacker of the target is.
    void SetIsAggressive();
    /// Told whenever a player dies. Ordinary enemies take no notice; bosses check whether everybody is down.
    virtual void OnPlayerDeathCallback() {}
};

} // namespace TVX

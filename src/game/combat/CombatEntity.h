#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/SceneEvent.h"
#include "game/combat/Team.h"
#include "game/combat/fighter/Puppet.h"
#include "game/combat/fighter/Stun.h"
#include "game/combat/fighter/Variations.h"
#include "game/combat/hits/HitFeedback.h"
#include "game/combat/hits/IAttacking.h"
#include "game/combat/hits/IDamageable.h"
#include "game/combat/hits/PauseOnHit.h"
#include "game/combat/hits/VictimReaction.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/core/IDebuggable.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/fsm/Fsm.h"
#include "game/space/entity/AnimMover.h"
#include "game/space/entity/Climb.h"
#include "game/space/entity/CounterWallSlide.h"
#include "game/space/entity/Entity.h"
#include "game/space/entity/EntityPhysics.h"
#include "game/space/entity/GroundCheck.h"
#include "game/space/entity/GroundReactionTracker.h"
#include "game/space/entity/NavigationBreakout.h"
#include "game/space/entity/SideCollision.h"
#include "game/space/entity/ZAttackTrack.h"
#include "game/space/entity/ZNavLock.h"

namespace engine {
class Animator;
class Material;
class RigidBody;
class TextField;
} // namespace engine

namespace TwoP5 {
class CollisionShape;
} // namespace TwoP5

namespace kqExternals {
enum class VfxFlags;
} // namespace kqExternals

namespace TVX {

class AnimatorControllerSwap;
class CharacterDescription;
class CombatInput;
class EnemyEnitity;
class InteractableEntityCollider;
class PickupObject;
class ReactionDescription;
class SpriteFlashOnWeaponOnLastHit;
class ThrowMoveDescription;
class WallHit_VFX;
class Weapon;
class Weapon_EnemyBody_Controller;

/// The base of every fighter: it deals and takes hits, grabs, carries and moves, while a subclass's states decide
/// what it does. Each section below is defined in the source of that name in `fighter/`.
class CombatEntity : public Entity, public IDamageable, public IAttacking, public IDebuggable {
public:
    static constexpr float kFloatEpislon = 0.001f;
    /// The greatest difference in depth at which a hit or a grab connects.
    static inline float ZDiffHitTolerance = 0.4f;

    static void Describe(Type<CombatEntity>& type);

    // Life. A subclass's hook calls the base's first.

    void Awake() override { CallAwake(); }
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { Routine_ArmorFlash.Stop(); }
    void Check() override;
    /// Finds its parts and links its companions, once.
    void CallAwake();
    void FindCharacterSprite();

    Ref<RigidBody> GetRigidBody() const { return _rigidBody; }
    Ref<Animator> GetAnimator() const { return _animator; }
    Ref<Collider> GetCollider() const { return _collider; }
    /// The first character when ClassName names none.
    PlayerCharacters ClassNameToPlayerCharacter() const;

    template <class T>
    Ref<IState> ChangeState(int priority = TVX::Fsm::kOrdinaryPriority) {
        return Fsm->ChangeState<T>(priority);
    }

    virtual bool CanInteract();
    bool IsFlyingDueToKnockDownDockback() const;
    bool IsPlayerIsDoingQuickAttack() const;
    /// Despite its name, false only while a player's attack plays that is not a quick one.
    bool IsPlayerDoingNonQuickAttack() const;
    void SetIsLying(bool lying);

    /// Call it in every frame in which the interaction button is held.
    void SetThisFrameHoldInteraction() { _thisFrame_holdInteraction = true; }
    float GetTimeHoldInteraction() const { return _timeHoldInteraction; }
    void ResetTimeHoldInteraction() { _timeHoldInteraction = 0; }
    void ResetTimeSinceBlockStarted() { _timeSinceBlockStarted = 0; }
    float GetTimeSinceLastBlock() const { return _timeSinceBlockStarted; }

    // Targets

    /// The nearest living fighter of another team.
    Ref<CombatEntity> GetEnemyTarget() const;
    virtual bool IsNearOtherTeam();
    /// The enemies that are after this fighter, which the registry sorts by distance.
    std::vector<Ref<CombatEntity>>& GetListOfTargetBy();
    bool AddTargetBy(CombatEntity& attacker);
    bool RemoveTargetBy(CombatEntity& attacker);
    Ref<CombatEntity> GetTargetByIndex(int index);
    int GetIndexOfTargetBy(const CombatEntity& attacker) { return IndexOf(GetListOfTargetBy(), &attacker); }
    bool ContainsTargetBy(const CombatEntity& attacker) { return GetIndexOfTargetBy(attacker) >= 0; }
    int GetSizeOfTargetBy() { return Count(GetListOfTargetBy()); }

    // Moves

    /// Starts a state from a normalised time, as a new swing.
    void PlayAnimation(std::string_view animName, float time = 0);
    void AssignCurrentMoveToAnimation(std::string_view animName);
    void RefreshAnimator() const;
    bool DoesAnimNameMatchAnimatorStateInfo() const;
    bool IsAnimFinished() const { return GetPercentIntoTheAnimation() >= 1; }
    float GetPercentIntoTheAnimation() const;
    float GetAnimDuration() const;

    Ref<MoveDescription> CurrentMove() const { return _CurrentMove; }
    Ref<MoveDescription> PreviousMove() const { return _PreviousMove; }
    void SetCurrentMove(Ref<MoveDescription> move) { _PreviousMove = std::exchange(_CurrentMove, move); }
    /// The move has to exist.
    Ref<MoveDescription> GetMoveDescription(std::string_view name) const;
    Ref<ReactionDescription> GetReactionDescription(ReactionType type) const;
    /// Starts the follow-up that the playing animation's combo list offers, if any. One chosen during the hit's
    /// freeze, or before the strike that came out with the cancel window has met a physics step, waits for it.
    void DoCombo();
    /// A buffered move goes before `comboMove`, which may then be null.
    virtual void DoAttack(const ComboMove* comboMove);
    /// Enters the state that plays CurrentMove.
    virtual void ChangeToAttackState() = 0;
    /// Reading it clears it.
    bool GoToNextComboToggle() { return std::exchange(mGoToNextComboToggle, false); }

    void AnimEvent_NewHitID() { HitId = UniqueHitId::GetId(); }
    void AnimationEventSetLying() { SetIsLying(true); }
    void SetNavigationBreakout(TVX::NavigationBreakout::BreakoutType type) { NavigationBreakout.AllowBreakout(type); }

    // Attacking

    bool Unblockable() const override { return IsCarryingPickupObject() || IAttacking::Unblockable(); }
    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const final { return GetObject(); }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& /*victim*/, const SharedDamageInfo& /*info*/) override {}
    void HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) override;
    bool CheckZPosition() const override { return true; }
    Ref<Template> HitVfx() const final;
    /// Replaces the effect that its hits play at their victims.
    virtual Ref<Template> GetVFX_HitSpeckAtVictim_Override() { return nullptr; }
    bool HasHitDuringCurrentMove() const { return HitTrack.HitThisMove(); }
    /// Counts from 1; -1 outside the table.
    int GetOverrideAttackValue(int index) const;

    void _ANIMATION_Screenshake_Small() const;
    void _ANIMATION_Screenshake_Default() const;
    void RumbleAttachment(Ref<Template> preset);

    // Defence

    bool CanGetHit() override;
    bool ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) override;
    void BlockEvent(const SharedDamageInfo& info) override;
    /// Near enough in depth for a hit or a grab.
    bool IsInLaneOf(const SceneObject& other) const;
    static bool EnemyEntity_CanBlock(EnemyEnitity& enemy);
    /// Blinks and cannot be hit for a while. Calling it again starts that while anew.
    void StartInvincible();

    // Damage

    int Stamina() const override { return _Stamina_Hidden; }
    void SetStamina(int stamina) override { _Stamina_Hidden = stamina; }
    float StaminaPercent() const { return static_cast<float>(Stamina()) / static_cast<float>(StartingStamina); }
    bool CanDie() override { return Stamina() <= 0; }
    void DamageEvent(const SharedDamageInfo& info) override;
    void DamageEvent(const SharedDamageInfo& info, int inBaseDamage);
    /// The damage before any multiplier or bonus.
    static int DamageEvent_GetDamage(const DamageInfo& info);
    void DeathEvent(const SharedDamageInfo& info) override;

    /// Lets armor absorb the hit, if there is any left.
    bool DamageEvent_HitArmor(IAttacking& attacker, const SharedDamageInfo& info);
    void SetToAnimArmorHitPoint(int points) { ArmorHitPoint_DuringAnimation = points; }
    void SetArmorHitPointOverall(int points) { ArmorHitPoint_Overall = points; }
    void SetArmorHitPoint_Max(int points, bool bSetToMax);
    Routine CoArmorRegen();

    // Reactions

    void GetHit(const SharedDamageInfo& info, bool IsKnockdownAttemp, bool VeduzoChangePhase = false);
    virtual void ReactGetHit() = 0;
    virtual void ReactKnockdown() = 0;
    virtual void ReactBlownback() = 0;
    virtual void ReactGroundhit() = 0;
    virtual void ReactHeldhit() = 0;

    /// This fighter, in flight, has run into another.
    virtual bool AttemptKnockDownDomino(Ref<CombatEntity> victim);
    virtual void SuccessfulKnockDownDomino(CombatEntity& victim);
    void CheckForWallBounce();
    virtual bool CanWallBounce();
    virtual void ChangeStateForWallbounce();
    virtual void DoWallKnockdown(bool CheckForLastHitBy);
    bool WallHit_AreWeUsingHighBounce() const;
    void PlayWallHitVFX() const;

    // Grabs

    virtual bool CanGrab() { return false; }
    virtual bool AttemptGrab(Ref<CombatEntity> victim);
    virtual void SuccessfulGrab(CombatEntity& victim);
    virtual void Grabbed() {}
    virtual void Thrown() {}
    virtual void ThrowBreak() { Puppet.Break(false); }
    /// The held fighter's animation calls this where it leaves the master's hands.
    virtual void ThrowLaunch();
    virtual void DamageEvent_ThrowPuppet(ThrowMoveDescription& inThrowMoveDescription);
    bool IsMasterIdleFront() const { return !Puppet.GrabBehind; }

    // Carrying

    Ref<TVX::PickupObject> PickupObject() const { return _PickupObject_Hidden; }
    void SetPickupObject(Ref<TVX::PickupObject> object);
    bool IsCarryingPickupObject() const { return _PickupObject_Hidden != nullptr; }
    bool IsCarryingHeavyPickupObject() const;
    /// Whether what it carries is that fighter.
    bool IsCarryingBodyOf(const CombatEntity& fighter) const;
    virtual void OnPickupObject(TVX::PickupObject& object);
    virtual void OnCatchObject(TVX::PickupObject& object);
    virtual void SceneTransitionPickup(TVX::PickupObject& object);
    virtual void CatchWeapon(Weapon& /*weapon*/) {}
    virtual void AttachPickup();
    virtual void ThrowPickup(bool fromBlockPushedByPlayer);
    void DropPickupObject();
    virtual void AfterDrop() {}
    virtual void RemovePickup();
    virtual bool CanSwingPickup();
    virtual bool QuickHeavySpecialPerformThrow();

    /// Shows the held weapon doing that, or hides it for an empty action.
    void SetAnimationForWeapon(std::string_view action);
    const std::string& GetAnimationForWeaponLast() const { return _lastSetWeaponActionType; }
    /// Wears the held weapon once at the end of the frame, however many victims the swing has.
    void WeaponHitThisFrame();
    void _ANIMATION_Weapon_EnemyBody_Damage() const;
    bool CanBeUseAsWeapon() const { return _CanBeUseAsWeapon; }
    void SetCanBeUseAsWeapon(bool can);
    void EnableWeaponEnemybodyController(bool enable) const;

    // Motion

    /// Adds to this step's request, and makes the request's own speeds the limits.
    void SetFrameVelocity(float moveX, float moveY, float moveZ);
    void ResetFrameVelocity() { FrameVelocity = {}; }
    /// Sets the velocity outright, and lifts the sideways limit to let it through.
    void Launch(Vec2 velocity);
    /// Turns this step's requests into the body's velocity. A subclass's FixedUpdate calls it after steering.
    void Move();
    virtual void CustomFixedMove() {}
    /// Moves by that much, or as far as the walls allow.
    void Sweep(Vec3 vector);
    void SetToAnimTagPosition();
    void SetToAnimTagPositionIgnoreActive();
    void SetToNewPosition();
    virtual void FallIntoPit(float delay, int damage);
    /// True unless it is on foot with no pit or door in the next step or two.
    bool Helper_DetectAroundForPits() const;
    static bool Helper_PitCheck(Vec3 position, float xDirection, float zDirection);

    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact& contact) override;
    void OnCollisionExit(const Contact& contact) override;

    // Looks

    void Start_SetShadow() const;
    void TempShadow();
    void SpawnJumpVFX() { SpawnDust(JumpVfx); }
    void SpawnLandVFX() { SpawnDust(LandVfx); }
    void SpawnDashVFX() { SpawnDust(DashVfx); }
    bool GroundIsWater() const;
    void SetAllSpriteColor(Color color) const;
    void Fade(float endValue, float time, std::function<void()> callback = {}) const;
    /// Plays a sound where it stands; an empty path is silent.
    void PlaySound(std::string_view path) const;
    void DisplayTextAbove(std::string_view text, bool bUseUnscaleTime = false);
    virtual void SetDebugText(std::string_view text);

    // Tuning

    /// Begins the names of its animation states and moves, and names its animation layer.
    std::string ClassName;
    Ref<TVX::CharacterDescription> CharacterDescription;
    int StartingStamina = 1000;
    float DamageMultiplier = 1;
    float WeaponDamageMultiplier = 1;
    float StatSpeedMultiplier = 1;
    std::array<int, 6> _AttackDamageOverride{};
    int EXPToGive = 100;
    bool GiveEXPToAllPlayers = false;
    bool CheckForNearbyOtherTeams = false;
    bool CanPauseOnHit = true;
    bool CanBeGroundhit = true;
    bool CanBeMoveToTargetDistanceX = false;
    bool DoNotReactToZeroDamage = false;
    bool _doCounterWallSlide = true;
    bool PermanentShadow = false;
    int ArmorPoint_Max = -1;
    float AddOneArmorPointAtInterval = 99999;
    float Invincible_Duration = 1;
    float Invincible_FlashDuration = 0.1f;
    Vec2 WallKnockdown{3, 9};
    Vec2 WallKnockdown_High{3, 15};

    // Sounds and effects

    std::string GetHit_Armor;
    std::string GetHitSmallSfx;
    std::string GetHitMedSfx;
    std::string GetHitLargeSfx;
    std::string GetHitKnockdownSfx;
    std::string GetHitBlownbackSfx;
    std::string GetHitOnDeath;
    std::string CatchObjectSfx;
    std::string VOSfx_BlownBack;
    std::string VOSfx_Death;
    std::string VOSfx_GetHit;
    std::string VOSfx_GroundHit;
    std::string VOSfx_KnockdownStart;
    std::string VOSfx_Taunt_AkaAfterAttack;
    std::string VOSfx_Recruit;
    Ref<Template> DeathVfx;
    Ref<Template> VfxBlockTemplate;

    // Parts

    Ref<TVX::Fsm> Fsm;
    Ref<TVX::Team> Team;
    /// The subclass sets it.
    Ref<TVX::CombatInput> CombatInput;
    Ref<TwoP5::CollisionShape> CollisionShape;
    Ref<SpriteComponent> CharacterSprite;
    Ref<SpriteComponent> _SpriteWeapon;
    Ref<SpriteComponent> _SpriteHand;
    Ref<SceneObject> ShadowObject;
    Ref<SceneObject> PickupAttach;
    Ref<TVX::AnimMoverTag> AnimMoverTag;
    Ref<InteractableEntityCollider> _InteractableEntityCollider;

    // Companions

    TVX::EntityPhysics EntityPhysics;
    TVX::AnimMover AnimMover;
    TVX::Climb Climb;
    TVX::CounterWallSlide CounterWallSlide{*this};
    TVX::GroundCheck GroundCheck{*this};
    TVX::GroundReactionTracker GroundReactionTracker;
    TVX::NavigationBreakout NavigationBreakout{*this};
    TVX::SideCollision SideCollision;
    TVX::ZAttackTrack ZAttackTrack;
    TVX::ZNavLock ZNavLock{*this};
    TVX::PauseOnHit PauseOnHit{*this};
    TVX::VictimReaction VictimReaction{*this};
    CombatMoveOnHit MoveOnHit{*this};
    TVX::HitTrack HitTrack;
    TVX::LastHitPosition LastHitPosition;
    TVX::BufferedMove BufferedMove;
    TVX::Puppet Puppet;
    TVX::Stun Stun;
    TVX::Variations Variations;

    // Situation, which states and animations write

    std::string CurrentAnimName;
    int CurrentAnimLayer = 0;
    /// Follow-ups may start. An attack's clip switches it off until its cancel window.
    bool AnimBreakoutEnabled = true;
    bool ForcePlayEndAnimation = false;
    bool CanAirAttack = false;
    bool mCannotGetHit = false;
    bool IsBlocking = false;
    bool IsDodging = false;
    bool IsGettingHit = false;
    bool InKnockdown = false;
    /// Write it through SetIsLying.
    bool IsLying = false;
    bool IsGroggy = false;
    bool IsDead = false;
    bool IsPickup_Heavy = false;
    bool WithinInteractableDistance = false;
    bool IsTargetLeft = false;
    bool IsTargetRight = false;
    bool CanCauseKnockdownDomino = false;
    /// These two are used up in a flight, and restored by getting up.
    bool _HasBeenHitByKnockDownDomino = false;
    bool _CanWallBounce = true;
    bool _SuccessGrab_FromBehind = false;
    bool _ScreenShakeOnBlownbackBounce = false;
    bool _Groggy_DoNotGoToBeg = false;
    bool _HaltUpdateShadow = false;
    bool DebugIgnoreSpecialValue = false;
    int ArmorHitPoint_DuringAnimation = 0;
    int ArmorHitPoint_Overall = 0;
    float _WallJumpPercent = 0;
    float _Screenlock_OutsideTimer = 0;
    /// The fighter that last hit it, or that it last grabbed.
    Ref<CombatEntity> LastHitBy_NonKnockdown;

    /// What has been asked for in this physics step.
    Vec3 FrameVelocity;
    bool IsGrounded = false;
    Ref<Collider> Ground;
    Vec3 GroundPoint;
    Vec3 _FallIntoPit_LastKnownOnGroundLocation;

    // Events

    Event<> OnEntityDamaged;
    Event<> OnDeathEvent;
    SceneEvent OnDeathSceneEvent;
    Event<bool> mAction_IsLyingChange;

private:
    /// A puff at the feet that does not repeat too soon.
    struct Dust {
        static void Describe(Type<Dust>& type);

        float cooldown = 0;
        float timer = 0;
        Ref<Template> onGround{};
        Ref<Template> onWater{};
    };

    static void DescribeTuning(Type<CombatEntity>& type);
    static void DescribeLooks(Type<CombatEntity>& type);
    static void DescribeAnimationEvents(Type<CombatEntity>& type);
    void FindParts();

    /// Always false; it shows the reason to a developer who has asked for that.
    bool RefuseHit(std::string_view reason, std::string_view detail = {});
    /// The attacker is of another team and, unless it strikes at every depth, in this fighter's lane.
    bool IsFoeInLane(Collider& attackCollider, IAttacking& attacker);
    bool Blocks(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker, const DamageInfo& info);
    Routine Blink();
    void TakeDamage(const DamageInfo& info, int damage, int inBaseDamage);
    Routine FlashArmor();

    void KeepPickupOutOfWalls() const;
    void ApplyRootMotion();
    Routine WatchForFrozenTime();
    Routine HoldWhileTimeIsFrozen();
    Ref<SpriteComponent> ShadowSprite() const;
    void SpawnDust(Dust& dust);
    void PlayAttachedVfx(Ref<Template> effect, kqExternals::VfxFlags flags) const;
    void UpdateDebugLabel();
    /// Those who follow the fighter's hits, its health bar first, catch up with what the debug menu changed.
    void OnDebugPropertiesUpdated() override { OnEntityDamaged.Invoke(); }

    bool bAwake = false;
    Ref<RigidBody> _rigidBody;
    Ref<Animator> _animator;
    Ref<Collider> _collider;
    Ref<AnimatorControllerSwap> mAnimatorSwap;
    Ref<WallHit_VFX> _WallHit_VFX;
    std::vector<Ref<CombatEntity>> mList_TargetBy;

    Ref<MoveDescription> _CurrentMove;
    Ref<MoveDescription> _PreviousMove;
    bool mGoToNextComboToggle = false;
    /// `AnimBreakoutEnabled` as the last combo step saw it.
    bool _breakoutWasEnabled = true;
    bool _thisFrame_holdInteraction = false;
    float _timeHoldInteraction = 0;
    /// Runs only once a block has started.
    float _timeSinceBlockStarted = -9999;

    int _Stamina_Hidden = 0;
    float AddOneArmorPointAtIntervalCountdown = 99999;
    RoutineHandle Routine_ArmorFlash;
    RoutineHandle _blinking;
    float _Invincible_Duration_ToUse = 1;
    float mInvincibleTime = 0;
    float mInvincibleFlashTime = 0;

    Ref<TVX::PickupObject> _PickupObject_Hidden;
    Ref<SpriteFlashOnWeaponOnLastHit> _SpriteFlashOnWeaponOnLastHit;
    Ref<Weapon_EnemyBody_Controller> _WeaponEnemybodyController;
    Ref<Material> _defaultWeaponSpriteMaterial;
    std::string _lastSetWeaponActionType;
    RoutineHandle _WeaponHitThisFrame;
    bool _CanBeUseAsWeapon = true;

    RoutineHandle _Co_FreezeTimerCheck;
    RoutineHandle _Co_FreezeUntilTimeMove;

    bool _SetShadows = false;
    Vec3 _BoxExtent;
    Dust LandVfx{.cooldown = 0.25f};
    Dust JumpVfx{.cooldown = 0.25f};
    Dust DashVfx{.cooldown = 0.1f};
    bool mDebug_TurnOnText = false;
    Ref<SceneObject> mDebug_TransformSprite;
    Ref<Template> mDebug_TemplateRichText;
    Ref<TextField> mDebug_RichText;
};

} // namespace TVX

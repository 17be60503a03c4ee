#pragma once

#include <string>
#include <string_view>

#include "engine/base/Curve.h"
#include "game/combat/CombatEntity.h"
#include "game/player/PlayerDeath.h"
#include "game/space/effects/VfxObject.h"
#include "game/space/entity/AirControl.h"
#include "game/space/entity/GroundControl.h"

namespace TVX {

class Door;
class DurganProjectileController;
class EnemyEnitity;
class PlayerInput;
class PlayerRecruit;
class VfxPlayOnEnableDisable;

/// A player's fighter: one for each occupied slot, made from its character's template at every scene load. It turns
/// its pad into the body states of `player/states/`, and adds a special meter, parries, revives, doors and pits.
/// Each section below is defined in the source of that name.
class Player : public CombatEntity {
public:
    static void Describe(Type<Player>& type);

    // Life (Player.cpp)

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// The slot, 0 or 1.
    int PlayerID() const;
    PlayerCharacters PlayerCharacter() const { return _playerCharacter; }
    Ref<PlayerInput> Input() const { return _playerInput; }

    void SetStamina(int stamina) override;
    void UpdateFromAttributes();
    void OnLevelUp();
    /// Brings a revived player back to its feet: alive, stats refreshed, an empty meter.
    void Reset(bool bResetHealth);
    void Save();
    void Load();
    void CheckPause(bool checkInput);

    // Motion (PlayerMotion.cpp)

    float WalkRunSpeed() const;
    float WalkRunZSpeedPercentage() const;
    bool CanWalk() const;
    bool CanRun() const;
    void SetFacingFromInput();
    void Jump(float impulse);
    void EnableGroundControl() { _groundControl.Enabled = true; }
    void DisableGroundControl() { _groundControl.Enabled = false; }
    void DisableAirControl() { _airControl.Enabled = false; }
    /// The mode is chosen only when air steering is off, or when forced.
    void EnableAirControl(bool lockedVelocity, bool force);
    /// Keeps the take-off velocity and the facing.
    void AirAttack();
    void ResetAirControlLockedVelocity() { _airControl.SetLockedVelocity({}, true); }
    void SetAirControlLockedVelocity(Vec3 velocity) { _airControl.SetLockedVelocity(velocity, true); }
    bool IsAirControlLocked() const { return _airControl.Enabled && _airControl.LockedVelocity; }
    /// Lets a locked jump into a wall slide down it instead of pressing into it.
    void CheckForHitWallWhileInAirLock_JumpFall();
    void AddAdditionalVelocity(Vec3 velocity) { ExtraFrameVelocity = velocity; }
    void CustomFixedMove() override;
    void CheckFall();
    void ChangeToFallState(int nPriority);
    void ChangeStateWeaponCheckWeapon_Idle(int priority);
    std::string GetPlayerIdleAnimationName() const;

    // Combat (PlayerCombat.cpp)

    int Special() const { return _special; }
    void SetSpecial(int special);
    float SpecialPercent() const { return static_cast<float>(_special) / static_cast<float>(MaxSpecial); }
    void AddSpecial(int amount);
    void SubtractSpecial(int amount);
    void SpecialChanged() { OnSpecialChanged.Invoke(); }

    void ChangeToAttackState() override;
    void PublicChangeToAttackState() { ChangeToAttackState(); }
    bool CanGetHit() override;
    bool ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) override;
    bool ValidateHitWhenDown(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker);
    void BlockEvent(const SharedDamageInfo& info) override;
    /// A blocked hit this soon after the block began is parried. True when the parry is the state to come, and so
    /// the blow may push its attacker back.
    bool BlockHit_PushBack();
    void DeathEvent(const SharedDamageInfo& info) override;
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void AddEXPFromDefeatedEnemey(EnemyEnitity& inEnemy);
    void AddSuccessfulParry() { ++_successfulParries; }
    int SuccessfulParries() const { return _successfulParries; }

    void ReactGetHit() override;
    void ReactKnockdown() override;
    void ReactBlownback() override;
    void ReactGroundhit() override;
    void ReactHeldhit() override;
    bool CanWallBounce() override;
    void ChangeStateForWallbounce() override;

    // Grabs and carrying (PlayerGrabs.cpp)

    bool CanGrab() override;
    bool AttemptGrab(Ref<CombatEntity> victim) override;
    void SuccessfulGrab(CombatEntity& victim) override;
    void SuccessfulAirThrow(CombatEntity& victim);
    void Grabbed() override;
    void Thrown() override;
    void AnimEvent_ApplyGrabHitDamage();
    void OnPickupObject(TVX::PickupObject& object) override;
    void OnCatchObject(TVX::PickupObject& object) override;
    void SceneTransitionPickup(TVX::PickupObject& object) override;
    void RemovePickup() override;
    void ThrowPickup() { ThrowPickup(false); }
    void ThrowPickup(bool fromBlockPushedByPlayer) override;
    bool CanSwingPickup() override;
    bool QuickHeavySpecialPerformThrow() override;
    void AfterDrop() override;

    // Dying (PlayerDying.cpp)

    bool IsDying() const { return PlayerDeath.IsDying(); }
    /// In the death states: only a revive or the end takes her out of them, and no blow throws her out.
    bool IsDownForTheCount() const;
    void ToggleDeathAngel(bool toggle) const;
    void PlayerDying_SetAngel(float bPercentage, bool bHideAtZero);
    void PlayerDying_PlayVFX_Constance(bool bEnable);
    void PlayerDying_KillVFX_Constance();
    void PlayerFadeOutAngel() const;
    void PlayerDying_PlayVFX_Revive() const;

    // Doors and pits (PlayerDoors.cpp)

    void EnterDoor(Ref<Door> doorEntered);
    void FallIntoPit(float fDelayBeforeRespawning, int nDamage) override;
    /// While a beaten boss is still listed, its ending owns the players: pits cost nothing, getting up grants no
    /// invincibility, and a respawn leaves the controls locked.
    static bool IsBeatenBossListed();
    /// A beaten enemy carried as a weapon is set down, there, rather than left parked out of play with its carrier
    /// gone: a battle that waits for its defeat would never end.
    void DropCarriedBodyAt(Vec3 place);
    /// Forgets the recruit, for a pit that ends the player.
    void ClearRecruit();

    // Vadi's shadow combo (PlayerShadowCombo.cpp)

    /// The special's clip calls it where the probe leaves the hand.
    void _ANIMATION_FireProjectile();
    void VadiProjectile_LastProjectileThrown();
    void VadiProjectile_LastProjectileFinish(bool bHitSomething);
    void VadiPlayProjectileStartVFX() const { PlayTurnedEffect(_vfx_VadiProjectile_Start); }
    void VadiPlayProjectileEndHitVFX() const { PlayTurnedEffect(_vfx_VadiProjectile_End_Hit); }

    // Tuning

    int StartingSpecial = 0;
    int MaxSpecial = 100;
    float WalkSpeed = 3;
    float RunSpeed = 4;
    float SpeedZPercent = 0.5f;
    float RunSpeedZPercent = 0.3f;
    float JumpImpulse = 18;
    /// The push away from the wall, and the upward speed.
    Vec2 WallJumpImpulse{6, 15};
    float DodgeSpeed = 7;
    float DodgeTime = 0.1f;
    std::string HumanWeaponMoveName = "MOVE_NAME_HUMAN_WEAPON";
    std::string AirThrowMoveName;
    /// The parry window, in seconds from the start of a block.
    float _TimeInSinceBlockForPushback = 0.1f;
    float _PlayerDying_TimeUntilTrueDeath = 5;
    Vec3 _PlayerDying_Angel_StartPos{-0.719f, 0.43f, 0};
    Vec3 _PlayerDying_Angel_EndPos{-0.719f, 5, 0};
    Curve _PlayerDying_Curve_AngelGoingDown;

    // Sounds, effects and parts

    std::string ParrySfx;
    std::string LandSfx;
    std::string JumpClimbSfx;
    std::string KnockdownLandSfx;
    Ref<Template> VfxLevelUp;
    Ref<Template> _templateVFX_Parry;
    Ref<Template> _PlayerDying_vfx_constance;
    Ref<Template> _PlayerDying_vfx_revive;
    /// Shown instead of the attacker's spark when a hit lands on a dying player.
    Ref<Template> _PlayerDying_vfx_hitspackWhenHit;
    Ref<Template> _vfx_VadiProjectile_Start;
    Ref<Template> _vfx_VadiProjectile_End_Hit;
    Ref<SceneObject> _AreaWhereToLevelUp;
    Ref<VfxPlayOnEnableDisable> vfxToggle_GrabHit_Hitspak;
    Ref<SpriteComponent> _deathAngel;
    Ref<SceneObject> _debugSpriteExtentsObject;

    // Situation

    /// Doors make a player unhittable while it waits for the room change.
    bool Invincible = false;
    float MovementSpeedModifier = 1;
    float LuckModifier = 1;
    /// Depth velocity added every step of a dodge.
    float DodgeVelocity = 0;
    /// Added to the next physics step only.
    Vec3 ExtraFrameVelocity;
    float _FallIntoPit_Delay = 0;
    /// The angel's climb, 0 at the bottom and 1 at the final death, and its rate a second.
    float _PlayerDying_Counter = 0;
    float _PlayerDying_Speed = 0;
    bool _PlayerDying_MovingAngel_Stop = false;
    bool _DoNotSaveOnDestroy = false;
    TVX::PlayerDeath PlayerDeath{*this};
    Ref<Door> DoorEntered;

    // Development switches, edited by name from the debug menu

    static inline bool _debugInvincible = false;
    float XpToAdd = 0;
    bool AddXp = false;
    bool DebugSpriteExtents = false;
    /// The recruit's kind; writing a kind makes it this player's recruit, with three hearts.
    int DebugRecruitClass() const;
    void SetDebugRecruitClass(int kind);

    Event<> OnSpecialChanged;

private:
    void OnSceneLoaded();
    Routine CoUpdateFromAttributes();
    Routine CoPauseGame();
    void RegenerateFromAccessories();
    void RunDebugSwitches();
    void FollowLevelUpAnchor() const;
    bool IsInRunState() const;
    /// Stops at the edges of the camera's view, but lets it walk back in.
    void KeepInsideCameraView();
    /// Plays it where the player stands, turned to face the way the player does.
    void PlayTurnedEffect(Ref<Template> effect) const;

    Ref<PlayerInput> _playerInput;
    Ref<PlayerRecruit> _playerRecruit;
    PlayerCharacters _playerCharacter = PlayerCharacters::Ridoze;
    TVX::GroundControl _groundControl{*this};
    TVX::AirControl _airControl{*this};
    int _special = 0;
    int _successfulParries = 0;
    bool waitingToPause = false;
    float _AthlethicBottom_HealthToAdd = 0;
    float _CandyRing_HealthToAdd = 0;
    VfxObject vfxobjectLevelUp;
    VfxObject _PlayerDying_vfxObject_constance;
    Ref<SceneObject> _PlayerDying_Transform_Angel;
    /// Found among the children on first use.
    Ref<DurganProjectileController> _ProjectileController;
};

} // namespace TVX

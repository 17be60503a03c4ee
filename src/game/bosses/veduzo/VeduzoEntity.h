#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/moves/ComboConditions.h"
#include "game/enemies/spawning/Data_EnemySpawnPerScene.h"

namespace TVX {

class DurganProjectileController;
class FishRainController;
class FishStreamController;
class FloatingChasingObjectManager;
class RabbitMirageLocationController;
class UI_HUD_Boss;
class VeduzoWallVFX;
using engine::Material;

/// The head of security, a stage conjuror who fights as a rabbit, a fish and a dragon. Each health phase begins with
/// a leap onto the entrance door, a summoned squad and a transformation; in between she teleports to whoever keeps
/// away and borrows a quick trick of an earlier form. Her fourth phase starts with a false death.
class VeduzoEntity : public BossBaseEntity {
public:
    enum class Forms { Normal, Dragon, Rabbit, Fish, None };
    enum class WhatToDoAfterTeleportOut { ChaseTarget, BunnyMarage };
    /// Members of the camera's target group, in their authored order.
    enum class CameraFollowing { Players, Veduzo, TopBalcony, LeftBalcony, EndArea };

    /// One phase change: the form she takes, whether she summons, and her longest wait on the door.
    struct PhaseChangeSettings {
        static void Describe(Type<PhaseChangeSettings>& type);

        Forms mForm = Forms::Rabbit;
        /// 1 or more summons one minion per spawn point; it is a switch, not a count.
        int nAmountSummon = 2;
        float fWhenToJump = 15;
    };

    /// The colours of one form: her sheets share their palette slots, so any clip can be drawn in them.
    struct FormLook {
        static void Describe(Type<FormLook>& type);

        Forms mForm = Forms::Normal;
        Ref<Material> mPalette;
    };

    static void Describe(Type<VeduzoEntity>& type);

    // Life
    void Awake() override;
    void Start() override;
    void Check() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Contact& contact) override;

    // Combat
    bool CanGetHit() override;
    void DoAttack(const ComboMove* comboMove) override;
    void ChangeToAttackState() override;
    void ReactGetHit() override;
    void ReactKnockdown() override;
    void ReactBlownback() override;
    void ReactGroundhit() override;
    void ReactHeldhit() override;
    bool ChangeStateAfterLanded() override;
    /// The only boss that bounces off walls.
    bool CanWallBounce() override { return EnemyEnitity::CanWallBounce(); }
    /// Each phase answers a repeated attack with a move of its own.
    int RetaliationIndex() const override { return m_HealthPhase; }
    void DeathEvent(const SharedDamageInfo& info) override;
    void PlayDefeatedState() override;
    bool CameraFollowsFromTheStart() const override { return false; }
    /// The fastest completion once a run of that many seconds has ended: whole seconds, kept when not beaten.
    static uint32_t RecordAfterRun(float runSeconds, uint32_t record);

    // Forms
    std::string GetIdleName() const override;
    std::string GetWalkName() const override;
    Forms CurrentForm() const { return _currentForm; }
    void SetCurrentForm(Forms form) { _currentForm = form; }
    /// The form's name as her clips spell it.
    static std::string FormName(Forms form);

    // The teleport
    void AttemptTeleport();
    void StartTeleport(WhatToDoAfterTeleportOut what);
    void FinishTeleportOut();
    void TeleportChaseTarget();
    void TeleportInRabbitMarage();
    void FinishTeleportIn();
    /// A hit that replaces a teleport state would leave her without a brain; it gives it back.
    void RecoverFromInterruptedTeleport();

    // The phase change
    void HealthBelowChange() override;
    bool Update_CheckForHealthPhaseChange();
    void SetPhaseChange(bool changing);
    bool IsChangingPhaseAndShouldNotHurtPlayer() const;
    void JumpToTopEntranceAfterPhaseChangeAnimation();
    void JumpToTopEntrance(bool PlayChangeForm, Forms forms);
    Vec3 GetPosTopOfDoor() const;
    void WhenJumpingToTopTurnOffAIandHits(bool toTop);
    void SpawnEnemies();
    bool IsSummoning() const { return _CoSpawnEnemies.IsRunning(); }
    void JumpFromTopDoorToPlayer();
    void FormChangeAfterJumpDownFromTopDoor();
    void FormChange(Forms form);
    void CameraControl_SetWhoToFollow(CameraFollowing who);
    void ChangeHealthBar();
    void OnHudChange_Callback();
    void _ANIMATION_FormChange_AttackPlayerAndEnemies();
    void PlayPhaseChangeSFX() { PlayPhaseChangeAudio(m_HealthPhase); }

    // Attacks
    void DoPreviousAttack(Forms inWhichForm, int inDoPreviousAttackNumber);
    bool DoQuickAttackAfterWaterRainLanding();
    bool DoQuickAttackAfterInferno();
    bool DoWallJumpAfterLanding();
    void SetAttackToIgnore();
    /// Her kinds depend on what of hers is still on the floor.
    void BeforeAttackDraw() override { SetAttackToIgnore(); }
    void TurnOffProjectiles();
    void EnableVFXOnWall(bool enable);
    void PlayRabbitMirage_PhaseIn();
    void DebugLog(std::string_view text) const;
    void _ANIMATION_FireFishRain();
    void _ANIMATION_FireFishstream();
    void _ANIMATION_FireDragonInferno();
    void _ANIMATION_DragonFirewall();
    void _ANIMATION_FireSwordProjectile();

    Ref<FishRainController> FishRain() const { return _fishRainController; }
    Ref<FishStreamController> FishStream() const { return _fishStreamController; }
    Ref<RabbitMirageLocationController> Mirages() const { return _rabbitMirageLocationController; }

    // Tuning, and what her body states share
    bool bDoNotAttemptToQuickChangeToCurrentMode = false;
    Ref<TVX_Event> _TVXEvent_BossDefeatFinal;
    std::vector<Ref<MoveDescription>> _AllBlockableAttacks;
    WhatToDoAfterTeleportOut mWhatToDoAfterTeleportOut = WhatToDoAfterTeleportOut::ChaseTarget;
    float _ChangePhase_JumpDuration = 1;
    Ref<SceneObject> _ChangePhase_TopOfDoor;
    Curve _ChangePhase_MoveCurveX;
    Curve _ChangePhase_MoveCurveY;
    Curve _ChangePhase_MoveCurveZ;
    Forms nextFormAfterPhaseChange = Forms::Normal;
    /// Where her leap onto the door began: she lands there when no player is left to land on.
    Vec3 mJumpUpStart;
    std::vector<PhaseChangeSettings> mAllPhaseChangeSetting;
    PhaseChangeSettings mPhaseChangeSettings_Current;
    EnemyToSpawnData mEnemyToSpawn;
    EnemyToSpawnData mEnemyToSpawn_Second;
    std::vector<Ref<SceneObject>> allSpawnLocations;
    float mRabbitMirage_WaitTime = 5;
    float mRabbitMirage_AttackMovementSpeed = 1;
    Ref<Template> _vfxTemplate_PlayAtPhasingIn;
    Ref<Template> _vfxTemplate_PlayAtPhasingIn_Flip;
    /// Her body touched a wall: the rabbit's dash ends.
    bool mRabbitMirageHit = false;
    float _fishRain_PercentToFollowUpWithRabbitAttack = 0.2f;
    float _DragonInferno_FishStreamFollowUp = 0.1f;
    Ref<Template> _DragonFirewall_Template;
    /// 0 or 1 picks the earlier form's attack; anything else draws one.
    int _DoPreviousAttack_AttackNumber = 0;
    float _DoRabbitAttackAfterLanding = 0.5f;
    DamageInfo _DamageInfoToEnemies;
    std::vector<FormLook> _FormLooks;

private:
    /// Dresses her body in the colours of her current form, once it has changed.
    void UpdateFormLook();
    Routine SeperateSpawn();
    void SubscribeToInferno(bool subscribe);

    Forms _currentForm = Forms::Normal;
    RoutineHandle _CoSpawnEnemies;
    Ref<RabbitMirageLocationController> _rabbitMirageLocationController;
    Ref<FishRainController> _fishRainController;
    Ref<FishStreamController> _fishStreamController;
    Ref<FloatingChasingObjectManager> _DragonInferno_Side;
    Ref<DurganProjectileController> _SwordProjectile;
    Ref<VeduzoWallVFX> _VFXOnWall;
    Ref<UI_HUD_Boss> _HealthBarHud;
    bool _infernoSubscribed = false;
    Forms _lookForm = Forms::None;
};

/// A move that only the conjuror in that form may start.
class VeduzoCheckForModeCondition : public ComboCondition {
public:
    static void Describe(Type<VeduzoCheckForModeCondition>& type);
    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;

    VeduzoEntity::Forms mForm = VeduzoEntity::Forms::Normal;
};

} // namespace TVX

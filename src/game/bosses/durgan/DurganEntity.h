#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "game/bosses/BossBaseEntity.h"

namespace engine {
class AnimatorController;
} // namespace engine

namespace TVX {

class CameraVFXController;
class DurganDebrisController;
class DurganProjectileController;
class DurganRock;
class DurganStage_SmallRockObject;
class Player;

/// The demolition foreman: a heavy brawler who fights with the ordinary brain and moves, and from his second phase on
/// slams the yard so that rubble rains and big rocks drop, which he then lifts and throws at the players until none is
/// left. From his third phase he may instead inhale for a few seconds, dragging everyone towards him, and grab whoever
/// arrives. The players can lift the rocks too, and a rock thrown back floors him.
class DurganEntity : public BossBaseEntity {
public:
    static void Describe(Type<DurganEntity>& type);

    // Life
    void Check() override;
    void Start() override;
    void FixedUpdate() override;

    // Combat
    bool CanGetHit() override;
    bool ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) override;
    bool CheckZPosition() const override { return !bWorldBreaker_Operating; }
    bool CameraFollowsFromTheStart() const override { return false; }
    bool CanGrab() override;
    bool AttemptGrab(Ref<CombatEntity> victim) override;
    void SuccessfulGrab(CombatEntity& victim) override;
    bool IsNearOtherTeam() override;
    bool CanWalk() const override;
    bool DoChasingAttack() override;
    void AttackFinish() override;
    void ReactGetHit() override;
    void ReactKnockdown() override;
    void ReactBlownback() override;
    void DeathEvent(const SharedDamageInfo& info) override;
    void PlayDefeatedState() override;
    void HealthBelowChange() override;

    // The ground slam and the rock cycle
    void Start_WorldBreaker();
    void End_WorldBreaker();
    /// Ends the rock cycle and hands the brain back to the ordinary fight.
    void EndRockCycle();
    /// Whether the slam's rain is still coming down, so that big rocks may yet drop.
    bool IsRainRunning() const { return _CoSmallRockFollowByBigRock.IsRunning(); }
    bool IsDoingWorldBreaker() const { return bWorldBreaker_Operating; }
    void SetAttempt_Worldbreaker() { bWorldBreaker_Attempt = true; }
    void TurnOffWorldBreaker_Operating() { bWorldBreaker_Operating = false; }
    void PickupRock(Ref<DurganRock> rock);
    void TurnOnPickupAlert();
    void SetFacingBaseOnRockThrowTarget();
    void SetCounterAttackForWalkingTowardsRock(bool enable);
    /// Sends his brain back to the rocks while it is held for the rock cycle; true when it did.
    bool AIGoToRockAgainAfterAttack();
    /// After a combo struck on his way to a rock, he goes back to it: no role is read while his brain is held.
    bool ResumesOwnPlanAfterCombo() override { return AIGoToRockAgainAfterAttack(); }
    /// After a forward heavy, he goes to a rock that lies on the ground; the brain held for the cycle could not.
    bool ResumesOwnPlanAfterForwardHeavy() override;
    /// Clears the yard: the rocks on the ground and every big rock in someone's hands.
    void DestroyAllRocks();
    void Attempt_SuperJump(int direction);
    /// Whether he stands on a grab spot of a rock on the ground, where he is about to lift it.
    bool StandsOnGrabSpot() const;
    /// A forced attack on a grab spot would break off the lift.
    bool RefusesForcedAttack() const override { return StandsOnGrabSpot(); }

    // The inhale
    void Start_BigBreath();
    void State_BigBreath_OnStart();
    void State_BigBreath_FixedUpdate();
    void End_BigBreath(bool bThrowPlayer);
    void SetAttempt_BigBreath() { bBigBreath_Attempt = true; }

    // Phases
    void ChangePhaseBaseOnHealthPhase();
    void AttemptSpecialAttackAfterPhaseChange();
    void SetAttackToIgnore();
    bool ProjectileOnScreen() const;
    bool DurganInCamera() const;

    // Animation events
    void _Animation_WorldBreakerSlamGround();
    void _Animation_FireGroundProjectile();
    void _ANIMATION_DoCameraShake();
    void _ANIMATION_playJumpAudio();

    Ref<DurganDebrisController> m_DebrisController;
    Ref<AnimatorController> AnimatorControllerPhase2;
    std::vector<Ref<DurganProjectileController>> m_ProjectileController;
    Ref<SceneObject> m_AutoAttackHitbox;
    Ref<SceneObject> m_transform_TargetToThrowRockAt;
    Ref<CameraVFXController> m_CameraVFXController;
    Ref<SceneObject> _DoorToEnableAfterDefeat;
    EventPath sfx_vo_BigbreathLoop;
    std::array<Ref<Player>, 2> m_CombatEntityTargets{};
    int HowManyAttackBeforeTaunt = 4;
    int HowManyAttackBeforeTauntCount = 4;
    bool bWorldBreaker_Attempt = false;
    bool bWorldBreaker_Operating = false;
    bool bWorldBreaker_UpdateChecking = false;
    int _SmallRock_CreateTotalFrames = 6;
    int _SmallRock_AmountPerFrame = 5;
    float _SuperJumpToRock_HowFarJumpMin_X = 6;
    float _SuperJumpToRock_HowFarJumpMin_Z = 2;
    float _SuperJumpToRock_DurationToRock = 2;
    float _SuperJumpToRock_MaxY = 8;
    Curve _SuperJumpToRock_CurveY;
    std::vector<Ref<DurganStage_SmallRockObject>> lstSmallRock;
    float m_Durgan_SpecialAttackTimer = 10;
    float m_Durgan_SpecialAttackTimer_Counter = 10;
    Ref<SceneObject> mTransform_Camera;
    float fCameraDistanceMinY = -3;
    float fCameraDistanceMaxY = 4;
    float fCameraDistanceMinMaxX = 5.5f;
    bool bBigBreath_Attempt = false;
    bool bBigBreath_Operating = false;
    bool bBigBreath_UpdateChecking = false;
    float fBigBreathTime = 5;
    float fBigbreathInhaleSpeed = 5;
    float fBigbreathInhaleSpeed_Acceleration = 5;
    std::array<float, 2> fBigbreathInhaleSpeed_BothPlayers{};
    EventPath _soundSuperJump;
    EventPath _soundOtherJump_Elbow;

private:
    /// The boss's part of a physics step; true when a step acted and the rest must wait.
    bool StepRockCarrying();
    bool StepPhaseChange();
    void StepSpecialTimer();
    void StepSpecialStart();
    /// In a phase change's show or his taunt.
    bool CanBeKnockedDown() const override;
    bool InTaunt() const;
    void ShakeCamera() const;
    void ForceGoToRock(int priority);
    Routine CoSmallRockFollowByBigRock();
    Routine CoWaitForThrowThenEndBreath();
    Routine CoRestartAfterBreath();
    Routine CoTauntWhenFree();

    RoutineHandle _CoSmallRockFollowByBigRock;
};

} // namespace TVX

#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "game/core/Game.h"
#include "game/space/effects/VfxObject.h"

namespace TVX {

class BulletHellController;
class BulletReflectiveController;
class CombatEntity;
class FloatingChasingObjectManager;
class NeedleStichsController;
class Seamstress_SchoolgirlSpawning;
class SeamstressEnitity;

/// Runs the Seamstress's fight as timed routines: she flies between the anchors of her atelier, fires bullet
/// patterns, stitches threads across the room and sends chasers, and every few attacks throws a needle that only a
/// bounce off the walls can turn back into her. Hit by it, or hurt enough in the air, she falls and lies stunned;
/// then her needle cyclone throws everybody off and she flies back up. Everyone fights in one depth lane.
class SeamstressController : public Component {
public:
    enum class MoveAnimationType { Normal, AfterCyclone, MAX };

    static constexpr float kLaneDepth = -4.2f;

    static void Describe(Type<SeamstressController>& type);

    // Used by her body and states
    void HitStart();
    void HitStart_StopCorutine();
    void HitByBulletReflect_OnCall();
    void HitByBulletReflect_Callback();
    void GoingIntoGetHitBeforeFalling();
    void GoingIntoFallingState() { GoingIntoGetHitBeforeFalling(); }
    void StartCurrentlyInGroundStundMode();
    void DoNeedleCycloneAttack();
    void SetCanBeHurt(bool bCanBeHurt, bool bForceTurnOffUnattackable);
    /// Stops her flight and her attacks as she starts to fall.
    void HaltForTheFall();
    /// Brings her down again when a blow in the air has ended her fall before her cyclone.
    void ResumeAFallCutShort();
    bool IsCurrentlyInState_GetHitInAir() const;
    Ref<BulletHellController> GetBulletHellController() const { return m_BulletHellController; }
    void StartAI();
    void StopAI();

    // Animation events and scene wiring
    void AI_FireReflector_Now();
    void EmitVFXForCyclone();
    void TurnOnHitBoxForCyclone() {}
    void FlyBackToTop();
    void HitFinish();
    void SetGroundStundToZero() { m_ToUse_GroundStundAfterFalling = 0; }
    void StartFlyLoop();
    void StopFlyLoop();
    void ContinueFlyLoop();
    void HitByBulletReflect() {}
    /// Older ways down that nothing starts: a fall played out by the director, and a stun in the air.
    Routine AirHitAndFall();
    Routine HitByBulletReflect_Reaction();

    // Flights
    void FlyToTopCenter(Ref<SceneObject> inTransformGoto, float inSpeed, std::function<void()> inActionFinish,
                        MoveAnimationType inMoveAnimationType);
    void AI_FlyToTheTopCenter(Ref<SceneObject> inGoToLocation, float fDuration, MoveAnimationType inMoveType);
    void RunningAIV2_LocationChange();
    void SetMovingAnimationAndDirrection(MoveAnimationType inAnimationType);
    Ref<SceneObject> Anchor(int location) const;

    // The reflector shot
    void AI_FireReflector();
    void AI_FireReflector_End_Missed();
    void AI_FireReflector_End_Hit();
    void SetReflectorShield(bool bEnable);
    void SetReflectorShieldForSetTimer(float seconds);
    void CheckForAllPlayerDeathThenDoTauntAnimation();

    // The attack schedules and their attacks
    Routine AI_Attack_Random_Phase1();
    Routine AI_Attack_Random_Phase2();
    Routine AI_Attack_Random_Phase3();
    void AI_Attack_BurstV1();
    void AI_Attack_BlastV1();
    void AI_Attack_FiveSeekersV1();
    Routine AI_Attack_SnakeV1(bool bRemoveCorutineWhenDone);
    Routine AI_Attack_BlastV2(bool bRemoveCorutineWhenDone);
    Routine AI_Attack_FiveSeakersV2(bool bRemoveCorutineWhenFinish);
    Routine AI_Attack_SpiralV1(bool bRemoveCorutineWhenFinish);
    Routine AI_Attack_NeedleTheadingV1(bool bRemoveCorutineWhenDone, bool bSpawnPincussion);
    Routine AI_Attack_FlowerV2();
    Routine AI_Attack_SpiralV2();
    Routine AI_Attack_BlastV3();
    Routine AI_Attack_FiveSeakersV3();
    Routine AI_Attack_NeedleTheadingV2();
    Routine AI_Attack_SnakeV2();
    Routine AI_Attack_BurstV2();
    Routine AI_Attack_SpiralV2_A();
    void AI_FireAttackPattern(int index, float fWaitBeforeFiring);
    void AI_FireAttackPattern_End();
    void RandomMovingBeforeFiring(float fDurationOfMove);
    void AI_FireNeedleStich();
    void AI_FireNeedleStich_NonRandom(int inNeedleStichIndex, int inBulletPatternIndex);
    void FireNeedleStichWithBullet(int WhichThreadIsShooting);
    void AI_FireNeedleStich_End();
    void AI_FireNeedleStichWithBulletsRandom();

    // Anchors
    Ref<SceneObject> m_transfromFlyTowardsLocation_TopLeft;
    Ref<SceneObject> m_transfromFlyTowardsLocation_TopCenter;
    Ref<SceneObject> m_transfromFlyTowardsLocation_TopRight;
    Ref<SceneObject> m_transfromFlyTowardsLocation_CenterLeft;
    Ref<SceneObject> m_transfromFlyTowardsLocation_CenterCenter;
    Ref<SceneObject> m_transfromFlyTowardsLocation_CenterRight;
    Ref<SceneObject> m_transfromFlyTowardsLocation_BottomLeft;
    Ref<SceneObject> m_transfromFlyTowardsLocation_BottomRight;
    int nCurrentLocation = 1;

    // Tuning
    bool _DEBUG_InputButtons = false;
    bool mbFlagOnGround = false;
    float m_fFlyDuration_ToTopPart = 2;
    float m_fAirStunByReflectorBullet = 3;
    float m_fGroundStundAfterFalling = 7;
    float m_ToUse_GroundStundAfterFalling = 0;
    bool m_bTurnOnBlockerForReflection = true;
    Ref<Template> m_Template_VFX_ReflectorShield;
    Ref<Template> m_Template_VFX_ReflectorShield_Dissipate;
    Ref<Template> m_Template_VFX_CycloneAttack;
    EventPath sfx_Move;
    EventPath sfx_Sheid_Activate;
    EventPath sfx_Sheid_Deactivate;
    EventPath sfx_NeedleHunterHit_Dazed_Begin;
    EventPath sfx_NeedleHunterHit_Dazed_End;
    float mShieldTimer = 6;
    float mHowLongToWaitBeforeFiringNeedleHunter = 3;
    int _NormalAttackUsedBeforeNeedleHunter = 3;

    // Parts of the fight
    Ref<BulletHellController> m_BulletHellController;
    Ref<BulletReflectiveController> m_BulletReflectiveController;
    Ref<NeedleStichsController> m_needleStichsController;
    Ref<FloatingChasingObjectManager> m_FloatingChasingObjectManager;
    Ref<FloatingChasingObjectManager> m_FloatingChasingObjectManager_CreateFour;
    Ref<Collider> m_hurtBox;
    Ref<Collider> m_hurtBox_WhenUnattackable;
    Ref<SceneObject> m_sceneObject_ProjectileReflectionCollider;
    Ref<SceneObject> m_sceneObject_ProjectileReflectionCollider_Blocker;
    Ref<Seamstress_SchoolgirlSpawning> _schoolgirlSpawning;

    // Where the fight stands
    Vec3 m_vec3FlyingStartPos;
    Vec3 m_vec3FlyingEndPos;
    bool m_bCurrentlyMoving = false;
    float m_fFlyToTopCenterSpeed = 1;
    Curve m_curveEaseInOut = Curve::EaseInOut(0, 0, 1, 1);
    Ref<SeamstressEnitity> m_myCombatEntity;
    float m_fFlyLeftRight_Speed = 1;
    float fCurrentPositionX = 0.5f;
    int mPhase = 0;
    bool _InDamageGroundPhase = false;
    bool _IsDoingAttack_BulletHell = false;
    bool b_FallingFromHitByBulletReflect = false;
    bool bStunned = false;
    bool m_AI_FlytoTop = false;
    bool m_AI_FireBulletHellPattern = false;
    bool m_AI_FireReflector = false;
    bool m_AI_FireReflector_finish_Hit = false;
    bool m_AI_NeedleStichs = false;
    int nCurrentAttack = -1;
    int mBulletPatternIndex = -1;
    int _NormalAttackUsed = 0;
    VfxObject m_vfxObject_Shield;

    RoutineHandle _CoFlyToTop;
    RoutineHandle _coCurrentlyInGroundStundMode;
    RoutineHandle m_Corutine_AI;
    RoutineHandle m_Corutine_FlyLoop;
    RoutineHandle m_CurrentAttackPhase;
    RoutineHandle mCorutine_CurrentAI_Attack;
    RoutineHandle mCorutine_Snake;
    RoutineHandle mCorutine_Blast;
    RoutineHandle mCorutine_FiveSeaker;
    RoutineHandle mCorutine_Spiral;
    RoutineHandle mCorutine_NeedlTheading;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Check() override;

    void SetZLockOnPlayerSpawn(Ref<CombatEntity> player);
    void MuzzleOff() const;
    bool FallingOrHangingInAir() const;
    void PlayAt(const EventPath& sound) const;
    void Play(std::string_view clip) const;
    bool AnimationDone() const;
    Routine WaitThenStartAI();
    Routine RunningAIV3();
    /// One cycle of the fight; knocked out of the sky, she leaves it at its next step.
    Routine RunCycle();
    Routine ChangePhase();
    /// One attack of her phase's list, or her needle once she has made enough of them.
    Routine Attack();
    Routine CoFlyToTop(Vec3 start, Vec3 end, std::function<void()> inActionFinish);
    Routine CoFlyLoop();
    Routine CoGroundStun();
    Routine CoFlyBackToTop(MoveAnimationType inMoveAnimationtype);
    Routine WaitTilFire_NeedleHunter();
    Routine FinishPlayingConjure_Stop();
    Routine WaitForFlight();
    Routine WaitForPattern();
    Routine WaitForStitches();
};

} // namespace TVX

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "game/bosses/BossBaseEntity.h"

namespace TVX {

class CollisionResponse;
class DezodaSinglePillar;
class Player;
class TVX_Event;

/// The head prefect: a heavy brawler who fights with the ordinary brain and moves, and from her second phase on also
/// charges across the hall into its pillars and drops from the ceiling onto a player. Each phase change knocks her
/// down, and she gets up roaring, red with rage before the last, and charges at once.
class DezodaEntity : public BossBaseEntity {
public:
    enum class VO_meteor { butt_rubb, falling, jump_up, landed_hit, landed_miss, tackle, MAX };

    static void Describe(Type<DezodaEntity>& type);

    // Life
    void Awake() override;
    void Check() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnCollisionStay(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;

    // Combat
    bool CheckZPosition() const override;
    Ref<Template> GetVFX_HitSpeckAtVictim_Override() override;
    void BlockingRetaliate() override;
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void ReactGetHit() override;
    void ReactKnockdown() override;
    void ReactBlownback() override;
    void ReactGroundhit() override;
    void ReactHeldhit() override;
    void ChangeToLieState() override;
    bool IsCurrentlyLieState() const override;
    bool IsDezodaLyingDown() const;
    void DeathEvent(const SharedDamageInfo& info) override;
    void PlayDefeatedState() override;
    void HealthBelowChange() override;
    bool CameraFollowsFromTheStart() const override { return false; }

    bool m_bChangingPhase() const { return mChangingPhase_Hidden; }
    void Set_m_bChangingPhase(bool changing);

    // The shoulder tackle
    int HowManyBreakablePillarAreLeft() const;
    void StartSholderTackle();
    void EndSholderTackle();
    void AI_AttemptTackleAttack();
    /// Chases the nearest player that no pillar hides, on the side she faces first.
    void Tackle_FindTarget();
    void Tackle_TurnAround(int direction);
    void Tackle_TriggerEnter(Ref<CollisionResponse> response, Ref<Collider> other);
    void Tackle_TriggerExit(Ref<CollisionResponse> response, Ref<Collider> other);
    void CollisionResponse_SholderTackleToPillar(Ref<CollisionResponse> response, Ref<Collider> other);
    /// True, and the lie cut short, once she has lost enough while lying after a charge.
    bool Tackle_GetHitTooMuch();
    void BreakPillar(SceneObject& pillar);
    void BreakNearByPillar();
    void OnDefeated_SaveBrokenPillars();
    Ref<Player> ChasedPlayer() const { return mPlayerToChaseDuringTackle; }

    // The meteor
    void StartMeteor();
    /// One jump of the meteor.
    void ForceMeteorAttack();
    void EndMeteor();
    void Meteor_AttackColliderOnCollision_Callback(Ref<CollisionResponse> response, Ref<Collider> other);

    // The roar and the taunt
    void StartRoar(std::function<void()> onEnd);
    void EndRoar();
    void EndTaunt();

    void SetStartLyingSpecial();
    void SetEndLyingSpecial() { _IsLyingDownSpecial = false; }
    void ANIMATION_DoCameraShake();
    void ANIMATION_TurnOnSmoking() { EnableVFXSmoking(true); }
    void EnableVFXSmoking(bool enable);
    void PlaySpecialMoveVO(VO_meteor line);

    // Tuning and state that her body states share
    Ref<SceneObject> _Phase3_vfx_Smoking;
    Ref<Template> _Phase3_HitSpeckOverride;
    EventPath _sfx_CollideWithPillar;
    EventPath _sfx_SlapImpact;
    float _Meteor_HowCloseToPillarToDestroy_X = 3;
    float _Meteor_HowCloseToPillarToDestroy_Z = 1;
    std::vector<Ref<SceneObject>> tackle_SceneObjectOfBreakablePillar;
    std::vector<Ref<TVX_Event>> _EventCallsForBreakPillar;
    int mnDirectionToChase_SholderTackle = 0;
    bool mbCurrentlyTackle = false;
    float mfTackle_TackleIntermission = 30;
    float mfTackle_TackleIntermission_Countdown = 30;
    float mfTackle_LieDownTime = 10;
    float mfTackle_LieDownTime_Countdown = 10;
    bool mbTackle_StopAfterHittingPlayer = false;
    int _sholdertackle_DamageBeforeGetup = 30;
    float _sholdertackle_fTargetBehindTime = 1;
    float _sholdertackle_DoNotMoveZInital = 1;
    int healthAtTackleStart = 0;
    bool mbAI_AttemptSholderTackle = false;
    float mfPercentageOfMeteorAttackWhenFarAwayFromPlayer = 40;
    float mfMeteor_OutOfRange_X = 2.5f;
    float mfMeteor_OutOfRange_Z = 1;
    float mfMeteor_JumpSpeed = 1;
    float mfMeteor_AirTime = 10;
    Curve mAnimationCurve_AirMoving;
    float mfMeteor_AimAhead_X = 1.5f;
    float mfMeteor_AimAhead_Z = 10;
    float mfMeteor_FallSpeed = 1;
    bool mbMeteor_CollideWithCeiling = false;
    bool mbMeteor_CollideWithFloor = false;
    bool mbMeteor_HitSomeoneWhileLanding = false;
    float mfMeteor_MissDizzyTime = 10;
    float mfMeteor_MissDizzyTime_Countdown = 10;
    bool mbMeteorAttack = false;
    bool mbAI_MeteorAttack = false;
    int mMetor_AttackAttempsStartAtPhase3 = 3;
    int mMetor_AttackAttemps = 0;
    bool mbAllOutOfRange = false;
    float fGetupTimeFromStandard = 1.5f;

private:
    void DebugLog(std::string_view text) const;
    /// Lets go of every direction and button of her pad.
    void ClearPad() const;
    void LogReaction(std::string_view name) const;
    /// The slap's sound, and the gloat after a charge that flattened someone.
    void AfterLandingAHit();
    void UpdateSpecialAttacks();
    void CheckMeteorRange();
    void CountDownToTackle();
    /// Knockdowns are hers only while she changes phase or lies dazed after a missed meteor.
    bool CanBeKnockedDown() const override;
    bool CanStartSpecial() const;
    void SetHealthAtTackleStart(int stamina);
    void ActionCallback_FSM_StateChange();
    /// Her meteor's rise has met the ceiling, by contact or through its volume: she counts as off the floor.
    void ReachCeiling();

    bool mChangingPhase_Hidden = false;
    Ref<Player> mPlayerToChaseDuringTackle;
    std::vector<Ref<Player>> mLstPlayerToChase;
    bool _IsLyingDownSpecial = false;
    std::function<void()> mAction_RoarEnded;
    EventPath _vo_meteor_butt_rub;
    EventPath _vo_meteor_falling;
    EventPath _vo_meteor_jump_up;
    EventPath _vo_meteor_landed_hit;
    EventPath _vo_meteor_landed_miss;
    EventPath _vo_Tackle;
};

} // namespace TVX

#pragma once

#include <array>
#include <vector>

#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/SubBossBaseEntity.h"

namespace engine {
class TargetGroup;
}

namespace TVX {

class DeravaDizUdavAngel;
class QuadraticSpline;
class UI_HUD_Boss;

/// The twins' shared health and the director of their fight. It has no body of its own: Zudove and Duza forward every
/// hit to it, it keeps the phases, and it stages their joint attacks: the double tornado from the second phase, and
/// the rage wheel, alternating with it, in the third. At the third threshold the twin that took the blow falls, its
/// angel rises, and the other fights on untouchable until the angel and its body are beaten.
class DeravaDizUdavBossEntity : public BossBaseEntity {
public:
    enum class Twin { Zudove = 0, Duza = 1 };
    /// The phases as players count them: m_HealthPhase + 1.
    static constexpr int kFightPhaseTornado = 2;
    static constexpr int kFightPhaseRageWheel = 3;
    static constexpr int kFightPhaseAngel = 4;

    static void Describe(Type<DeravaDizUdavBossEntity>& type);

    void Awake() override;
    void Start() override;
    void Update() override {}
    void FixedUpdate() override {}
    void Check() override;
    bool ValidateHit(Collider& /*attack*/, Collider& /*defence*/, IAttacking& /*attacker*/) override { return true; }
    void DeathEvent(const SharedDamageInfo& info) override;
    void ReactGetHit() override { AfterReaction(); }
    void ReactKnockdown() override { AfterReaction(); }
    void ReactBlownback() override { AfterReaction(); }
    void ReactGroundhit() override { AfterReaction(); }
    void ReactHeldhit() override { AfterReaction(); }
    bool IsCurrentlyLieState() const override;
    Routine CoDeathBlow() override;
    void PlayDefeatedState() override;
    void HealthBelowChange() override;
    bool CameraFollowsFromTheStart() const override { return false; }
    /// Zudove's face stands for the pair, as on the boss bar's name; Duza's goes beside it.
    Ref<CombatEntity> Partner() const override { return Body(Twin::Duza); }

    /// A hit that a body or the angel took, to be taken from the shared pool.
    void DoDamage(const SharedDamageInfo& inDamageInfo, SubBossBaseEntity& inSubBoss);
    int FightPhase() const { return m_HealthPhase + 1; }

    Ref<SubBossBaseEntity> Body(Twin twin) const { return _Bosses[static_cast<size_t>(twin)]; }
    Ref<SubBossBaseEntity> GetOtherBoss(const SubBossBaseEntity* inBoss) const;
    Ref<SubBossBaseEntity> GetBossThatGotHitLast_Died() const { return _BossThatGotHitLast_Died; }
    Ref<SubBossBaseEntity> BossThatGotHitLast() const { return _BossThatGotHitLast; }
    bool IsOtherBossInDefeatLoop(const SubBossBaseEntity* inBoss) const;
    Ref<DeravaDizUdavAngel> Angel() const { return _Angel; }
    Ref<QuadraticSpline> RageWheelSpline() const { return _RageWheel_Spline; }

    // The joint attacks
    void StartDoubleTornado();
    void StartRageWheel();
    void PresetBeforeSpecialAttack();
    bool bossIsReady(const SubBossBaseEntity& boss) const;
    void DoDoubleTornado_JumpToLocation();
    void DoDoubleTornado_BothTogetherStart();
    void DoDoubleTornado_BothTogetherStart_OnEnter();
    void DoDoubleTornado_Finish();
    void DoRageWheel_JumpToLocation();
    void DoRageWheel_BothTogether_Air();
    void DoRageWheel_BothTogetherStartAir_OnEnter();
    void DoRageWheel_Finish();
    void DoRageWheel_FinishJoinTogether() { CameraTargetWeightSet(1, 1, 0, 0); }
    void EnableDisableBosses(int nBossID, bool bEnable);
    void KnockDown(CombatEntity& victim, int nFacingSign, Vec2 pushImpulse);
    void CameraTargetWeightSet(float p1, float p2, float duza, float vozevi);
    bool IsDoubleTornadoRunning() const { return bStartingDoubleTornado; }

    // The last phase and the defeat
    void StartPhase4();
    void DeathOnOneEnemy();
    void Phase4Starting();
    void FinishFakeDying();
    void ChangeHealthBar();
    void OnHudChange_Callback();
    void Set_CanHitLieDownDeadBoss(bool bEnable);
    void SetAngelGoToLocationToTopOfBody();
    void AngelReenterBody();
    bool IsOnPhase4() const { return bOnPhase4; }
    bool IsCoDeathing() const { return bCoDeathing; }
    int AmountLeftToGoAttackBody() const { return _AmountLeftToGoAttackBody; }

    float _RageWheel_Speed = 0.1f;
    float _RageWheel_Acceleration = 0.1f;
    bool _Debug_DoNotUseSpecialAttack = false;
    std::vector<float> _Phase2_DoubleTeam;
    std::vector<float> _Phase3_DoubleTeam;
    std::vector<float> _Phase4_DoubleTeam;
    int lastDoubleTeamAttack = 0;

private:
    static void DescribeFields(Type<DeravaDizUdavBossEntity>& type);
    void AfterReaction();
    void CheckAndPerformDoubleTeam();
    /// The first authored fraction that this check passes below, if any; then remembers where the phase stands.
    static bool PassesBelow(const std::vector<float>& fractions, float now, float& last);
    void TurnAIOfAll(bool enable) const;
    void BothHittable(bool hittable) const;
    void SetDefenceObjectsActive() const;
    /// Readies both bodies for a joint attack: unhittable, unturned, their brains idle.
    void GatherBodies() const;
    Routine Co_WaitUntilIdleThenDoChange(bool rageWheel);
    Routine CoChangeCameraWeight(std::array<float, 4> weights);
    Routine CoWaitUntilOtherIsInOtherDefeatedLoop();
    Routine waitUntilBothBegging();
    Ref<UI_HUD_Boss> FindHealthBar();

    Ref<engine::TargetGroup> _CameraTargetGroup;
    std::array<Ref<SubBossBaseEntity>, 2> _Bosses;
    Ref<QuadraticSpline> _RageWheel_Spline;
    Ref<SubBossBaseEntity> _BossThatGotHitLast;
    Ref<SubBossBaseEntity> _BossThatGotHitLast_Died;
    Ref<TVX_Event> _TVXEvent_BossDefeatFinal;
    SharedDamageInfo _LastDamageInfoFromDoDamage;
    Ref<SceneObject> _Transform_LocationOfStartDoubleTornado;
    bool bStartingDoubleTornado = false;
    bool _DoubleTornado_Together = false;
    Vec3 _DoubleTornado_EndingLocaiton;
    Ref<SceneObject> _Transform_LocationOfStartRageWheel_Air;
    bool _RageWheel_Together_Air = false;
    float _Phase2_LastPercentage = 1;
    float _Phase3_LastPercentage = 1;
    float _Phase4_LastPercentage = 1;
    int _AmountLeftToGoAttackBody = 3;
    Ref<UI_HUD_Boss> _HealthBarHud;
    bool bTransitionToPhase4 = false;
    bool bOnPhase4 = false;
    bool bCoDeathing = false;
    Ref<DeravaDizUdavAngel> _Angel;
    RoutineHandle _cameraBlend;
    RoutineHandle _finalBarWait;
};

} // namespace TVX

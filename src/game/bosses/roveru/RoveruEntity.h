#pragma once

#include "game/bosses/BossBaseEntity.h"
#include "game/combat/moves/ComboCondition.h"

namespace TVX {

class RoveruForceFieldObjectCircle;
class RoveruMatterCrusherController;
class RoveruStormController;
class RoveruWormChiController;

/// The chief executive on the tower's roof: she teleports beside a player and strikes with her mind, drops out of the
/// sky onto someone, rings herself with office furniture that she later flings outward, closes two walls on a player
/// and sends a trail of mines along the floor; in her last phase a storm breaks over the roof. Her brain and move
/// data choose the attacks, and her special moves name the body state that each begins.
class RoveruEntity : public BossBaseEntity {
public:
    /// Every teleport and landing puts her on the roof's raised platform.
    static constexpr float kStandingHeight = 0.8192244f;
    /// Where she goes when nobody is left to teleport to, and where her defeat plays.
    static constexpr Vec3 kCentre{0, kStandingHeight, -2.5f};

    static void Describe(Type<RoveruEntity>& type);

    // Life
    void Check() override;
    void Update() override;

    // Combat
    void ChangeToAttackState() override;
    void ReactGetHit() override;
    void ReactKnockdown() override;
    void ReactBlownback() override;
    void ReactGroundhit() override;
    void ReactHeldhit() override;
    void FallIntoPit(float delay, int damage) override;
    void FinishGetup() override;
    void AttackFinish() override;
    void DeathEvent(const SharedDamageInfo& info) override;
    void PlayDefeatedState() override;
    void HealthBelowChange() override;

    /// The ring is up, has something left in it, and has spun for long enough.
    bool CanFireForceField() const;
    /// Beside a random living player, on whichever side fits the roof; faces her towards that player.
    Vec3 WhereToLand_Teleport(float distance);
    /// Whether a point lies on the roof's walkable band; its height is not tested.
    bool CanTeleportTo(Vec3 position) const;
    /// Clamps a point into the band, depth first, then x to the width at that depth.
    Vec3 ClampToArena(Vec3 position) const;
    void SetAttackToIgnore();
    void GetupComplete();
    void ChangeStateToRoveruWormChiEnd();
    /// True while a phase change is pending or one of its states plays or is about to.
    bool IsChangingPhase() const;

    // Animation events
    void ANIMATION_ForceField_SummonObjects();
    void ANIMATION_ForceField_StartSpin();
    void ANIMATION_ForceField_ReadyToFire();
    void ANIMATION_ForceField_Fire();
    void ANIMATION_WormChi_Start() { StartWormChiAttack(); }
    void ANIMATION_WormChi_End() { EndWormChiAttack(); }
    void ANIMATION_MatterCrusher_Start() { StartMatterCrusherAttack(); }
    void ANIMATION_MatterCrusher_Slam() { SlamMatterCrusherAttack(); }
    void StartWormChiAttack();
    void EndWormChiAttack();
    void StartMatterCrusherAttack();
    void SlamMatterCrusherAttack();

    int nNumberOfTaunts = 0;
    float _Teleport_XDistanceAway_Normal = 3;
    float _SuperHeroLanding_DelayBeforeFalling = 2;
    float _SuperHeroLanding_FallSpeed = 2;
    /// Lower and upper bound of the depth at which she may land: the roof's own, so not authored.
    Vec2 _SuperHeroLanding_ZRange{-6, -0.5f};
    /// Half the roof's width at the lower and at the upper bound of that depth.
    Vec2 _SuperHeroLanding_X_OutwardRange{7, 6.5f};
    Ref<RoveruForceFieldObjectCircle> _roveruForceFieldObjectCircle;
    float _ForceField_HowLongUntilFire = 10;
    float _ForceField_TimeSinceLastSummon = 0;
    Ref<RoveruWormChiController> _roveruWormChiController;
    Ref<RoveruMatterCrusherController> _roveruMatterCrusherController;
    Ref<RoveruStormController> _roveruStormController;

private:
    void CheckForPhaseChange();
    void LetGoIfHeldByNobody();
    void ChangeToPhase2();
    void ChangeToPhase3();
    /// Knockdowns are hers only in a phase change or her taunt; otherwise she staggers.
    bool CanBeKnockedDown() const override;
    bool RingIsIdle() const;
    /// The walkable band narrows or widens with depth, from its width at the near edge to that at the far one.
    float ArenaHalfWidthAt(float z) const;
};

/// Lets the move graph fire the force field only once Roveru's ring can be fired.
class Roveru_CanFireForceField_Condition : public ComboCondition {
public:
    static void Describe(Type<Roveru_CanFireForceField_Condition>& type);

    bool IsComplete(CombatEntity& fighter, const ComboMove& comboMove) const override;
};

} // namespace TVX

#pragma once

#include "game/bosses/BossBaseEntity.h"

namespace TVX {

class DODED_Controller;

/// DODED's body: the boss that players hit. It keeps the frame's health phases but never acts by itself: every
/// reaction goes to the controller, and it can be hurt only while the controller's current state allows it.
class DODED_Entity : public BossBaseEntity {
public:
    static void Describe(Type<DODED_Entity>& type);

    void Awake() override;
    void Start() override;
    void Check() override;
    bool ValidateHit(Collider& attackCollider, Collider& defenseCollider, IAttacking& attacker) override;
    void DamageEvent(const SharedDamageInfo& info) override;
    void ChangeToAttackState() override {}
    void ReactGetHit() override;
    void ReactKnockdown() override;
    void ReactBlownback() override;
    void ReactGroundhit() override;
    void ReactHeldhit() override;
    bool CanWallBounce() override { return false; }
    void HealthBelowChange() override;
    /// The body never lies down: once beaten it counts as lying, so that the knock-out can finish.
    bool IsCurrentlyLieState() const override;
    bool CameraFollowsFromTheStart() const override { return false; }
    /// The step of the show, which is what DODED is doing; the body only stands and flinches.
    std::string FightStateName() const override;

    void _ANIMATION_PlayPhaseChangAudio() const;
    /// Defeats every other living enemy in the room, and never a player.
    void _ANIMATION_FormChange_AttackPlayerAndEnemies();

    Ref<DODED_Controller> Controller() const { return _DODED_Controller; }

    bool CanBeDamaged = false;
    bool m_ChangingPhase = false;

private:
    void ForwardReaction(ReactionType type);

    SharedDamageInfo _DamageInfoToEnemies;
    Ref<DODED_Controller> _DODED_Controller;
};

} // namespace TVX

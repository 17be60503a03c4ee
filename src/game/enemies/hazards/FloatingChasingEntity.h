#pragma once

#include "game/combat/CombatEntity.h"

namespace TVX {

class CollisionResponse;
class FloatingChasingObjectManager;

/// A hazard that a boss summons: it flies at a player, turns when it overshoots, explodes when a fighter of another
/// team comes into its blast, and dies at the first hit it takes. It steers its body itself, without the fighter's
/// movement.
class FloatingChasingEntity : public CombatEntity {
public:
    enum class WhichToTarget { MostLeftOfScreen, MostRightOfScreen, Player1, Player2 };

    static void Describe(Type<FloatingChasingEntity>& type);

    void SetSpawnBy(FloatingChasingObjectManager& manager);
    void FinishExploding() { GetObject().Destroy(); }
    void _Animation_PlayExplodeVFX();
    /// The blast's trigger relay calls it for whatever touches it.
    void ExplodeArea_OnTrigger(Ref<CollisionResponse> response, Ref<Collider> touching);

    /// Chooses whom to chase; with nobody in the slots the target stays as it was.
    void FindTarget();
    /// Toward the target, of length 1, or zero without one.
    Vec3 DirectionToTarget(bool flat) const;
    void FaceTarget();
    /// The death at the first hit: turned to the blow, with its burst.
    void DieFromHit();
    void Stop() const;

    // Any blow that reaches a reaction is its last.
    void DeathEvent(const SharedDamageInfo& info) override;
    void ReactGetHit() override { DieFromHit(); }
    void ReactKnockdown() override { DieFromHit(); }
    void ReactBlownback() override { DieFromHit(); }
    void ReactGroundhit() override { DieFromHit(); }
    void ReactHeldhit() override { DieFromHit(); }
    /// A hazard has no attack states: a move that a combo starts does nothing.
    void ChangeToAttackState() override {}

    Ref<SceneObject> mTarget;
    /// Only x counts: the speed of its flight.
    Vec3 mSpeed{};
    Ref<Template> mVFX_Death;
    Ref<Template> mVFX_Explode;
    Ref<Collider> mCollider_Hurtbox;
    Ref<Collider> mCollider_Hitbox;
    WhichToTarget mWhichToTarget = WhichToTarget::MostLeftOfScreen;

protected:
    void Awake() override;
    void FixedUpdate() override {}
    void OnDestroy() override;

private:
    Routine ExplodeNextFrame();

    Ref<FloatingChasingObjectManager> _spawnBy;
    bool _exploding = false;
};

} // namespace TVX

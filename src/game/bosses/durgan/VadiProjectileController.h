#pragma once

#include <vector>

#include "game/bosses/durgan/DurganProjectileController.h"

namespace engine {
class RigidBody;
} // namespace engine

namespace TVX {

class BulletProjectile_OtherCollisionAndTimer;
class BulletProjectiles;
class IDamageable;
class Player;

/// Vadi's shadow combo. A probe flies ahead; when it strikes a fighter, a volley of shadows follows it to that spot,
/// no further than the first wall, and Vadi rides the last of them there. A probe that strikes nothing, or no
/// fighter, turns the move into its failed form.
class VadiProjectileController : public DurganProjectileController {
public:
    static void Describe(Type<VadiProjectileController>& type);

    Ref<SceneObject> FireProjectile(int nFacing, TeamType inTeamType) override;

    void CombProjectileHitSomething_Callback(BulletProjectiles& whatBullet, IDamageable& whatWasDamaged);
    void CombProjectileDisappere_Callback(BulletProjectile_OtherCollisionAndTimer& whatBullet);
    void LastShadowProjectileHitSomething_Callback(BulletProjectiles& whatBullet, IDamageable& whatWasDamaged);
    void LastShadowProjectileDisappere_Callback(BulletProjectile_OtherCollisionAndTimer& whatBullet);

    void CombFailed_PlayFailed();
    /// Starts the volley.
    void CombHit();
    void LastShadowFinish(BulletProjectiles& lastBullet);
    void LastProjectileThrown();
    /// For animation events: ends the ride as a hit or a miss would.
    void LastProjectileEnds(bool bHitSomething);
    void SetNewPositionOfPlayerToLastBullet(BulletProjectiles& bullet);

    float DistanceToWall() const { return _fDistanceToWall; }
    float ComHitDistance() const { return _ComHitDistance; }
    bool IsRidingLastProjectile() const { return bLastProjectile; }

    std::vector<Ref<Template>> m_Template_VadiShadowProjectiles;
    float _Speed_X = 10;
    float _InbetweenTime = 0.25f;

protected:
    void Awake() override;
    void Check() override;
    void Update() override;

private:
    static constexpr float kNoWall = 100;

    Routine CoCombHit();
    /// The player is still in the move that the volley belongs to.
    bool StillInShadowCombo() const;
    /// On the last shadow, rather than struck or fallen off it.
    bool IsRiding() const;
    void UnsubscribeProbe();
    void UnsubscribeLastShadow(BulletProjectile_OtherCollisionAndTimer& shadow);
    void MeasureWallAhead(int nFacing);

    Ref<Player> _myPlayer;
    Ref<RigidBody> _myRigidBody;
    Ref<BulletProjectile_OtherCollisionAndTimer> _projectile;
    float _fDistanceToWall = kNoWall;
    bool bLastProjectile = false;
    Ref<BulletProjectile_OtherCollisionAndTimer> lastProjectile;
    float _ComHitDistance = 0;
};

} // namespace TVX

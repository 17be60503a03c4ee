#pragma once

#include "game/combat/projectiles/BulletProjectiles.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

/// A shadow's strike: it stops, changes its look and vanishes a second after it meets a fighter.
class VadiShadowComboProjectile : public BulletProjectile_OtherCollisionAndTimer {
public:
    static void Describe(Type<VadiShadowComboProjectile>& type);

    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) override;
    void SetOnHit();

private:
    Ref<SpriteComponent> _spriteComponent;
    Ref<Sprite> spriteToSwitchOnHit;
};

/// A shadow that only flies and strikes: it keeps no timer and never turns into an attack on the way.
class VadiCombProjectile : public BulletProjectiles {
public:
    static void Describe(Type<VadiCombProjectile>& /*type*/) {}

protected:
    void Start() override {}
    void Update() override {}
};

} // namespace TVX

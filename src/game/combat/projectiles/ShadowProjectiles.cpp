/*
 * Gives a shadow's strike one ending for three outcomes: a hit, a kill and a blocked hit each run
 * the base response and then the shared SetOnHit. The other projectile replaces the base Start and
 * Update with empty ones, so whatever those do does not happen for it.
 */
#include "game/combat/projectiles/ShadowProjectiles.h"

#include "engine/types/Type.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// Seconds that a spent strike lingers.
constexpr float kVanishAfterHit = 1;

} // namespace

REGISTER_TYPE(VadiShadowComboProjectile, BulletProjectile_OtherCollisionAndTimer);
REGISTER_TYPE(VadiCombProjectile, BulletProjectiles);

void VadiShadowComboProjectile::Describe(Type<VadiShadowComboProjectile>& type) {
    type.Field("_spriteComponent", &VadiShadowComboProjectile::_spriteComponent)
        .Field("spriteToSwitchOnHit", &VadiShadowComboProjectile::spriteToSwitchOnHit);
}

void VadiShadowComboProjectile::HitSomething(IDamageable& victim, const SharedDamageInfo& info) {
    // The base goes first so that the stop in SetOnHit has the last word on velocity.
    BulletProjectile_OtherCollisionAndTimer::HitSomething(victim, info);
    SetOnHit();
}

void VadiShadowComboProjectile::KilledSomething(IDamageable& victim, const SharedDamageInfo& info) {
    BulletProjectile_OtherCollisionAndTimer::KilledSomething(victim, info);
    SetOnHit();
}

void VadiShadowComboProjectile::HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) {
    BulletProjectile_OtherCollisionAndTimer::HitBlockingVictim(victim, info);
    SetOnHit();
}

void VadiShadowComboProjectile::SetOnHit() {
    // The sprite component is optional: without it the strike still stops and vanishes.
    if (_spriteComponent) _spriteComponent->sprite = spriteToSwitchOnHit;
    SetVelocity(0, 0, 0);
    GetObject().DestroyAfter(kVanishAfterHit);
}

} // namespace TVX

/*
 * Handles contacts that wall triggers relay: a 3D contact hands the bullet the wall's name and
 * lets it respond, while a 2D contact just switches the bullet's object off. Both know a bullet by
 * the start of its collider's name, so a pooled bullet named otherwise passes unnoticed.
 */
#include "game/combat/projectiles/OutOfBoundWallForBullets.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/types/Type.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/combat/projectiles/CollisionResponse.h"

namespace TVX {

REGISTER_TYPE(OutOfBoundWallForBullets);

void OutOfBoundWallForBullets::Describe(Type<OutOfBoundWallForBullets>& type) {
    type.Method("DisableBullet", &OutOfBoundWallForBullets::DisableBullet)
        .Method("DisableBullet2D", &OutOfBoundWallForBullets::DisableBullet2D);
}

void OutOfBoundWallForBullets::DisableBullet(Ref<CollisionResponse> response, Ref<Collider> other) {
    if (!response || !other || !other->Name().starts_with(BulletProjectiles::kPooledBulletName)) return;
    // Searches upwards because the collider that was hit may sit on a child of the bullet.
    if (const auto bullet = other->GetComponentInParent<BulletProjectiles>())
        bullet->WhenColidedWithWall(response->Name());
}

void OutOfBoundWallForBullets::DisableBullet2D(Ref<Collider2D> other) {
    Log::Info("DisableBullet 2D name = ");
    if (other && other->Name().starts_with(BulletProjectiles::kPooledBulletName)) other->GetObject().SetActive(false);
}

} // namespace TVX

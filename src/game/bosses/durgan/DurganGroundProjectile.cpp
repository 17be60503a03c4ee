/*
 * Runs a moving projectile that lives on a countdown and answers to the names of the triggers it
 * touches. Side walls mirror its motion along x, while the front and far-back walls set the sign
 * of its motion along z. After such a turn it plays an impact effect with the rotation it then
 * has. The tornado adds a second clock, which draws a new hit id at each interval.
 */
#include "game/bosses/durgan/DurganGroundProjectile.h"

#include <cmath>

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {

REGISTER_TYPE(DurganGroundProjectile, BulletProjectiles);
REGISTER_TYPE(Tobiru_Tornado_Projectile, DurganGroundProjectile);

void DurganGroundProjectile::Describe(Type<DurganGroundProjectile>& type) {
    type.Field("fTimerBeforeDisburse", &DurganGroundProjectile::fTimerBeforeDisburse)
        .Field("mTemplate_VFXWhenHitWall", &DurganGroundProjectile::mTemplate_VFXWhenHitWall);
}

void DurganGroundProjectile::FixedUpdate() {
    fTimerBeforeDisburse -= Time::FixedDeltaTime();
    if (fTimerBeforeDisburse <= 0) GetObject().Destroy();
}

void DurganGroundProjectile::ReverseDirection() {
    // The two fmod calls bring a negative yaw into range before the half turn: -90 becomes 270,
    // and 270 + 180 = 450 becomes 90. Pitch and roll are reset to zero.
    const float yaw = std::fmod(std::fmod(GetObject().Rotation().y, 360.0f) + 360.0f, 360.0f);
    const Vec3 turned{0, std::fmod(yaw + 180, 360.0f), 0};
    GetObject().SetRotation(turned);
    if (_vfxBody) _vfxBody.Vfx()->SetRotation(turned);
    const Vec3 v = Velocity();
    SetVelocity(-v.x, v.y, v.z);
}

void DurganGroundProjectile::ChangeDirectionZ(bool bUpBack) {
    const Vec3 v = Velocity();
    // Sets the sign instead of flipping it, so touching the same wall twice changes nothing more:
    // -3 becomes 3 and stays 3.
    SetVelocity(v.x, v.y, bUpBack ? std::abs(v.z) : -std::abs(v.z));
}

void DurganGroundProjectile::OnTriggerEnter(Collider& other) {
    const std::string& name = other.Name();
    if (name == "LeftCollision" || name == "RightCollision") {
        ReverseDirection();
    } else if (name == "FrontCollision") {
        ChangeDirectionZ(true);
    } else if (name == "FarBackCollision") {
        ChangeDirectionZ(false);
    } else {
        return;
    }
    if (mTemplate_VFXWhenHitWall) {
        const VfxObject wall =
            VfxManager::Get()->PlayInWorld(mTemplate_VFXWhenHitWall, VfxManager::Flags::FireAndForget, Position());
        if (wall) wall.Vfx()->SetRotation(GetObject().Rotation());
    }
}

void Tobiru_Tornado_Projectile::Describe(Type<Tobiru_Tornado_Projectile>& type) {
    type.Field("_WhenToChangeID", &Tobiru_Tornado_Projectile::_WhenToChangeID);
}

void Tobiru_Tornado_Projectile::Awake() {
    DurganGroundProjectile::Awake();
    HitId = UniqueHitId::GetId();
}

void Tobiru_Tornado_Projectile::Update() {
    BulletProjectiles::Update();
    // At most one new id is drawn per frame: a 0.25 s frame against an interval of 0.1 leaves
    // 0.15, which triggers the next change one frame later.
    _currentTime += Time::DeltaTime();
    // A fresh swing lets it strike again whoever it has already struck; the remainder carries over.
    if (_currentTime >= _WhenToChangeID) {
        HitId = UniqueHitId::GetId();
        _currentTime -= _WhenToChangeID;
    }
}

} // namespace TVX

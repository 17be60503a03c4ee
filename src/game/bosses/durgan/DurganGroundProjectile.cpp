#include "game/bosses/durgan/DurganGroundProjectile.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {

REGISTER_TYPE(DurganGroundProjectile, BulletProjectiles);
REGISTER_TYPE(Tobiru_Tornado_Projectile, DurganGroundProjectile);

void DurganGroundProjectile::Describe(Type<DurganGroundProjectile>& type) {
    type.Field("fTimerBeforeDisburse", &DurganGroundProjectile::fTimerBeforeDisburse)
        .Field("_vfxWall", &DurganGroundProjectile::_vfxWall);
}

void DurganGroundProjectile::FixedUpdate() {
    fTimerBeforeDisburse -= Time::FixedDeltaTime();
    if (fTimerBeforeDisburse <= 0) GetObject().Destroy();
}

void DurganGroundProjectile::OnTriggerEnter(Collider& other) {
    const std::string& name = other.Name();
    const Vec3 v = Velocity();
    if (name == "LeftCollision" || name == "RightCollision") {
        const Vec3 turned = GetObject().Rotation() + Vec3{0, 180, 0};
        GetObject().SetRotation(turned);
        if (_vfxBody) _vfxBody.Vfx()->SetRotation(turned);
        SetVelocity(-v.x, v.y, v.z);
    } else if (name == "FrontCollision") {
        SetVelocity(v.x, v.y, std::abs(v.z));
    } else if (name == "FarBackCollision") {
        SetVelocity(v.x, v.y, -std::abs(v.z));
    } else {
        return;
    }
    if (_vfxWall) {
        const VfxObject wall = VfxManager::Get()->PlayInWorld(_vfxWall, VfxManager::Flags::FireAndForget, Position());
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
    _currentTime += Time::DeltaTime();
    // A fresh swing lets it strike again whoever it has already struck; the remainder carries over.
    if (_currentTime >= _WhenToChangeID) {
        HitId = UniqueHitId::GetId();
        _currentTime -= _WhenToChangeID;
    }
}

} // namespace TVX

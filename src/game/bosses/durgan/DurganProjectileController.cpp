/*
 * Creates a projectile at this object's position plus an offset, gives it a team, an owner and a
 * velocity, and plays an optional muzzle effect. Both ways of firing end in Launch: one supplies
 * the authored values mirrored for the facing, the other passes on the caller's values untouched.
 * The owner is looked up once, in Awake, and handed to each projectile fired afterwards.
 */
#include "game/bosses/durgan/DurganProjectileController.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

constexpr Vec3 kTurnedLeft{0, 180, 0};

} // namespace

REGISTER_TYPE(DurganProjectileController);

void DurganProjectileController::Describe(Type<DurganProjectileController>& type) {
    type.Field("m_Template_Projectile", &DurganProjectileController::m_Template_Projectile)
        .Field("vec3_Offset", &DurganProjectileController::vec3_Offset)
        .Field("_reverseOffsetBaseOnFacing", &DurganProjectileController::_reverseOffsetBaseOnFacing)
        .Field("vec3_velocity", &DurganProjectileController::vec3_velocity)
        .Field("m_Template_MuzzleWhenFired_OneTime", &DurganProjectileController::m_Template_MuzzleWhenFired_OneTime);
}

void DurganProjectileController::Awake() {
    _Owner = GetComponentInParent<CombatEntity>();
}

Ref<SceneObject> DurganProjectileController::FireProjectile(int nFacing, TeamType inTeamType) {
    if (!m_Template_Projectile) {
        Log::Error("Missing Projectile prefab for {}", GetObject().Name());
        return nullptr;
    }
    Vec3 offset = vec3_Offset;
    // The offset is mirrored only when the flag asks for it, but the velocity is mirrored whenever
    // the facing is -1. With the flag set, an offset of 2 and a speed of 8 along x become -2 and
    // -8 for a fighter facing left.
    if (_reverseOffsetBaseOnFacing) offset.x *= static_cast<float>(nFacing);
    Vec3 velocity = vec3_velocity;
    if (nFacing == -1) velocity.x = -velocity.x;
    // Remembered for MyCreatedBullet(); a shot through FireProjectile_Input leaves this reference
    // as it was.
    _MyCreatedBullet = Launch(m_Template_Projectile, offset, velocity, nFacing, inTeamType);
    return _MyCreatedBullet;
}

Ref<SceneObject> DurganProjectileController::FireProjectile_Input(Vec3 offset, Vec3 velocity, int nFacing,
                                                                  TeamType inTeamType, Ref<Template> bulletToCreate) {
    return Launch(bulletToCreate, offset, velocity, nFacing, inTeamType);
}

Ref<SceneObject> DurganProjectileController::Launch(Ref<Template> bullet, Vec3 offset, Vec3 velocity, int nFacing,
                                                    TeamType inTeamType) {
    const Vec3 spawner = Position();
    const Ref<SceneObject> created = Instantiate(bullet, spawner + offset, GetObject().Rotation());
    // Team and BulletProjectiles are each optional on the template: whichever is absent is
    // skipped, and the object is still returned.
    if (const Ref<Team> team = created->GetComponent<Team>()) team->TeamType = inTeamType;
    if (const Ref<BulletProjectiles> projectile = created->GetComponent<BulletProjectiles>()) {
        projectile->SetFiredBy(_Owner);
        projectile->bInit = true;
        projectile->SetVelocity(velocity.x, velocity.y, velocity.z);
        projectile->TurnOnVFXBody(true, true);
    }
    if (m_Template_MuzzleWhenFired_OneTime) {
        // The flash appears at the spawner itself, without the projectile's offset.
        const VfxObject muzzle =
            VfxManager::Get()->PlayInWorld(m_Template_MuzzleWhenFired_OneTime, VfxManager::Flags::None, spawner);
        // The flash is drawn facing right; its first child turns it.
        if (muzzle && muzzle.Vfx()->ChildCount() > 0) {
            muzzle.Vfx()->Children().front()->SetRotation(nFacing == -1 ? kTurnedLeft : Vec3());
        }
    }
    return created;
}

} // namespace TVX

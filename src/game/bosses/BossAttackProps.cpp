/*
 * Implements small parts that boss attacks are built from: a combo condition on the health phase,
 * a fan of projectiles, a volume that sets off its enemy's attack, and a projectile left behind by
 * an object that is switched off. They do not call one another. The volume and the left-behind
 * projectile look up their team among their parents once, in Awake or Start, and rely on it in
 * later callbacks.
 */
#include "game/bosses/BossAttackProps.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/BossPhaseCondition.h"
#include "game/bosses/durgan/DurganEntity.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/combat/Team.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/core/scenes/SceneLoader.h"

namespace TVX {
namespace {

/// A fan's projectiles bounce this often before they go.
constexpr int kFanBounces = 2;

} // namespace

REGISTER_TYPE(BossPhaseCondition, ComboCondition);
REGISTER_TYPE(FireMultipleProjectile);
REGISTER_TYPE(EnterTrigger_AttackArea);
REGISTER_TYPE(TriggerProjectileOnDisable);

void BossPhaseCondition::Describe(Type<BossPhaseCondition>& type) {
    type.Field("nAtPhaseIndex", &BossPhaseCondition::nAtPhaseIndex)
        .Field("CheckThisIsBossPhaseIsGreaterThan", &BossPhaseCondition::CheckThisIsBossPhaseIsGreaterThan);
}

// A fighter that is not a boss never meets the condition. With nAtPhaseIndex at 1, phase 1 passes
// either way, while phases 2 and 3 pass only if the flag is set too.
bool BossPhaseCondition::IsComplete(CombatEntity& fighter, const ComboMove& /*comboMove*/) const {
    const auto* boss = dynamic_cast<const BossBaseEntity*>(&fighter);
    if (!boss) return false;
    return boss->m_HealthPhase == nAtPhaseIndex ||
           (CheckThisIsBossPhaseIsGreaterThan && boss->m_HealthPhase > nAtPhaseIndex);
}

void FireMultipleProjectile::ProjectileData::Describe(Type<ProjectileData>& type) {
    type.Field("projectileTemplate", &ProjectileData::projectileTemplate)
        .Field("spawnPosition", &ProjectileData::spawnPosition)
        .Field("velocity", &ProjectileData::velocity);
}

void FireMultipleProjectile::Describe(Type<FireMultipleProjectile>& type) {
    type.Field("spawnData", &FireMultipleProjectile::spawnData)
        .Method("FireProjectiles", &FireMultipleProjectile::FireProjectiles);
}

void FireMultipleProjectile::FireProjectiles() {
    for (const ProjectileData& entry : spawnData) {
        // An entry without a template is passed over, and the rest of the fan still fires.
        if (!entry.projectileTemplate) continue;
        const SceneObject& origin = entry.spawnPosition ? *entry.spawnPosition : GetObject();
        const Ref<SceneObject> created = Instantiate(entry.projectileTemplate, origin.Position(), origin.Rotation());
        const Ref<BulletProjectiles> projectile = created->GetComponent<BulletProjectiles>();
        if (!projectile) continue;
        // The fan turns with the component, not with each point.
        const Vec3 velocity = GetObject().TransformDirection(entry.velocity);
        projectile->SetVelocity(velocity.x, velocity.y, velocity.z);
        projectile->m_BounceCountBeforeDestroy = kFanBounces;
        projectile->bInit = true;
        projectile->TurnOnVFXBody(true, false);
    }
}

void EnterTrigger_AttackArea::Describe(Type<EnterTrigger_AttackArea>& type) {
    type.Field("mAttackType", &EnterTrigger_AttackArea::mAttackType);
}

void EnterTrigger_AttackArea::Awake() {
    mEnemyEntity = GetComponentInParent<EnemyEnitity>();
    mTeam = GetComponentInParent<Team>();
}

// The tests run from the volume's own setup to the other collider, and the attack is forced only
// once all of them pass. The other Team is looked for on the collider's own object, not among its
// parents.
void EnterTrigger_AttackArea::OnTriggerEnter(Collider& other) {
    if (!mEnemyEntity) return Log::Error("Missing mEnemyEntity");
    if (!mTeam) return Log::Error("Missing mTeam");
    const Ref<Team> otherTeam = other.GetComponent<Team>();
    if (!otherTeam) return Log::Error("Missing other Team");
    if (otherTeam->TeamType == mTeam->TeamType) return Log::Info("SameTeam do not do anything");
    // The foreman lifting a rock, or about to, lets whoever comes near be.
    if (const auto foreman = mEnemyEntity.As<DurganEntity>();
        foreman && (foreman->IsCarryingPickupObject() || foreman->StandsOnGrabSpot()))
        return;
    // Enemies other than a DurganEntity get here too, since the cast gives null for them.
    mEnemyEntity->ForceAttack(mAttackType);
}

void TriggerProjectileOnDisable::Describe(Type<TriggerProjectileOnDisable>& /*type*/) {}

void TriggerProjectileOnDisable::Start() {
    _TeamOfBullet = GetComponentInParent<Team>();
}

void TriggerProjectileOnDisable::OnDisable() {
    const Ref<SceneLoader> loader = SceneLoader::FindInstance();
    // A scene change also switches objects off, and must not leave new projectiles behind. Without
    // a loader the projectile is fired.
    if (loader && loader->_isSceneLoading) return;
    if (const Ref<DurganProjectileController> spawner = GetComponent<DurganProjectileController>()) {
        // _TeamOfBullet is still empty if the object is switched off before Start has run, or if
        // no parent has a Team; the projectile then counts as the enemy's.
        spawner->FireProjectile(1, _TeamOfBullet ? _TeamOfBullet->TeamType : TeamType::Enemy);
    }
}

} // namespace TVX

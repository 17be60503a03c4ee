#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

class Team;

/// Fires a fan of projectiles at once, each from its own point at its own velocity.
class FireMultipleProjectile : public Component {
public:
    struct ProjectileData {
        static void Describe(Type<ProjectileData>& type);

        Ref<Template> projectileTemplate;
        /// The component's own place when empty.
        Ref<SceneObject> spawnPosition;
        /// In the component's own frame.
        Vec3 velocity;
    };

    static void Describe(Type<FireMultipleProjectile>& type);

    void FireProjectiles();

    std::vector<ProjectileData> spawnData;
};

/// Makes its enemy attack as soon as a fighter of another team walks into the volume.
class EnterTrigger_AttackArea : public Component {
public:
    static void Describe(Type<EnterTrigger_AttackArea>& type);

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    EnemyAttackType mAttackType = EnemyAttackType::Quick;
    Ref<Team> mTeam;
    Ref<EnemyEnitity> mEnemyEntity;
};

/// Leaves a projectile behind when its object is switched off, unless a scene change does it.
class TriggerProjectileOnDisable : public Component {
public:
    static void Describe(Type<TriggerProjectileOnDisable>& type);

private:
    void Start() override;
    void OnDisable() override;

    Ref<Team> _TeamOfBullet;
};

} // namespace TVX

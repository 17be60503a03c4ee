#pragma once

#include "game/combat/Team.h"
#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// Fires a fighter's projectile from a point of its body. What it fires, from where and how fast is authored here;
/// the fighter gives only its facing and its team at the moment of firing.
class DurganProjectileController : public Component {
public:
    static void Describe(Type<DurganProjectileController>& type);

    /// The projectile created, or none without a template.
    virtual Ref<SceneObject> FireProjectile(int nFacing, TeamType inTeamType);
    /// Fires that template from that offset at that velocity, as given; the facing only turns the muzzle flash.
    Ref<SceneObject> FireProjectile_Input(Vec3 offset, Vec3 velocity, int nFacing, TeamType inTeamType,
                                          Ref<Template> bulletToCreate);

    Ref<SceneObject> MyCreatedBullet() const { return _MyCreatedBullet; }

    /// For a fighter facing right; callers may aim it before a shot.
    Vec3 vec3_velocity;

protected:
    void Awake() override;

private:
    Ref<SceneObject> Launch(Ref<Template> bullet, Vec3 offset, Vec3 velocity, int nFacing, TeamType inTeamType);

    Ref<CombatEntity> _Owner;
    Ref<Template> m_Template_Projectile;
    Vec3 vec3_Offset;
    bool _reverseOffsetBaseOnFacing = false;
    Ref<Template> m_Template_MuzzleWhenFired_OneTime;
    Ref<SceneObject> _MyCreatedBullet;
};

} // namespace TVX

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/physics/Physics.h"
#include "game/combat/hits/IAttacking.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxObject.h"
#include "game/space/entity/Entity.h"

namespace engine {
class RigidBody;
} // namespace engine

namespace TwoP5 {
class CollisionShape;
} // namespace TwoP5

namespace TVX {

class CombatEntity;
class Team;
using TwoP5::CollisionShape;

/// The blow that a kind of projectile deals.
class ProjectileSetting : public Asset {
public:
    static void Describe(Type<ProjectileSetting>& type);

    SharedDamageInfo mDamageInfo = std::make_shared<DamageInfo>();
};

/// The base of every projectile: it flies by its body, hurts fighters of other teams, and shows effects while it
/// waits, flies, hits and vanishes. It may start harmless and become an attack after a distance, and it bounces off
/// the bullet arena's bounds a set number of times.
class BulletProjectiles : public Entity, public IAttacking {
public:
    /// The fixed bounds of the bullet arena.
    static constexpr float kArenaLeft = -10;
    static constexpr float kArenaRight = 10;
    static constexpr float kArenaFloor = 0;
    static constexpr float kArenaCeiling = 8.6f;
    /// Keeps an effect's own sort priority.
    static constexpr int kOwnPriority = VfxHelper::kKeepPriority;
    /// The name of the bullet-pattern shooter's pooled bullets, which the arena's walls send back.
    static constexpr std::string_view kPooledBulletName = "Seamstress_BulletHell_Projectiles";

    static void Describe(Type<BulletProjectiles>& type);

    void SetFiredBy(Ref<CombatEntity> fighter) { _FiredBy = fighter; }
    void SetVelocity(float x, float y, float z);
    Vec3 Velocity() const;
    /// Waits, then flies at the target as it then stands, or at a random living player.
    void FireBullet(Ref<SceneObject> target, float fDelay, float fSpeed, float fTargetBulletZOffset,
                    bool bTurnOnMuzzleVFX, std::function<void()> OnFiredAfterDelay, std::string sfx_ToPlayWhenFire,
                    float fOffsetY);

    VfxObject TurnOnVFXBody(bool enable, bool inheritRotation);
    void TurnOffVFXBody();
    void TurnOnVFXMuzzle(bool enable);
    float GetDistanceTravelX() const { return std::abs(_PosXStart - Position().x); }
    Ref<ProjectileSetting> GetProjectileSetting() const { return mProjectileSetting; }

    /// From the arena's named wall volumes.
    void WhenColidedWithWall(std::string_view wallName);
    void ReflectX();
    void ReflectY();
    /// Ends its flight with the effect of vanishing at a wall.
    void TurnOffObject();

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) override;
    bool CheckZPosition() const override { return true; }
    Ref<Template> HitVfx() const override { return nullptr; }

    int m_BounceCountBeforeDestroy = 0;
    bool bInit = false;
    bool bPlayMuzzleDisburseVFXOnMuzzleOff = true;
    int _OverrideSortValue = kOwnPriority;
    std::string mSFX_WhenHitPlayer;
    std::string mSFX_WhenHitWall;
    Event<BulletProjectiles&, IDamageable&> OnHitSomething;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void Check() override;

    /// Which of the arena's fixed bounds it is moving through: the floor or ceiling, a side, or both at a corner.
    struct ArenaContact {
        bool vertical = false;
        bool horizontal = false;
        explicit operator bool() const { return vertical || horizontal; }
    };
    ArenaContact TouchedArenaBounds() const;
    /// That target, or else a living player's object; an error when there is neither.
    static Ref<SceneObject> TargetOrAnyPlayer(Ref<SceneObject> target);
    /// A delayed shot that finds neither its target nor a living player when it fires.
    virtual void NothingToAimAt();
    /// Against the arena's fixed bounds; says whether it touched one.
    virtual bool Update_WallCollisionTest();
    /// Deactivates it, and destroys it later if it is not to be reused.
    void DisableAfterHit(bool always);
    void PlayOnHitFighter(IDamageable& victim, bool facing);
    /// An effect in the world, sorted with this projectile's shape.
    VfxObject PlayAtProjectile(Ref<Template> effect, Vec3 at, int sameShapePriority = 0) const;
    /// Shows the shadow on the ground below the collider, or hides it where there is none within reach.
    std::optional<CastHit> CastShadow(Collider& collider, SceneObject& shadow) const;

    Ref<CombatEntity> _FiredBy;
    Ref<Template> mTemplate_VFXWhenHit;
    Ref<Template> mTemplate_VFXWhenHitPlayer_Disburst;
    Ref<Template> mTemplate_VFXWhenHitWall_Disburst;
    bool _KILLVFX_Body = false;
    Ref<Template> mTemplate_VFX_Body;
    VfxObject _vfxBody;
    Ref<Template> mTemplate_VFX_Muzzle;
    VfxObject _vfxMuzzle;
    Ref<Template> mTemplate_VFX_Muzzle_Disburst;
    bool mDestroyOnHitEntity = true;
    bool mTrueDestroy = true;
    Ref<CollisionShape> mCollisionShape;
    float _DistanceAsPassive = -1;
    float _PosXStart = 0;
    int _LayerMaskAttack = -1;
    Ref<RigidBody> _rigidBody;
    Ref<TVX::Team> m_Team;
    bool _OverrideSort = true;
    bool _HitSomething_SetFacing = false;
    Ref<ProjectileSetting> mProjectileSetting;

private:
    /// Shows an attached effect again where the projectile is, or starts it from its template.
    void ResumeOrPlay(VfxObject& shown, const Ref<Template>& effect, VfxManager::Flags flags, int priority);
    Routine DelayAndAim(Ref<SceneObject> target, float fDelay, float fSpeed, float fTargetBulletZOffset,
                        bool bTurnOnMuzzleVFX, std::function<void()> OnFiredAfterDelay, std::string sfx,
                        float fOffsetY);
};

/// A projectile that vanishes after a while, after a distance, or at solid scenery.
class BulletProjectile_OtherCollisionAndTimer : public BulletProjectiles {
public:
    static void Describe(Type<BulletProjectile_OtherCollisionAndTimer>& type);

    void Fire_OnDisappear() { OnDisappear.Invoke(*this); }
    void UpdateDestroy();
    /// Counts only for a kind that vanishes after a distance.
    void SetDistanceTravelToDestroy(float distance) { _DistanceTravelToDestroy = distance; }
    void TempShadow();

    Event<BulletProjectile_OtherCollisionAndTimer&> OnDisappear;

protected:
    void Update() override;
    void FixedUpdate() override {}
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    Ref<Collider> OwnCollider();

    Ref<SceneObject> mShadow;
    float raycastDistance = 25;
    float raycastStartHeight = 0.5f;
    float fLifeTime = 1;
    float fLifeTimeCounter = 0;
    bool _DestroyByDistance = false;
    float _DistanceTravelToDestroy = 0;
    float _DistanceTravelToDestroy_Extended = 0;
    bool _IgnoreFrontBackWall = false;
    float _IgnoreFrontBackWall_DistanceAhead = 1;

private:
    Ref<Collider> _collider;
    std::optional<CastHit> _raycastHit_Shadow;
    bool _LastRaycastShadowHit = false;
    bool _ended = false;
};

} // namespace TVX

#pragma once

#include <functional>

#include "engine/base/Curve.h"
#include "game/combat/projectiles/BulletProjectiles.h"

namespace engine {
class Collider2D;
} // namespace engine

namespace TVX {

/// A boss's needle-like orb: it turns to follow a player while it charges, flies at them, and bounces off the arena
/// a few times. Once it has bounced it can strike the boss; a player hit or its last bounce sends it gliding back to
/// where it appeared, which counts as a miss.
class BulletReflectiveController : public BulletProjectiles {
public:
    static void Describe(Type<BulletReflectiveController>& type);

    BulletReflectiveController();

    /// Shows it at the start, turning to its target. The delay, speed and hit callback are not used.
    void FireBullet(Vec3 vec3_startPos, Ref<SceneObject> target, float fDelay, float fSpeed, float fTargetBulletZOffset,
                    bool bTrackTargetWhileInDelay, std::function<void()> inAction_End_Missed,
                    std::function<void()> inAction_End_Hit);
    void FireBullet_NowGo(Ref<SceneObject> target, float fDelay, float fSpeed, float fTargetBulletZOffset);
    bool HadBounceOnce() const { return m_BounceCount > 0; }
    bool IsShooting() const { return m_IsShooting; }
    int BounceCount() const { return m_BounceCount; }
    void PlayHitPlayerSFXAndVFX(bool bMoveBackToStart);
    void MoveBackToStart();
    void Collision2DResponse_callback(Ref<Collider2D> other);
    void SwapWithNewVFX(bool bInstantKillVFX);
    void ReflectX(Vec3 currentVelocity);
    void ReflectY(Vec3 currentVelocity);
    float fDegreeForRight(const SceneObject& target) const;
    void TrackTarget(Ref<SceneObject> target);

    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) override;
    Ref<Template> HitVfx() const override { return _vfxHitPlayer; }
    Ref<Template> GetVFXHitPlayer() const { return _vfxHitPlayer; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override { Update_WallCollisionTest(); }
    void OnTriggerEnter(Collider& other) override;
    bool Update_WallCollisionTest() override;
    void NothingToAimAt() override;

private:
    /// A bounce, if any are left; otherwise it glides back.
    void Bounce(bool vertical, bool horizontal);
    void ReachBoss(Collider& boss);
    void OnBlocker(std::string_view name, Vec3 v);
    VfxObject PlayOnImage(Ref<Template> effect) const;
    void PlayHere(Ref<Template> effect, Vec3 at) const;
    Routine Track(Ref<SceneObject> target);
    Routine CoMoveBackToStart();

    Ref<SceneObject> m_transfrom_2DImage_Parent;
    Ref<SceneObject> m_transfrom_2DImage;
    Ref<Collider> mCollider_HitBox;
    int m_BounceCountMax = 4;
    float m_DurationToMoveBackToStart = 3;
    Ref<Collider> m_Collider_Arrow;
    VfxObject _orbBody;
    Ref<Template> _vfxAppear;
    Ref<Template> _vfxDisperse;
    Ref<Template> _vfxHitBoss;
    Ref<Template> _vfxHitWall;
    Ref<Template> _vfxHitPlayer;
    std::string sfx_Throw_Needle;
    std::string sfx_Needle_Hit_Shield;
    std::string sfx_Needle_Hit_Wall;
    std::string sfx_Needle_Hit_Boss;
    std::string sfx_Needle_Hit_Player;
    int m_BounceCount = 0;
    Vec3 m_vec3StartPos;
    Curve m_curveEaseInOut = Curve::EaseInOut(0, 0, 1, 1);
    bool m_IsShooting = false;
    std::function<void()> m_Action_End_Missed;
    float _Speed = 10;
    RoutineHandle _tracking;
};

} // namespace TVX

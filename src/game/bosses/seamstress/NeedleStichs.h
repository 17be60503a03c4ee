#pragma once

#include <functional>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "engine/scene/SceneEvent.h"
#include "game/combat/hits/PropAttacker.h"
#include "game/space/effects/VfxObject.h"
#include "game/space/entity/Entity.h"

namespace kqExternals {
class VfxManager;
} // namespace kqExternals

namespace engine {
class Collider2D;
class ParticleSystem;
class RigidBody2D;
} // namespace engine

namespace TVX {

class CollisionResponse;
class NeedleStichBullet;

/// The blows of the stitches: one for a needle in flight, one for a burning thread.
class SeamstressThreadDamageInfo : public Asset {
public:
    static void Describe(Type<SeamstressThreadDamageInfo>& type);

    SharedDamageInfo mDamageInfo_ArrowHead;
    SharedDamageInfo mDamageInfo_OnBurst;
};

/// Where one stitch starts, which way it points and how far its needle flies.
struct SingleStichBulletData {
    static void Describe(Type<SingleStichBulletData>& type);

    Vec2 m_vec2_Position;
    float m_fRotationZ = 0;
    float m_fDistanceToMove = 10;
};

/// One layout of the stitches, an entry for each.
struct GroupOfStichBulletPositionAndRotation {
    static void Describe(Type<GroupOfStichBulletPositionAndRotation>& type);

    std::vector<SingleStichBulletData> mSitchData;
};

/// Shoots the stitches of one layout one after another; once the last needle has arrived, the threads change colour,
/// catch fire and burn away, and the run ends.
class NeedleStichsController : public Component {
public:
    static void Describe(Type<NeedleStichsController>& type);

    void StartShooting(std::function<void()> inAction_End, bool bFireRandom, int nIndexToShoot,
                       std::function<void(int)> onStartShooting);
    /// Ends a run at once, or resets the stitches again when none runs; calls the end action either way.
    void EndShooting();
    const std::vector<Ref<NeedleStichBullet>>& GetAllNeedleStichBullet() const { return allNeedleStichbullet; }
    bool SaveDataToIndex(int nIndex);
    bool LoadDataToIndex(int nIndex);

    Gradient mGradientBeforeDisburse;
    float m_fWaitSecondsBeforeSetOnFire = 3;
    float m_fSetOnFireDuration = 5;
    float m_fBurnAwayDuration = 1;
    EventPath sfx_thread_burnAway;
    std::vector<GroupOfStichBulletPositionAndRotation> m_GroupOfSingleStichData;
    Ref<SeamstressThreadDamageInfo> _DamageInfo;
    std::vector<Ref<NeedleStichBullet>> allNeedleStichbullet;
    std::function<void()> m_ActionEndOfFire;
    int m_IndexDataToSet = 0;
    int m_finishShooting = 0;
    std::function<void(int)> OnStartShooting;

private:
    void Awake() override;
    void Check() override;

    bool SetAndShoot(int nIndexDataGroup, int nIndexStichToShoot);
    void StateChangeOfBullet_Callback(int inState);
    Routine WaitThenSetOnFire();
    void SetParticleSystemTrailGradiantColor(Color inColor);
    bool CheckToolIndex(int nIndex) const;

    std::vector<Ref<ParticleSystem>> allParticleSystemBeforeDisburse;
    Color _keyColour{1, 1, 1, 1};
    RoutineHandle _fire;
};

/// One stitch: a warning line, then a needle that flies along it drawing its thread, which later burns.
class NeedleStichBullet : public Component {
public:
    enum class State { ReadyToShoot, WarningBeforeShooting, Shooting, ReadyToSetOnFire, CurrentlyOnFire, BurnAway };

    static void Describe(Type<NeedleStichBullet>& type);

    void ChangeState(State toChangeTo);
    void ShootStichBullet() { ChangeState(State::WarningBeforeShooting); }
    void SetToDefault() { ChangeState(State::ReadyToShoot); }
    void SetOnFire() { ChangeState(State::CurrentlyOnFire); }
    void SetBurnAway() { ChangeState(State::BurnAway); }
    State CurrentState() const { return m_State; }
    void OnEnter_GroundOrWall(Ref<CollisionResponse> collisionResponse, Ref<Collider> other);
    void OnExit_GroundOrWall(Ref<CollisionResponse> collisionResponse, Ref<Collider> other);
    std::vector<Ref<ParticleSystem>> GetParticleSystems() const;

    float m_fDistanceToMove = 10;
    float m_fSpeed = 1;
    float m_WarningDuration = 1;
    float m_Warning_MaxScale = 1;
    Curve m_WarningCurve = Curve::EaseInOut(0, 0, 1, 1);
    /// Raised with the new state after every change.
    SceneEventOf<int> m_Action_StateChange;
    Ref<SceneObject> m_transformMovable;
    Ref<SceneObject> m_transformArrowHead;
    Ref<SceneObject> m_transformArrowHead_VFX_Forward;
    Ref<SceneObject> m_transformArrowHead_VFX_Backward;
    Ref<SceneObject> m_transformArrowImage;
    Ref<SpriteComponent> mSpriteComponent_Thread;
    Ref<SpriteComponent> m_SpriteThead;
    /// The thread's own body and line, on the flat plane of the screen.
    Ref<RigidBody2D> m_rigidbody2d_thread;
    Ref<Collider2D> m_boxCollider_line;
    Ref<SpriteComponent> m_spriteComponent_Warning;
    Ref<SceneObject> m_SceneObject_Thread_Collision;
    Ref<Template> m_Template_Thread_Warning;
    Ref<Template> m_Template_Thread_Projectile;
    Ref<Template> m_Template_Thread_Projectile_NeedleOnly;
    Ref<Template> m_Template_NeedleWallHit;
    Ref<Template> m_Template_Disburse;
    VfxObject mVFXobject_Projectile;
    VfxObject mVFXobject_Projectile_NeedleOnly;
    EventPath sfx_thread_intro_warning;
    EventPath sfx_thread_shoot;
    EventPath sfx_thread_impact;
    State m_State = State::ReadyToShoot;

private:
    void OnDestroy() override;
    void Check() override;

    /// Back at the start of its line, with nothing of the last flight left.
    void PutBack();
    /// Clears both thread sprites; the thread's damage volume stays on only while it burns.
    void HideThread(bool harmful) const;
    void BeginWarning(kqExternals::VfxManager& effects);
    void BeginFlight(kqExternals::VfxManager& effects);
    void SetThreadAlight(kqExternals::VfxManager& effects);
    void KillFlightEffects();
    void ShowThread(float length) const;
    void PlayWallHit(Ref<SceneObject> anchor) const;
    /// Whether the tip touches one of the arena's bullet walls while heading into it, or out of it.
    bool HeadingInto(const Collider& wall, bool into) const;
    Routine Warning();
    Routine Flight();

    RoutineHandle _running;
};

/// The harm of a stitch: a needle in flight, or a burning thread. Both are unblockable.
class NeedleStichAttack : public Entity, public PropAttacker {
public:
    static void Describe(Type<NeedleStichAttack>& type);

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }

    Ref<SeamstressThreadDamageInfo> _ThreadDamageInfo;
    SharedDamageInfo mDamageInfo;

protected:
    void OnEnable() override { HitId = UniqueHitId::GetId(); }
    void Check() override;
    virtual SharedDamageInfo Record() const = 0;
};

class NeedleStich_NeedleAttack : public NeedleStichAttack {
public:
    static void Describe(Type<NeedleStich_NeedleAttack>& /*type*/) {}

protected:
    SharedDamageInfo Record() const override;
};

class NeedleStich_TreadAttack : public NeedleStichAttack {
public:
    static void Describe(Type<NeedleStich_TreadAttack>& /*type*/) {}

protected:
    SharedDamageInfo Record() const override;
};

/// Sizes a burst effect to the thread it bursts from.
class SeamstressNeedleDisperseVfx : public Component {
public:
    static void Describe(Type<SeamstressNeedleDisperseVfx>& type);

    void Setup(float scale, float rotation);

    /// One count for each particle system among its children.
    std::vector<int> Bursts;
};

} // namespace TVX

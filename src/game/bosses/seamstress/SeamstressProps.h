#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "game/combat/hits/IAttacking.h"
#include "game/core/Game.h"
#include "game/space/sorting/CollisionShape.h"

namespace TVX {

class BulletReflectiveController;

class CombatEntity;
class IDamageable;
class SeamstressController;
class SeamstressEnitity;

/// Sends a pair of schoolgirls in from both sides of the atelier every few of the Seamstress's attacks, as long as
/// none is left from the last pair.
class Seamstress_SchoolgirlSpawning : public Component {
public:
    static void Describe(Type<Seamstress_SchoolgirlSpawning>& type);

    void SpawnSchoolGirl_FromSeamstress();
    void SpawnSchoolGirl();
    void SpawnSchoolgirl(Vec3 pos, int facing);

    Ref<Template> _Template_SchoolGirl;
    Ref<SceneObject> _SpawnLocationLeft;
    Ref<SceneObject> _SpawnLocationRight;
    Ref<Template> _VFX_SpotLight;
    int _currentSpawnCount = 0;
    int _HowManyToCallBeforeSpawning = 3;

private:
    void Check() override;
};

/// The hurt box of the flying Seamstress: blows pass to her hit rules, but nothing grabs her or bowls her over.
class DefenseColliderSeamstressFlying : public Component {
public:
    enum class WhatToDoOnHit { None, HurtHP, NeedleHunterDamage };

    static void Describe(Type<DefenseColliderSeamstressFlying>& type);

    bool Attemp_Hit(Collider& other, IAttacking& inOtherIAttacker);

    Ref<SeamstressController> _SeamstressController;
    WhatToDoOnHit _whatToDoOnHit = WhatToDoOnHit::NeedleHunterDamage;
    int _HitUntilNeedleHunterReactionMax = 5;
    int _HitUntilNeedleHunterReaction = 5;
    Ref<Template> mTemplate_VFX_HitByPlayer_NoDamage;
    EventPath mSFX_HitByPlayer_NoDamage;
    Ref<CollisionShape> mCollisionShape;
    Ref<SeamstressEnitity> mSeamstressEntity;
    Ref<CombatEntity> mCombatEntity;
    Ref<IDamageable> _myDamagable;
    Ref<Collider> _myCollider;

private:
    void Awake() override;
    void Check() override;
    void OnTriggerEnter(Collider& other) override;
};

/// The striking box of the thrown needle: the needle carries it, and a player it strikes sends the needle home.
class NeedleHunterCollisionController : public Component, public IAttacking {
public:
    static void Describe(Type<NeedleHunterCollisionController>& /*type*/) {}

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) override;
    bool CheckZPosition() const override { return true; }
    Ref<Template> HitVfx() const override;

    Ref<BulletReflectiveController> mBulletReflectController;
    Ref<RigidBody> myRidgidBody;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Check() override;
    void SendHome() const;
};

/// Shows the needle's body whenever the needle is out.
class NeedleHunterBodyVFX : public Component {
public:
    static void Describe(Type<NeedleHunterBodyVFX>& type);

    void SetBodyActive(bool bEnable) const;

    Ref<SceneObject> mSceneObject_Body;

private:
    void OnEnable() override { SetBodyActive(true); }
};

/// A designer's list of the Seamstress's actions; the fight follows its own schedules instead.
class Seamstress_AIPattern : public Component {
public:
    enum class AI_Action {
        DoNext,
        FlyLeft,
        FlyCenter,
        FlyRight,
        FireDownSprayPattern_OneAtATime,
        FireAllDirection_OneBulletAtATime,
        FireDownSprayPattern_AllAtOnceGroup,
        FireAllDirection_Spiral,
        AimAtPlayer_Track,
        AimAtPlayer_Warning,
        FireReflectorShot,
    };

    static void Describe(Type<Seamstress_AIPattern>& type);

    std::vector<AI_Action> m_All_AIAction;
};

} // namespace TVX

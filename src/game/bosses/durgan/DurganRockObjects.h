#pragma once

#include <vector>

#include "game/combat/weapons/Weapon.h"
#include "game/core/Singleton.h"

namespace TVX {

/// A big rock in someone's arms: it halves a player's speed, the foreman throws it down at where his target is
/// going, a player throws it straight ahead, and it shatters on the first thing it meets.
class DurganStage_BigRockObject : public Weapon {
public:
    static void Describe(Type<DurganStage_BigRockObject>& type);

    bool CheckZPosition() const override { return true; }
    void Pickup(CombatEntity& fighter) override;
    void Drop() override;

    void SetTargetBeforeThrow(Ref<CombatEntity> inTarget) { _combatEntity_Target = inTarget; }
    Ref<CombatEntity> Target() const { return _combatEntity_Target; }
    Vec3 GetDirectionOfWhereItShouldFlyTowards() const;
    void TurnOnAlert() const;
    /// Takes it from whoever holds it and breaks it, and sends a player who held it back to standing.
    void ForceDrop();
    void SetPlayerSpeedModifier(bool bSlowdown) const;

    float _AimAhead_X = 1.5f;
    float _AimAhead_Z = 10;
    bool _OnlyAimAheadWhenRunningAway = true;
    Ref<Template> _VFX_OnBreak;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    Routine _Throw() override;

private:
    void Shatter();
    void OnFlightContact(const SceneObject& other);

    Ref<CombatEntity> _combatEntity_Target;
};

/// A small rock of the rains: it hovers where it appears, then drops straight down and shatters on what it meets.
class DurganStage_SmallRockObject : public Weapon {
public:
    static void Describe(Type<DurganStage_SmallRockObject>& type);

    /// Holds it at its height until it is thrown.
    void ZeroVelocity();
    void Drop() override;

    Ref<Template> _VFX_OnBreak;
    bool bFallingAsThrow = false;

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    Routine _Throw() override;

private:
    void OnContact(const SceneObject& other);
    void Break(bool playEffect);

    bool _hovering = false;
};

/// Every big rock in play, so that the foreman can clear them all.
class BigRockWatcher : public Singleton<BigRockWatcher> {
public:
    static void Describe(Type<BigRockWatcher>& type);

    void AddObject(Ref<SceneObject> object) { lstObject.push_back(object); }
    void RemoveObject(const Ref<SceneObject>& object);
    int GetTotalObjectCount() const { return Count(lstObject); }
    const std::vector<Ref<SceneObject>>& GetList() const { return lstObject; }

    std::vector<Ref<SceneObject>> lstObject;
};

} // namespace TVX

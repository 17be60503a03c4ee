#pragma once

#include "game/enemies/states/EnemyAttackStates.h"
#include "game/enemies/states/EnemyReactionStates.h"

namespace TVX {

class ThrowMoveDescription;

/// Holding a grabbed fighter, until an attack or the grab's end moves it on. A hold that has ended without a blow or
/// a throw (the victim taken from the hands) lets it go back to its feet.
class EnemyMasterIdle : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "MasterIdle"; }
};

/// A hit on the held fighter.
class EnemyMasterAttack : public EnemyAttack {
public:
    void OnFixedUpdate() override;
    void OnExit() override;
};

class EnemyMasterThrow : public EnemyAttack {
public:
    void OnEnter() override;
    void OnExit() override;
};

/// Held by another fighter. A hold that its holder has ended without a throw (its break move, a blow that floors it,
/// its hands taken by something else) lets it go back to its feet, or it would hang there for good.
class EnemySlaveIdle : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "SlaveIdle"; }
};

/// Thrown by the fighter that holds it.
class EnemySlaveThrow : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    Ref<ThrowMoveDescription> masterMove;
};

/// Hit while held, without being pushed or pulled.
class EnemyHeldhit : public EnemyGetHit {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    bool AlignHorizontal() const override { return false; }
    bool AlignDepthical() const override { return false; }
    bool VictimReactionApplyImpulse() const override { return false; }
};

/// The carrying states, whose animations name the weight of the load.
class EnemyCarryState : public EnemyStates {
public:
    std::string EnterAnim() const override;

protected:
    /// The pad's decision while it carries something; false when nothing is carried.
    bool CarryDecision(bool walking) const;
};

class EnemyPickupObject : public EnemyCarryState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
    std::string_view EnterAnim_Weapon() const override { return "Pickup"; }

protected:
    std::string_view AnimSuffix() const override { return "ObjectPickup"; }
};

class EnemyObjectCarryIdle : public EnemyCarryState {
public:
    void OnUpdate() override;
    std::string_view EnterAnim_Weapon() const override { return "Idle"; }

protected:
    std::string_view AnimSuffix() const override { return "ObjectCarryIdle"; }
};

class EnemyObjectCarryWalk : public EnemyCarryState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    std::string_view EnterAnim_Weapon() const override { return "Walk"; }

protected:
    std::string_view AnimSuffix() const override { return "ObjectCarryWalk"; }
};

class EnemyObjectCarryRun : public EnemyObjectCarryWalk {
public:
    void OnUpdate() override;
    std::string_view EnterAnim_Weapon() const override { return "Run"; }

protected:
    std::string_view AnimSuffix() const override { return "ObjectCarryRun"; }
};

class EnemyObjectThrow : public EnemyCarryState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    std::string_view EnterAnim_Weapon() const override { return "Throw"; }

protected:
    std::string_view AnimSuffix() const override { return "ObjectThrow"; }
};

class EnemyObjectSwing : public EnemyCarryState {
public:
    void OnFixedUpdate() override;
    std::string_view EnterAnim_Weapon() const override { return "Attack"; }

protected:
    std::string_view AnimSuffix() const override { return "ObjectSwing"; }
};

} // namespace TVX

#pragma once

#include "game/player/states/PlayerCombatStates.h"

namespace TVX {

class ThrowMoveDescription;

// Holding a fighter, being held, and carrying objects.

/// Holding a grabbed fighter. A hold that has ended without a blow or a throw (the victim taken from the hands) lets
/// it go back to its feet.
class PlayerMasterIdle : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("MasterIdle"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// Held by another fighter. A hold that its holder has ended without a throw (its break move, a blow that floors it,
/// its hands taken by something else) lets it go back to its feet.
class PlayerSlaveIdle : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("SlaveIdle"); }
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// A blow to the fighter held.
class PlayerMasterAttack : public PlayerAttack {
protected:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class PlayerMasterThrow : public PlayerAttack {
protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    Ref<ThrowMoveDescription> _masterMove;
    float _OldGravityScale = 1;
    int nFacing = 1;
};

/// Thrown by the enemy that held this player.
class PlayerSlaveThrow : public PlayerStates {
protected:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class PlayerPickupObject : public PlayerStates {
protected:
    std::string EnterAnim() const override { return CarryAnim("ObjectPickup"); }
    std::string EnterAnim_Weapon() const override { return "Pickup"; }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class PlayerCatchObject : public PlayerStates {
protected:
    std::string EnterAnim() const override { return CarryAnim("ObjectCatch"); }
    std::string EnterAnim_Weapon() const override { return "Catch"; }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class PlayerObjectCarryIdle : public PlayerStates {
protected:
    std::string EnterAnim() const override { return CarryAnim("ObjectCarryIdle"); }
    std::string EnterAnim_Weapon() const override { return "Idle"; }
    void OnUpdate() override;
};

class PlayerObjectCarryWalk : public PlayerStates {
protected:
    std::string EnterAnim() const override { return CarryAnim("ObjectCarryWalk"); }
    std::string EnterAnim_Weapon() const override { return "Walk"; }
    void OnEnter() override;
    void OnUpdate() override;
};

class PlayerObjectCarryRun : public PlayerObjectCarryWalk {
protected:
    std::string EnterAnim() const override { return CarryAnim("ObjectCarryRun"); }
    std::string EnterAnim_Weapon() const override { return "Run"; }
    void OnUpdate() override;
};

/// The throw animation lets go of the object through its ThrowPickup event.
class PlayerObjectThrow : public PlayerStates {
protected:
    std::string EnterAnim() const override { return CarryAnim("ObjectThrow"); }
    std::string EnterAnim_Weapon() const override { return "Throw"; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
};

/// The swing's hits come from the carried weapon.
class PlayerObjectSwing : public PlayerStates {
protected:
    std::string EnterAnim() const override { return CarryAnim("ObjectSwing"); }
    std::string EnterAnim_Weapon() const override { return "Attack"; }
    void OnUpdate() override;
    void OnFixedUpdate() override;
};

class PlayerObjectSwingInAir : public PlayerStates {
protected:
    std::string EnterAnim() const override { return CarryAnim("ObjectSwingInAir"); }
    std::string EnterAnim_Weapon() const override { return "Attack"; }
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// The weapon broke in the swing.
class PlayerObjectBreakWeaponAtSwing : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("LightObjectBreakAtSwing"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
};

} // namespace TVX

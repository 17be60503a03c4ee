#pragma once

#include "game/player/states/PlayerStates.h"

namespace TVX {

// Doorways and pits.

/// Waiting in a doorway, faded out, for the room change.
class PlayerEnterDoor : public PlayerStates {
protected:
    std::string EnterAnim() const override;
    std::string EnterAnim_Weapon() const override { return "Idle"; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// Stepping back out of a doorway.
class PlayerLeaveDoor : public PlayerStates {
protected:
    std::string EnterAnim() const override;
    std::string EnterAnim_Weapon() const override { return "Idle"; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    bool _fadeComplete = false;
};

/// Hidden at the bottom of a pit until the respawn.
class PlayerFallIntoPit : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Idle"); }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    float fWaitToRespawn = 0;
    bool bPlayerDead = false;
};

/// Back at the pit's edge, still until the respawn's blinking ends.
class PlayerFallIntoPit_IdleStand : public PlayerStates {
protected:
    std::string EnterAnim() const override;
    std::string EnterAnim_Weapon() const override { return "Idle"; }
    void OnEnter() override;
    void OnUpdate() override;
};

} // namespace TVX

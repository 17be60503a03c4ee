#pragma once

#include "game/player/states/PlayerStates.h"

namespace TVX {

// The end of Vadi's shadow combo.

/// Riding Vadi's last shadow across the room.
class PlayerVadi_ProjectileStarts : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("ProjectileTeleport"); }
    void OnEnter() override;
};

class PlayerVadi_ProjectileEnd_Hit : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("ProjectileEnd_Hit"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
};

} // namespace TVX

#pragma once

#include "game/core/Singleton.h"

namespace engine {
class Gamepad;
} // namespace engine

namespace TVX {

/// Deals the gamepads out anew around the one that player 0 is to have.
class XboxControllerManager : public Singleton<XboxControllerManager> {
public:
    /// Player 1 gets the first of the others, and the rest go to nobody.
    void AssignPlayerOne(Gamepad& joystick);

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); }
};

} // namespace TVX

/*
 * Hands out all gamepads again so that the chosen one belongs to player 0.
 */
#include "game/core/input/XboxControllerManager.h"

#include "engine/input/Input.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(XboxControllerManager);

void XboxControllerManager::AssignPlayerOne(Gamepad& joystick) {
    for (int player = 0; player < Input::kPlayerCount; ++player) Input::Player(player).RemoveAllGamepads();
    Input::Player(0).AssignGamepad(joystick);

    int nextPlayer = 1;
    for (const Ref<Gamepad>& other : Input::Gamepads()) {
        // With gamepads A, B and C and B chosen, A goes to player 1 and C is left over.
        if (&*other != &joystick && nextPlayer < Input::kPlayerCount) Input::Player(nextPlayer++).AssignGamepad(*other);
    }
}

} // namespace TVX

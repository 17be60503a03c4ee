#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Controls.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/Pointer.h"

/// The players' devices. They are read once, at the start of a frame, and every answer holds until the next.
namespace engine::Input {

inline constexpr int kPlayerCount = 2;

/// Both players always exist, whether or not anyone plays them.
InputPlayer& Player(int id);

/// In the order of connection. A new one goes to the first player who has none.
std::vector<Ref<Gamepad>> Gamepads();
/// Switches the keyboard, the touch controls and each connected gamepad. Pointers and raw keys are not affected.
void SetControllersEnabled(bool enabled);

/// Every finger on the screen, and the mouse while it is over the window.
std::span<const Pointer> Pointers();
/// Fingers only.
int TouchCount();
bool IsMouseHeld();

/// The on-screen controls feed player 0 through these, from the next frame on.
void SetTouchButton(InputAction action, bool held);
void SetTouchAxis(InputAction action, float value);

/// Past the mapping, for developer tools.
bool IsKeyHeld(Key key);
bool IsKeyDown(Key key);
/// One of the `rawAxes` of the bindings, whichever player moves it.
float RawAxis(std::string_view name);

} // namespace engine::Input

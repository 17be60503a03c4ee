#pragma once

#include "game/menus/UI_MenuScreen.h"

namespace TVX {

/// The base of every phone screen.
class UI_MenuScreen_Phone : public UI_MenuScreen {}; // UNBUILT

} // namespace TVX

#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Destroys its object a moment after being switched off.
class Helper_DestroyOnDisable : public Component {
    void OnDisable() override;
};

} // namespace TVX

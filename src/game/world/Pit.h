#pragma once

#include "game/core/Game.h"

namespace TVX {

/// A hole that fighters fall into.
class Pit : public Component { // UNBUILT
    void OnTriggerEnter(Collider& other) override;
};

} // namespace TVX

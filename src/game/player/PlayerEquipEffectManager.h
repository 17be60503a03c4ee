#pragma once

#include "engine/scene/Scenes.h"
#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TVX {

/// What the worn accessories do.
class PlayerEquipEffectManager : public Component {
public:
    static Ref<PlayerEquipEffectManager> Instance() { return Scenes::Find<PlayerEquipEffectManager>(); } // UNBUILT

    float PepperSprayEffect(PlayerCharacters /*character*/, float /*money*/) const { return 0; } // UNBUILT
    void SafetyPinEarringsEffect(PlayerCharacters /*character*/, float& /*amount*/) const {}     // UNBUILT
};

} // namespace TVX

#pragma once

#include "game/core/Game.h"

namespace TVX {

class UI_BossFightAnnouncer;

/// Shakes the gameplay view with the announcer's shaking rectangle.
class CameraOffset_UIBossFightAnnouncer : public Component {
public:
    Ref<UI_BossFightAnnouncer> BossFightAnnouncer; // UNBUILT
    float intensity = 0.002f;                      // UNBUILT
};

} // namespace TVX

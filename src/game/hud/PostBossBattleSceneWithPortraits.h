#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The conversation after a beaten boss.
class PostBossBattleSceneWithPortraits : public Component {
public:
    void ForcePlay() {} // UNBUILT
};

} // namespace TVX

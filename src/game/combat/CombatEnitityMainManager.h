#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The scene's fighters, by team.
class CombatEnitityMainManager : public Component {
public:
    static Ref<CombatEnitityMainManager> GetInstance(bool /*create*/) { return nullptr; } // UNBUILT
    void SetFriendlyFire(bool /*on*/) {}                                                  // UNBUILT
    void EnableControlsOnAllPlayers(bool /*enabled*/) {}                                  // UNBUILT
    void EnableCanNotGetHitOnAllPlayers(bool /*enabled*/) {}                              // UNBUILT
    void TurnEnableAllAIOnEnemies(bool /*enabled*/, bool /*includeBosses*/) {}            // UNBUILT
};

} // namespace TVX

#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The points from which enemies run into a room.
class RunInSpawnLocation : public Component {
public:
    Ref<SceneObject> GetRunInLocation(float /*x*/, float /*min*/, float /*max*/, bool /*both*/) {
        return {};
    } // UNBUILT
};

} // namespace TVX

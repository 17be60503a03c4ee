#pragma once

#include "game/world/Door.h"

namespace TVX {

/// Where a boss room sends the players after a defeat.
class BossDoorDataOnDeath : public Component { // UNBUILT
public:
    const DoorData& GetDoorData() const { return _door ? _door->GetDoorData() : _DoorData; } // UNBUILT

    Ref<Door> _door;
    DoorData _DoorData;
};

} // namespace TVX

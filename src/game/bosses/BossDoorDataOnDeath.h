#pragma once

#include "game/world/Door.h"

namespace TVX {

/// Where players go when they continue after falling in a boss room, and where a save made there resumes.
class BossDoorDataOnDeath : public Component {
public:
    static void Describe(Type<BossDoorDataOnDeath>& type);

    /// The linked door's record when there is one, else the component's own.
    DoorData GetDoorData() const { return _door ? _door->GetDoorData() : _DoorData; }
    Ref<Door> LinkedDoor() const { return _door; }

private:
    DoorData _DoorData;
    Ref<Door> _door;
};

} // namespace TVX

#pragma once

#include <string>

#include "game/core/Game.h"

namespace TVX {

/// Where a door leads, and where the players stand when they come out of it.
struct DoorData {
    static void Describe(Type<DoorData>& type);

    std::string ToScene;
    std::string ToDoor;
    /// Their mesh colliders' bounds give the standing places of the first and second player.
    Ref<SceneObject> SpawnPoint1;
    Ref<SceneObject> SpawnPoint2;
    bool FaceRight = true;
    bool DisableDoorAfterPositioning = false;
    /// The players arrive empty-handed.
    bool RemoveWeapon = false;
};

/// A doorway to another room.
class Door : public Component { // UNBUILT
public:
    static void Describe(Type<Door>& type);

    const DoorData& GetDoorData() const { return _doorData; }
    /// That player has stepped back out.
    void PlayerDoorStatusExit(int /*slot*/) {} // UNBUILT
    /// Locks are counted: each lock needs its own unlock.
    void ToggleCanEnter(bool /*canEnter*/) {} // UNBUILT
    /// Takes the players through at once; a fade time of -1 is the door's own.
    void ForcePlayerLeave(float /*_overrideFateTime*/, bool /*_irisInTransistion*/) {} // UNBUILT

private:
    DoorData _doorData;
};

} // namespace TVX

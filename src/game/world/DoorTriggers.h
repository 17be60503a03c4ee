#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class Door;

/// A way out that players walk into: whoever steps in takes everyone through its door at once.
class DoorTrigger : public Component {
public:
    static void Describe(Type<DoorTrigger>& type);

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Door> myDoor;
};

/// A doorway that players walk into rather than hold the button at. It opens its door for them, cooldown or not, and
/// puts a player who steps back out at its own exit point, outside the volume, so that it is not entered again.
class DoorTrigger_Normal : public Component {
public:
    static void Describe(Type<DoorTrigger_Normal>& type);

    void Door_PlayerLeaveDoorCallback(int playerID);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Door> myDoor;
    /// By player slot.
    std::vector<Ref<SceneObject>> _WhereToExitDoor;
};

} // namespace TVX

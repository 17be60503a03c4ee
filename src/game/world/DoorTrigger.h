#pragma once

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

} // namespace TVX

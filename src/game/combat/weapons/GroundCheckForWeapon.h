#pragma once

#include "game/core/Game.h"

namespace TVX {

class PickupObject;

/// Decides, at the start of each physics step, whether a carriable object stands on the ground, and sets it on the
/// ground that it finds.
class GroundCheckForWeapon {
public:
    explicit GroundCheckForWeapon(PickupObject& pickupObject) : _pickupObject(pickupObject) {}

    void Check();
    bool GroundRayCheck(Vec3 startPos);

private:
    PickupObject& _pickupObject;
};

} // namespace TVX

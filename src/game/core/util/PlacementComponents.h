#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Stands its object upright in the world when it starts, however its parent is turned.
class CancelRotation : public Component {
private:
    void Start() override { GetObject().SetRotation({}); }
};

/// Pins its object to a place under its parent, whatever animation does.
class ForceLocalPosition : public Component {
public:
    static void Describe(Type<ForceLocalPosition>& type);

    Vec3 LocalPosition;

private:
    void LateUpdate() override { GetObject().SetLocalPosition(LocalPosition); }
};

} // namespace TVX

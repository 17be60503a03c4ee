#pragma once

#include "game/core/Game.h"

namespace TVX {

/// Jumps its object to an authored place when wired to.
class MoveTransform : public Component {
public:
    static void Describe(Type<MoveTransform>& type);

    void MoveTransformHere();

private:
    Vec3 MoveToPosition;
};

} // namespace TVX

/*
 * Sets the local position, so under a parent the authored place is relative to that parent, not
 * the world.
 */
#include "game/world/MoveTransform.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(MoveTransform);

void MoveTransform::Describe(Type<MoveTransform>& type) {
    type.Field("MoveToPosition", &MoveTransform::MoveToPosition)
        .Method("MoveTransformHere", &MoveTransform::MoveTransformHere);
}

void MoveTransform::MoveTransformHere() {
    GetObject().SetLocalPosition(MoveToPosition);
}

} // namespace TVX

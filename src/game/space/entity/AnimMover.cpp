/*
 * Stores the marker's local position, the base that GetOffset measures from; without a marker the
 * base stays as it was.
 */
#include "game/space/entity/AnimMover.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(AnimMoverTag);

void AnimMoverTag::Describe(Type<AnimMoverTag>& type) {
    type.Field("IncludeX", &AnimMoverTag::IncludeX).Field("IncludeY", &AnimMoverTag::IncludeY);
}

void AnimMover::UpdateOldPosition() {
    if (_moverTag) _oldLocalPosition = _moverTag->GetObject().LocalPosition();
}

} // namespace TVX

#include "game/space/entity/ZAttackTrack.h"

#include "engine/types/Type.h"

namespace TVX {

void ZAttackTrack::Describe(Type<ZAttackTrack>& type) {
    type.Field("_toleranceX", &ZAttackTrack::_toleranceX)
        .Field("_toleranceZ", &ZAttackTrack::_toleranceZ)
        .Field("_moveSpeed", &ZAttackTrack::_moveSpeed);
}

// UNBUILT
float ZAttackTrack::GetVelocity() const {
    return 0;
}

} // namespace TVX

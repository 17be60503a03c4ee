/*
 * Registers both placement components; ForceLocalPosition alone describes a field, the position it
 * reapplies in LateUpdate.
 */
#include "game/core/util/PlacementComponents.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(CancelRotation);
REGISTER_TYPE(ForceLocalPosition);

void ForceLocalPosition::Describe(Type<ForceLocalPosition>& type) {
    type.Field("LocalPosition", &ForceLocalPosition::LocalPosition);
}

} // namespace TVX

/*
 * Gives the position of a marker, optionally shifted sideways at random, and finds the fighter it
 * belongs to by searching up the hierarchy.
 */
#include "game/enemies/spawning/AILocation.h"

#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"

namespace TVX {

REGISTER_TYPE(AILocation);

void AILocation::Describe(Type<AILocation>& type) {
    type.Field("mLocationType", &AILocation::mLocationType)
        .Field("mLocation_WaitArea", &AILocation::mLocation_WaitArea);
}

Vec3 AILocation::GetPosition(float nRandomOffsetMax_X, float /*nRandomOffsetMax_Z*/) const {
    Vec3 position = Position();
    // An amount of 2 shifts x by between -2 and 2; zero or a negative amount gives the exact
    // place.
    if (nRandomOffsetMax_X > 0) position.x += Random.Range(-nRandomOffsetMax_X, nRandomOffsetMax_X);
    return position;
}

Ref<CombatEntity> AILocation::GetCombatEntity() const {
    return GetComponentInParent<CombatEntity>();
}

} // namespace TVX

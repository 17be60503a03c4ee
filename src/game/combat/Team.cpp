/*
 * Describes the team component's one field to the type system.
 */
#include "game/combat/Team.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Team);

void Team::Describe(Type<Team>& type) {
    type.Field("TeamType", &Team::TeamType);
}

} // namespace TVX

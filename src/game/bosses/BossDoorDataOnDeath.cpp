/*
 * Registers the component and its two fields by name, so that the type system can reach these
 * private members.
 */
#include "game/bosses/BossDoorDataOnDeath.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(BossDoorDataOnDeath);

void BossDoorDataOnDeath::Describe(Type<BossDoorDataOnDeath>& type) {
    type.Field("_DoorData", &BossDoorDataOnDeath::_DoorData).Field("_door", &BossDoorDataOnDeath::_door);
}

} // namespace TVX

/*
 * Registers Entity as a type; its methods are all inline.
 */
#include "game/space/entity/Entity.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Entity);

} // namespace TVX

#include "game/space/entity/GroundCheck.h"

#include "engine/types/Type.h"

namespace TVX {

// UNBUILT
void GroundCheck::Check() {}

} // namespace TVX

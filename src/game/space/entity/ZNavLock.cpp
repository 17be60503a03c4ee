#include "game/space/entity/ZNavLock.h"

#include "engine/types/Type.h"

namespace TVX {

// UNBUILT
void ZNavLock::Enable(float) {}

// UNBUILT
void ZNavLock::Disable() {}

} // namespace TVX

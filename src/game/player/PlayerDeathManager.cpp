#include "game/player/PlayerDeathManager.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(PlayerDeathManager); // UNBUILT

} // namespace TVX

#include "game/player/PlayerManager.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(PlayerManager);

} // namespace TVX

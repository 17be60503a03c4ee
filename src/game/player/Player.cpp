#include "game/player/Player.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Player, CombatEntity);

} // namespace TVX

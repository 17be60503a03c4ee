#include "game/player/PlayerEquipEffectManager.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(PlayerEquipEffectManager);

} // namespace TVX

#include "game/hud/UI_ItemPickup.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(UI_ItemPickup);

} // namespace TVX

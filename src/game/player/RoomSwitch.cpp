#include "game/player/RoomSwitch.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(RoomSwitch);

} // namespace TVX

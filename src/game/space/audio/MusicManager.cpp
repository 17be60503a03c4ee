#include "game/space/audio/MusicManager.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(MusicManager);

} // namespace TVX

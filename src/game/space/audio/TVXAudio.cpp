#include "game/space/audio/TVXAudio.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(TVXAudio);

} // namespace TVX

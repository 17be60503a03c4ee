#include "game/core/scenes/SceneLoader.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(SceneLoader);

} // namespace TVX

#include "game/devtools/GameplayTweaks.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(GameplayTweaks);

} // namespace TVX

#include "game/enemies/ai/EnemyInput.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(EnemyInput, CombatInput); // UNBUILT

} // namespace TVX

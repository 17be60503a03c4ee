#include "game/enemies/EnemyEnitity.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(EnemyEnitity, CombatEntity);

} // namespace TVX

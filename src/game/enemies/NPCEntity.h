#pragma once

#include "game/enemies/EnemyEnitity.h"

namespace TVX {

/// A bystander.
class NPCEntity : public EnemyEnitity {}; // UNBUILT

} // namespace TVX

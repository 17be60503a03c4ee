#pragma once

#include "game/core/fsm/IState.h"

namespace TVX {

/// Zudove whirling across the arena.
class Zudove_DoubleTornado_Attacking : public EmptyState {}; // UNBUILT

} // namespace TVX

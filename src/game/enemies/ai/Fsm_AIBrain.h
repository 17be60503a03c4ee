#pragma once

#include "game/core/fsm/Fsm.h"

namespace TVX {

class EnemyEnitity;

/// An enemy's brain: the state machine of what it means to do, which acts only by pressing its pad.
class Fsm_AIBrain : public Fsm { // UNBUILT
public:
    /// The brain on the enemy's object, bound to it; none when the object has no brain.
    static Ref<Fsm> Init_AIBrain(EnemyEnitity& /*owner*/) { return {}; } // UNBUILT
};

} // namespace TVX

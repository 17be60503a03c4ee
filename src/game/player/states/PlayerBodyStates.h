#pragma once

#include "game/core/fsm/IState.h"

namespace TVX {

// The body states of a player that the rules of combat name.
class PlayerIdle : public EmptyState {};            // UNBUILT
class PlayerWalk : public EmptyState {};            // UNBUILT
class PlayerRun : public EmptyState {};             // UNBUILT
class PlayerClimb : public EmptyState {};           // UNBUILT
class PlayerAttack : public EmptyState {};          // UNBUILT
class PlayerGetHit : public EmptyState {};          // UNBUILT
class PlayerKnockdown : public EmptyState {};       // UNBUILT
class PlayerKnockdownBounce : public EmptyState {}; // UNBUILT
class PlayerBlownback : public EmptyState {};       // UNBUILT
class PlayerLie : public EmptyState {};             // UNBUILT
class PlayerGroundhit : public EmptyState {};       // UNBUILT
class PlayerGetup : public EmptyState {};           // UNBUILT
class PlayerMasterThrow : public EmptyState {};     // UNBUILT
class PlayerObjectCarryIdle : public EmptyState {}; // UNBUILT
class PlayerObjectCarryWalk : public EmptyState {}; // UNBUILT
class PlayerObjectCarryRun : public EmptyState {};  // UNBUILT
class PlayerDeathLie_Down : public EmptyState {};   // UNBUILT
class PlayerEnterDoor : public EmptyState {};       // UNBUILT
class PlayerLeaveDoor : public EmptyState {};       // UNBUILT

// The body states that an enemy's brain watches.
class PlayerFallIntoPit : public EmptyState {}; // UNBUILT

} // namespace TVX

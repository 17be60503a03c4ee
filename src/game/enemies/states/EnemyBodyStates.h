#pragma once

#include "game/core/fsm/IState.h"

namespace TVX {

// The body states of an enemy that the rules of combat name.
class EnemyIdle : public EmptyState {};                 // UNBUILT
class EnemyWalk : public EmptyState {};                 // UNBUILT
class EnemyJump : public EmptyState {};                 // UNBUILT
class EnemyFall : public EmptyState {};                 // UNBUILT
class EnemyObjectCarryWalk : public EmptyState {};      // UNBUILT
class EnemyClimb : public EmptyState {};                // UNBUILT
class EnemyChargeAttack : public EmptyState {};         // UNBUILT
class EnemyAttack : public EmptyState {};               // UNBUILT
class EnemyGetHit : public EmptyState {};               // UNBUILT
class EnemyKnockdown : public EmptyState {};            // UNBUILT
class EnemyKnockdownBounce : public EmptyState {};      // UNBUILT
class EnemyBlownback : public EmptyState {};            // UNBUILT
class EnemyLie : public EmptyState {};                  // UNBUILT
class EnemyGroundhit : public EmptyState {};            // UNBUILT
class EnemyGetup : public EmptyState {};                // UNBUILT
class EnemyMasterThrow : public EmptyState {};          // UNBUILT
class EnemyRecruitJumpOffScreen : public EmptyState {}; // UNBUILT
class Enemy_Assist_Jumpin : public EmptyState {};       // UNBUILT
class EnemyPassiveIdle_Loop : public EmptyState {};     // UNBUILT
class EnemySpawnFromDoor_Wait : public EmptyState {};   // UNBUILT

// The body states that the brain watches.
class EnemySuperJumpStart : public EmptyState {}; // UNBUILT

} // namespace TVX

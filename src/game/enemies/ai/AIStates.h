#pragma once

#include "game/core/fsm/IState.h"

namespace TVX {

// The states of a brain that the registry names.
class AI_Idle : public EmptyState {};                         // UNBUILT
class AI_MoveToRange : public EmptyState {};                  // UNBUILT
class AI_MoveToRange_OtherSide : public EmptyState {};        // UNBUILT
class AI_MoveToOutsideRange : public EmptyState {};           // UNBUILT
class AI_MoveToOutsideRange_Otherside : public EmptyState {}; // UNBUILT
class AI_WaitOutsideRange : public EmptyState {};             // UNBUILT
class AI_MoveToRandomRange : public EmptyState {};            // UNBUILT
class AI_RunInFromOffscreen : public EmptyState {};           // UNBUILT
class AI_RunInFromOffscreen_Jump : public EmptyState {};      // UNBUILT
class AI_DebugDummy : public EmptyState {};                   // UNBUILT
class AI_KnockDown : public EmptyState {};                    // UNBUILT
class AI_SuperJump : public EmptyState {};                    // UNBUILT
class AI_DoAttack_QuickCombo : public EmptyState {};          // UNBUILT
class AI_DoAttack_Heavy : public EmptyState {};               // UNBUILT
class AI_DoAttack_ForwardHeavy : public EmptyState {};        // UNBUILT
class AI_DoAttack_Special : public EmptyState {};             // UNBUILT
class AI_DoAttack_JumpQuick : public EmptyState {};           // UNBUILT
class AI_DoAttack_JumpHeavy : public EmptyState {};           // UNBUILT
class AI_DoAttack_Running_Quick : public EmptyState {};       // UNBUILT
class AI_DoAttack_Running_Heavy : public EmptyState {};       // UNBUILT
class AI_DoAttack_Running_Special : public EmptyState {};     // UNBUILT
class AI_DoAttack_ForwardSpecial : public EmptyState {};      // UNBUILT

// What a carried enemy's jump out of the hands asks.
class AI_ForwardUntilLanded : public EmptyState {}; // UNBUILT

} // namespace TVX

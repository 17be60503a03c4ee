/*
 * Answers from the owner's current input whether the one allowed breakout is being asked for.
 */
#include "game/space/entity/NavigationBreakout.h"

#include "game/combat/CombatEntity.h"
#include "game/core/input/CombatInput.h"

namespace TVX {

NavigationBreakout::BreakoutType NavigationBreakout::GeBreakoutType() const {
    const CombatInput& input = *_combatEntity.CombatInput;
    // With None allowed this tests the direction too, but either outcome then returns None.
    const bool isAskedFor = _breakoutAllowed == BreakoutType::Jump ? input.Jump : input.HasDirectionalInput();
    return isAskedFor ? _breakoutAllowed : BreakoutType::None;
}

} // namespace TVX

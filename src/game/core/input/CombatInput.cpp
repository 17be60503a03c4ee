/*
 * Applies the lock on the standard buttons, records what a fighter can interact with, and holds
 * Special down for a set time on the Seamstress's pad.
 */
#include "game/core/input/CombatInput.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(CombatInput);

void CombatInput::StopAllStandardButtonInput() {
    if (LockStandardButtonPress) ClearStandardButtons();
}

void CombatInput::ClearStandardButtons() {
    Jump = JumpRelease = Quick = InteractQuick = Heavy = Special = Block = Recruit = Taunt = false;
}

void CombatInput::SetInInteractRange(bool inInInteractRange, InteractEntityType interactEntityType,
                                     bool inInHoldInteraction, bool inAutoInteractive) {
    InInteractRange = inInInteractRange;
    InteractType = interactEntityType;
    _inHoldInteraction = inInInteractRange && inInHoldInteraction;
    // Out of range this keeps its last value, unlike _inHoldInteraction, so a reader has to test
    // InInteractRange as well.
    if (inInInteractRange) _inAutoInteractive = inAutoInteractive;
}

REGISTER_TYPE(SeamstressInput, CombatInput);

void SeamstressInput::Describe(Type<SeamstressInput>& type) {
    type.Field("m_HoldOnSpecial", &SeamstressInput::m_HoldOnSpecial)
        .Method("FireSpecialAttack", &SeamstressInput::FireSpecialAttack);
}

Routine SeamstressInput::HoldSpecial() {
    Special = true;
    // With the default of 3, Special stays true for three seconds unless something else writes it
    // meanwhile.
    co_await Seconds(m_HoldOnSpecial);
    Special = false;
}

} // namespace TVX

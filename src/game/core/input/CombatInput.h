#pragma once

#include <string>

#include "game/core/Game.h"
#include "game/core/input/InteractEntityType.h"

namespace TVX {

/// A fighter's virtual pad. Its states read these flags and never a device; a player, a brain or a script writes them.
class CombatInput : public Component {
public:
    bool HasDirectionalInput() const { return HorizontalDir != 0 || VerticalDir != 0; }
    bool IsAttacking() const { return Quick || Heavy || Special; }

    /// Stops the fighter walking; the buttons stay as they are.
    void SetInputsToZero() { HorizontalDir = VerticalDir = 0; }
    /// Applies LockStandardButtonPress. Whoever writes a standard button calls this right afterwards.
    void StopAllStandardButtonInput();
    void SetInInteractRange(bool inInInteractRange, InteractEntityType interactEntityType, bool inInHoldInteraction,
                            bool inAutoInteractive);
    std::string GetDebugText() const { return {}; }

    /// -1, 0 or 1; right and up are positive.
    int HorizontalDir = 0;
    int VerticalDir = 0;

    /// Held by the states in which a fighter cannot act on the standard buttons.
    bool LockStandardButtonPress = false;

    // The standard buttons. Nothing is buffered: a press that no state reads in its frame is lost.
    bool Jump = false;
    bool JumpRelease = false;
    bool Quick = false;
    /// The quick-attack button, held while an interactable is in reach.
    bool InteractQuick = false;
    bool Heavy = false;
    bool Special = false;
    bool Block = false;
    bool Recruit = false;
    bool Taunt = false;

    // These get past the lock.
    bool PortraitJump = false;
    bool Run = false;
    bool Dodge = false;
    bool BackAttack = false;
    bool StartInput = false;

    bool InInteractRange = false;
    InteractEntityType InteractType = InteractEntityType::Generic;
    /// A portrait conversation is running.
    bool InPortrait = false;

protected:
    CombatInput() = default;

    void ClearStandardButtons();

    bool _inHoldInteraction = false;
    bool _inAutoInteractive = false;
};

/// The pad of the Seamstress, who only ever presses Special.
class SeamstressInput : public CombatInput {
public:
    static void Describe(Type<SeamstressInput>& type);

    void FireSpecialAttack() { StartRoutine(HoldSpecial()); }

    /// In seconds of game time.
    float m_HoldOnSpecial = 3;

private:
    Routine HoldSpecial();
};

} // namespace TVX

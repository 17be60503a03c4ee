#pragma once

#include "game/core/input/CombatInput.h"

namespace TVX {

/// An enemy's virtual pad, which its brain presses.
class EnemyInput : public CombatInput { // UNBUILT
public:
    enum class InputType { Jump, Quick, Heavy, Special, Block, Run };

    void Move(int horizontal, int vertical) { // UNBUILT
        HorizontalDir = horizontal;
        VerticalDir = vertical;
    }
    void DoBlock(bool held) { Block = held; }                          // UNBUILT
    void ToggleInput(InputType /*input*/, bool held) { Block = held; } // UNBUILT
};

} // namespace TVX

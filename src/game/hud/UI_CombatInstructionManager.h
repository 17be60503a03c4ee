#pragma once

#include "game/core/Singleton.h"

namespace TVX {

class Data_MovesItem;

/// The notices of newly learned moves.
class UI_CombatInstructionManager : public Singleton<UI_CombatInstructionManager> {
public:
    void ShowAvailableInDojo(int /*player*/) {}                                        // UNBUILT
    void ShowCombatInstruction(int /*player*/, const Ref<Data_MovesItem>& /*move*/) {} // UNBUILT
    void ClearAllCombatInstructions(int /*player*/) {}                                 // UNBUILT
};

} // namespace TVX

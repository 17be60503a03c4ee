#pragma once

#include <map>

#include "game/core/Singleton.h"

namespace TVX {

class Data_MovesItem;
enum class PlayerAttributeEnum;

/// The level-up panel, on the left for the first player and on the right for the second.
class UI_LevelUpManager : public Singleton<UI_LevelUpManager> {
public:
    void ShowLevelUpIndicator(int /*level*/, const std::map<PlayerAttributeEnum, int>& /*changes*/, bool /*left*/) {
    } // UNBUILT
};

/// The notices of newly learned moves.
class UI_CombatInstructionManager : public Singleton<UI_CombatInstructionManager> {
public:
    void ShowAvailableInDojo(int /*player*/) {}                                        // UNBUILT
    void ShowCombatInstruction(int /*player*/, const Ref<Data_MovesItem>& /*move*/) {} // UNBUILT
};

} // namespace TVX

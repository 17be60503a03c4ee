#pragma once

#include "game/core/Singleton.h"

namespace TVX {

/// The fanfare that opens a battle.
class UI_BattleIntroSequence : public Singleton<UI_BattleIntroSequence> {
public:
    void PlayIntro() {} // UNBUILT
};

} // namespace TVX

#pragma once

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TVX {

/// A player's fighter.
class Player : public Component { // UNBUILT
public:
    PlayerCharacters ClassNameToPlayerCharacter() const { return PlayerCharacters::Ridoze; } // UNBUILT
    int Stamina() const { return 0; }                                                        // UNBUILT
    void SetStamina(int /*stamina*/) {}                                                      // UNBUILT
    void SetSpecial(int /*special*/) {}                                                      // UNBUILT

    int StartingStamina = 1000;
    int MaxSpecial = 100;
};

} // namespace TVX

#pragma once

#include "game/core/Game.h"
#include "game/core/PlayerCharacters.h"

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

/// A player's fighter.
class Player : public Component { // UNBUILT
public:
    PlayerCharacters ClassNameToPlayerCharacter() const { return PlayerCharacters::Ridoze; } // UNBUILT
    bool IsCarryingPickupObject() const { return false; }                                    // UNBUILT
    int Stamina() const { return _stamina; }                                                 // UNBUILT
    void SetStamina(int stamina) { _stamina = std::min(stamina, StartingStamina); }          // UNBUILT
    void SetSpecial(int /*special*/) {}                                                      // UNBUILT
    Ref<TwoP5::SpriteComponent> CharacterSprite() const { return nullptr; }                  // UNBUILT

    int StartingStamina = 1000;
    int MaxSpecial = 100;

private:
    int _stamina = 0;
};

} // namespace TVX

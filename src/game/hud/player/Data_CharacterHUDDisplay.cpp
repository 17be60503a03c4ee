/*
 * Registers the fields of a character's HUD pictures and fails data that has fewer than two
 * talking frames.
 */
#include "game/hud/player/Data_CharacterHUDDisplay.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Data_CharacterHUDDisplay);

void Data_CharacterHUDDisplay::Describe(Type<Data_CharacterHUDDisplay>& type) {
    type.Field("_character", &Data_CharacterHUDDisplay::_character)
        .Field("_portrait", &Data_CharacterHUDDisplay::_portrait)
        .Field("_chattyPortraits", &Data_CharacterHUDDisplay::_chattyPortraits)
        .Field("_chattyIdlePortrait", &Data_CharacterHUDDisplay::_chattyIdlePortrait);
}

// Counts the entries only: two pass and one fails, while the entries themselves and the single
// portraits aren't tested for null.
void Data_CharacterHUDDisplay::Check() {
    if (_chattyPortraits.size() < 2) Source().Fail("_chattyPortraits needs two talking frames");
}

} // namespace TVX

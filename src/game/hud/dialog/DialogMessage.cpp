/*
 * Registers the fields of DialogMessage with the type system, each under its member's own name.
 * Data_CharacterTickers::MessageOf sets Narrator, Character, Message, NarratorTextColor,
 * Overwritters and Subtype, and leaves the voice and passive-character fields at a new message's
 * values.
 */
#include "game/hud/dialog/DialogMessage.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/text/Font.h"

namespace TVX {

void DialogMessage::Describe(Type<DialogMessage>& type) {
    type.Field("VOName", &DialogMessage::VOName)
        .Field("Narrator", &DialogMessage::Narrator)
        .Field("PlayerCharacterIfPassive", &DialogMessage::PlayerCharacterIfPassive)
        .Field("PlayerHUDIfPassive", &DialogMessage::PlayerHUDIfPassive)
        .Field("Character", &DialogMessage::Character)
        .Field("Message", &DialogMessage::Message)
        .Field("NarratorTextColor", &DialogMessage::NarratorTextColor)
        .Field("Overwritters", &DialogMessage::Overwritters)
        .Field("Subtype", &DialogMessage::Subtype)
        .Field("HasVO", &DialogMessage::HasVO)
        .Field("VO", &DialogMessage::VO);
}

} // namespace TVX

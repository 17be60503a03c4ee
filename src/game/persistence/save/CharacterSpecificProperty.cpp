/*
 * Turns character names into slot indices; unknown names get one that Get and Set reject.
 */
#include "game/persistence/save/CharacterSpecificProperty.h"

#include "engine/base/Enum.h"

namespace TVX {

int ConvertNameToCharacterSlot(std::string_view entityName) {
    return static_cast<int>(ParseEnum<PlayerCharacters>(entityName).value_or(PlayerCharacters::Count));
}

} // namespace TVX

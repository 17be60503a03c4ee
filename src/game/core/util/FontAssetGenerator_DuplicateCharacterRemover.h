#pragma once

#include <string>

#include "game/core/Game.h"

namespace TVX {

/// For authoring: boils a text down to the characters that a font must have.
class FontAssetGenerator_DuplicateCharacterRemover : public Asset {
public:
    static void Describe(Type<FontAssetGenerator_DuplicateCharacterRemover>& type);

    /// Keeps the first of each, in order.
    void RemoveDuplicateCharacters();

    std::string _info;
    std::string _removedInfo;
};

} // namespace TVX

/*
 * Reduces a UTF-8 text in _info to its distinct code points and writes them to _removedInfo,
 * leaving the source as it was.
 */
#include "game/core/util/FontAssetGenerator_DuplicateCharacterRemover.h"

#include <unordered_set>

#include "engine/base/Unicode.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(FontAssetGenerator_DuplicateCharacterRemover);

void FontAssetGenerator_DuplicateCharacterRemover::Describe(Type<FontAssetGenerator_DuplicateCharacterRemover>& type) {
    using Remover = FontAssetGenerator_DuplicateCharacterRemover;
    type.Field("_info", &Remover::_info)
        .Field("_removedInfo", &Remover::_removedInfo)
        .Method("RemoveDuplicateCharacters", &Remover::RemoveDuplicateCharacters);
}

void FontAssetGenerator_DuplicateCharacterRemover::RemoveDuplicateCharacters() {
    std::unordered_set<char32_t> seen;
    std::u32string kept;
    for (const char32_t character : DecodeUtf8(_info)) {
        // The second part of insert's result is true only for a character not seen before, so
        // "banana" becomes "ban".
        if (seen.insert(character).second) kept += character;
    }
    _removedInfo = EncodeUtf8(kept);
}

} // namespace TVX

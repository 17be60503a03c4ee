#pragma once

#include <vector>

#include "game/core/Game.h"
#include "game/persistence/save/SavedRecords.h"

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

class PaletteVariation;

/// The colourings that a fighter can wear, and the one that it does.
class Variations {
public:
    static void Describe(Type<Variations>& type);

    /// Applies what the template asks for, unless a variation is already on.
    void Init();
    void SetVariation(CharacterVariationTypes variation);
    /// One of the four standard ones.
    void RandomVariation();
    void SetToFirstValidVariation();
    void SetTough() { SetVariation(CharacterVariationTypes::Tough); }
    void SetNightmare() { SetVariation(CharacterVariationTypes::Nightmare); }

    bool VariationsListAllNull() const;
    bool IsRandomStandardVariation() const { return RandomStandardVariation; }
    CharacterVariationTypes GetVariationSelected() const { return _setVariation; }

    CharacterVariationTypes currentVariation = CharacterVariationTypes::None;
    bool RandomStandardVariation = false;

private:
    bool Has(int index) const { return HasIndex(_paletteVariations, index) && _paletteVariations[index]; }

    std::vector<Ref<TwoP5::SpriteComponent>> _spritesToPalettize;
    /// By CharacterVariationTypes, with gaps.
    std::vector<Ref<PaletteVariation>> _paletteVariations;
    CharacterVariationTypes _setVariation = CharacterVariationTypes::None;
};

} // namespace TVX

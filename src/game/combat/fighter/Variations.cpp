#include "game/combat/fighter/Variations.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/types/Type.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/space/sprites/Palettes.h"

namespace TVX {

void Variations::Describe(Type<Variations>& type) {
    type.Field("_spritesToPalettize", &Variations::_spritesToPalettize)
        .Field("_paletteVariations", &Variations::_paletteVariations)
        .Field("currentVariation", &Variations::currentVariation)
        .Field("RandomStandardVariation", &Variations::RandomStandardVariation);
}

void Variations::Init() {
    using enum CharacterVariationTypes;
    if (_setVariation != None) return;
    const bool isTier = currentVariation == Tough || currentVariation == Nightmare;
    if (RandomStandardVariation && !isTier) return RandomVariation();
    if (currentVariation != None) SetVariation(currentVariation);
}

void Variations::SetVariation(CharacterVariationTypes variation) {
    const int index = static_cast<int>(variation);
    if (!Has(index)) {
        return Log::Info("CharacterVariationType not found in Variations.SetVariation(): {}", EnumName(variation));
    }
    for (const auto& sprite : _spritesToPalettize) sprite->material = _paletteVariations[index]->Material;
    _setVariation = variation;
}

void Variations::RandomVariation() {
    if (VariationsListAllNull()) {
        return Log::Info("Attempting to set character random variation but no variations in the list");
    }
    std::vector<CharacterVariationTypes> standard;
    for (int index = 0; index <= static_cast<int>(CharacterVariationTypes::Variation4); ++index) {
        if (Has(index)) standard.push_back(static_cast<CharacterVariationTypes>(index));
    }
    if (!standard.empty()) SetVariation(standard[Random.Range(0, Count(standard))]);
}

void Variations::SetToFirstValidVariation() {
    if (VariationsListAllNull())
        return Log::Info("Attempting to set character variation but no variations in the list");
    if (currentVariation != CharacterVariationTypes::None) {
        return Log::Info("Attempting to set character variation but no variations in the list are valid");
    }
    int first = 0;
    while (!Has(first)) ++first;
    SetVariation(static_cast<CharacterVariationTypes>(first));
}

bool Variations::VariationsListAllNull() const {
    return std::ranges::all_of(_paletteVariations, [](const auto& entry) { return !entry; });
}

} // namespace TVX

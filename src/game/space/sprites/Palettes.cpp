/*
 * Registers a palette asset and a component that swaps its renderer's palette texture on a
 * countdown, wrapping round after the third.
 */
#include "game/space/sprites/Palettes.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(PaletteVariation);
REGISTER_TYPE(PaletteSwapper);

void PaletteVariation::Describe(Type<PaletteVariation>& type) {
    type.Field("VariationName", &PaletteVariation::VariationName).Field("Material", &PaletteVariation::Material);
}

void PaletteSwapper::Describe(Type<PaletteSwapper>& type) {
    type.Field("textures", &PaletteSwapper::textures).Field("timer", &PaletteSwapper::timer);
}

void PaletteSwapper::Check() {
    if (Count(textures) < kPalettes) GetObject().Source().Fail("A PaletteSwapper needs three textures");
}

void PaletteSwapper::Awake() {
    renderer = GetComponent<Renderer>();
}

void PaletteSwapper::Update() {
    timer -= Time::DeltaTime();
    // The count is tested again here because the indexing below relies on three entries.
    if (timer > 0 || Count(textures) < kPalettes) return;
    // The index moves before it is used, so the first swap shows texture 1, followed by 2 and then
    // 0.
    index = (index + 1) % kPalettes;
    renderer->OwnMaterial().palette = textures[index];
    timer = kSecondsEach;
}

} // namespace TVX

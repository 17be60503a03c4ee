#pragma once

#include <string>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Material;
class Renderer;
class Texture;
} // namespace engine

namespace TVX {

/// One named colouring of a fighter.
class PaletteVariation : public Asset {
public:
    static void Describe(Type<PaletteVariation>& type);

    std::string VariationName;
    Ref<engine::Material> Material;
};

/// Takes its object's renderer through three palettes in turn.
class PaletteSwapper : public Component {
public:
    static void Describe(Type<PaletteSwapper>& type);

    void Check() override;

private:
    static constexpr int kPalettes = 3;
    static constexpr float kSecondsEach = 2.5f;

    void Awake() override;
    void Update() override;

    std::vector<Ref<Texture>> textures;
    int index = 0;
    float timer = kSecondsEach;
    Ref<Renderer> renderer;
};

} // namespace TVX

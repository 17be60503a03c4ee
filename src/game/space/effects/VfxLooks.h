#pragma once

#include <vector>

#include "game/space/effects/VfxObject.h"

// Components on an effect's template that change how it looks.

namespace engine {
class Material;
class Renderer;
class WorldText;
} // namespace engine

namespace TVX {

class TVX_Event;

/// Makes an effect's new particles ever fainter. It serves one use of the copy and then removes itself.
class VfxFader : public Component {
public:
    static void Describe(Type<VfxFader>& type);

    void StartFade(float fadeTime);
    void SetColors(float alpha);

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    std::vector<Ref<ParticleSystem>> allParticleSystem;
    /// Opacity lost in a second.
    float _speed = 1;
    float _CurrentAlpha = 1;
};

/// Lets an effect be drawn with another material, such as a fighter's palette.
class VfxMaterialSwap : public Component {
public:
    static void Describe(Type<VfxMaterialSwap>& type);
    static void SetRendererMaterial(Renderer& renderer, Ref<Material> material);

    void SetMaterial(Ref<Material> material);

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
};

/// Shows how much of a collection has been found, as in "3/10".
class VfxCollectionIndicator : public Component {
public:
    static void Describe(Type<VfxCollectionIndicator>& type);

private:
    void OnEnable() override;

    Ref<TVX_Event> collectionEvent;
    Ref<WorldText> textMesh;
};

} // namespace TVX

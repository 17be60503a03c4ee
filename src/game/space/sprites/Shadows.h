#pragma once

#include "engine/base/Color.h"
#include "game/core/Game.h"

namespace engine {
class Renderer;
} // namespace engine

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

/// Keeps a shadow sprite on the ground below the collider above it, and hides it over a deep gap.
class ShadowTemp : public Component {
public:
    static void Describe(Type<ShadowTemp>& type);

    void SetColor(Color color);

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Collider> _collider;
    Ref<TwoP5::SpriteComponent> _shadowSpriteComponent;
};

/// Centres the soft ellipse of a "Custom/BlobShadow" material on its object.
class BlobShadow : public Component {
    void Awake() override;
    void Update() override;

    Ref<Renderer> _renderer;
};

} // namespace TVX

#pragma once

#include "game/core/Game.h"

namespace engine {
class Renderer;
} // namespace engine

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

/// Makes an ordinary renderer follow another's sorting order and, for a sorted sprite, its place on the screen.
class SortWithRenderer : public Component {
public:
    static void Describe(Type<SortWithRenderer>& type);

    void SetRendererToSortWith(Ref<Renderer> renderer);

    int sortOffset = 0;

private:
    void Start() override;
    void LateUpdate() override;
    void FollowSprite();

    Ref<TwoP5::SpriteComponent> _spriteComponentToSortWith;
    Ref<Renderer> _rendererToSortWith;
    Vec3 _positionOffset;
    bool _clearYRotation = true;
    Ref<Renderer> _myRenderer;
};

} // namespace TVX

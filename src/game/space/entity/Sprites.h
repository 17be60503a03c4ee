#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TwoP5 {
class SpriteComponent;
} // namespace TwoP5

namespace TVX {

using TwoP5::SpriteComponent;

/// The sorted sprites that draw one actor.
class Sprites {
public:
    explicit Sprites(const Component& owner) : _owner(owner) {}

    /// Lists the sprites on the owner's object and on its descendants that are active now.
    void AutoAddSprites();
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    const Component& _owner;
    std::vector<Ref<SpriteComponent>> _spriteRenderers;
};

} // namespace TVX

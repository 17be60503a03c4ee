#pragma once

#include "game/core/Game.h"
#include "game/space/entity/Facing.h"
#include "game/space/entity/Sprites.h"

namespace TVX {

/// The base of every actor in the 2.5D world: something that faces left or right and is drawn by sorted sprites.
class Entity : public Component {
public:
    void Awake() override { InitSprites(); }
    virtual void InitSprites() { Sprites.AutoAddSprites(); }

    TVX::Facing Facing{*this};
    TVX::Sprites Sprites{*this};
};

} // namespace TVX

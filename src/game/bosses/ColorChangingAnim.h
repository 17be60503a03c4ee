#pragma once

#include "engine/base/Color.h"
#include "game/core/Game.h"

namespace TwoP5 {
class SpriteComponent;
}

namespace TVX {

using TwoP5::SpriteComponent;

/// Gives a sprite the colour that clips animate here, such as a boss turning red with rage.
class ColorChangingAnim : public Component {
public:
    static void Describe(Type<ColorChangingAnim>& type);

    Ref<SpriteComponent> spriteComponent;
    Color colorChange{1, 1, 1, 1};

private:
    void Update() override;
};

} // namespace TVX

#pragma once

#include "game/space/sprites/SpriteSequence.h"

namespace engine {
class Image;
} // namespace engine

namespace TVX {

/// A sequence on an interface image, which plays only when told to.
class UI_SpriteSequence : public SpriteSequence {
public:
    static void Describe(Type<UI_SpriteSequence>& type);

    void SetSprite(Ref<Sprite> sprite) override;

private:
    Ref<Image> _targetImage;
};

} // namespace TVX

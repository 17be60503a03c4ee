/*
 * Writes the animated colour into the sprite on every update, so a colour set on that sprite
 * elsewhere lasts only until the next one.
 */
#include "game/bosses/ColorChangingAnim.h"

#include "engine/types/Type.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

REGISTER_TYPE(ColorChangingAnim);

void ColorChangingAnim::Describe(Type<ColorChangingAnim>& type) {
    type.Field("spriteComponent", &ColorChangingAnim::spriteComponent)
        .Field("colorChange", &ColorChangingAnim::colorChange);
}

void ColorChangingAnim::Update() {
    if (spriteComponent) spriteComponent->color = colorChange;
}

} // namespace TVX

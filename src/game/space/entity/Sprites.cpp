/*
 * Shows or hides the sprites found by the last AutoAddSprites; sprites added later are missed
 * until it runs again.
 */
#include "game/space/entity/Sprites.h"

#include "game/space/sorting/SpriteComponent.h"

namespace TVX {

void Sprites::AutoAddSprites() {
    _spriteRenderers = _owner.GetComponentsInChildren<SpriteComponent>();
}

void Sprites::SetShown(bool shown) {
    for (const Ref<SpriteComponent>& sprite : _spriteRenderers) {
        if (sprite) sprite->SetEnabled(shown);
    }
}

} // namespace TVX

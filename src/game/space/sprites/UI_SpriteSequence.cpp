/*
 * Shows a sequence's frames on an interface image, and does nothing without one.
 */
#include "game/space/sprites/UI_SpriteSequence.h"

#include "engine/types/Type.h"
#include "engine/ui/Image.h"

namespace TVX {

REGISTER_TYPE(UI_SpriteSequence, SpriteSequence);

void UI_SpriteSequence::Describe(Type<UI_SpriteSequence>& type) {
    type.Field("_targetImage", &UI_SpriteSequence::_targetImage);
}

// No preview is taken from the image, so unless one is set, ResetSprite hides it.
void UI_SpriteSequence::SetSprite(Ref<Sprite> sprite) {
    if (!_targetImage) return;
    _targetImage->SetEnabled(sprite != nullptr);
    if (sprite) _targetImage->SetSprite(sprite);
}

} // namespace TVX

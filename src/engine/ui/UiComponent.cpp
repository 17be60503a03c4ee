/*
 * Finds or adds the object's rectangle on first use and keeps the reference, so later calls skip
 * the search.
 */
#include "engine/ui/UiComponent.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(UiComponent);

void UiComponent::Describe(Type<UiComponent>& type) {
    type.Order(kEngineOrder);
}

RectTransform& UiComponent::GetRect() const {
    if (!_rect) _rect = RectTransform::Of(GetObject());
    return *_rect;
}

void UiComponent::MarkLayoutDirty() const {
    if (_rect) _rect->MarkLayoutDirty();
}

} // namespace engine

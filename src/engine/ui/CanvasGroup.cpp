/*
 * Registers the group's settings by name; alpha goes through its setter, which keeps it between 0
 * and 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::_alpha, &CanvasGroup::SetAlpha)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

} // namespace engine

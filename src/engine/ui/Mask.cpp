/*
 * Registers the mask by name, with showGraphic as its one field.
 */
#include "engine/ui/Mask.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(Mask, UiComponent);

void Mask::Describe(Type<Mask>& type) {
    type.Field("showGraphic", &Mask::showGraphic);
}

} // namespace engine

/*
 * Exposes the trigger's five pointer events to the type system under their own names, so that each
 * can be wired as a field.
 */
#include "engine/ui/widgets/PointerTrigger.h"

#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(PointerTrigger, UiComponent);

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Field("onEnter", &PointerTrigger::onEnter)
        .Field("onExit", &PointerTrigger::onExit)
        .Field("onDown", &PointerTrigger::onDown)
        .Field("onUp", &PointerTrigger::onUp)
        .Field("onClick", &PointerTrigger::onClick);
}

} // namespace engine

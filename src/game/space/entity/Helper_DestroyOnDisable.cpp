/*
 * Schedules the object's destruction with a delay of 0.25 when the component is disabled.
 */
#include "game/space/entity/Helper_DestroyOnDisable.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(Helper_DestroyOnDisable);

void Helper_DestroyOnDisable::OnDisable() {
    constexpr float kDelay = 0.25f;
    GetObject().DestroyAfter(kDelay);
}

} // namespace TVX

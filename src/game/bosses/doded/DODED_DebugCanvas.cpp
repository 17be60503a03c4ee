/*
 * Hides the debug canvas when the component starts, and does nothing if no canvas has been
 * assigned.
 */
#include "game/bosses/doded/DODED_DebugCanvas.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(DODED_DebugCanvas);

void DODED_DebugCanvas::Describe(Type<DODED_DebugCanvas>& type) {
    type.Field("_canvas", &DODED_DebugCanvas::_canvas);
}

void DODED_DebugCanvas::Start() {
    if (_canvas) _canvas->SetActive(false);
}

} // namespace TVX

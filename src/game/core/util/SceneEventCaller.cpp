/*
 * Makes the event a described field and CallEvents a described method, which passes the call on.
 */
#include "game/core/util/SceneEventCaller.h"

#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(SceneEventCaller);

void SceneEventCaller::Describe(Type<SceneEventCaller>& type) {
    type.Field("_events", &SceneEventCaller::_events).Method("CallEvents", &SceneEventCaller::CallEvents);
}

} // namespace TVX

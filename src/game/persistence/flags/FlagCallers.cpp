/*
 * Connects scene objects to story flags by handing a flag to EventManager's CallEvent. One
 * component does so as it starts, one as it is disabled or when a wired call runs its CallEvent,
 * and the last takes the flag from the call itself.
 */
#include "game/persistence/flags/FlagCallers.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"

namespace TVX {

REGISTER_TYPE(TVX_Event_CallOnStart);

void TVX_Event_CallOnStart::Describe(Type<TVX_Event_CallOnStart>& type) {
    type.Field("_Event", &TVX_Event_CallOnStart::_Event);
}

void TVX_Event_CallOnStart::Start() {
    // An unassigned _Event is skipped here, while the other two components pass on whatever they
    // hold or are given.
    if (_Event) EventManager::instance()->CallEvent(_Event);
}

REGISTER_TYPE(TVX_Event_CallOnDisable);

void TVX_Event_CallOnDisable::Describe(Type<TVX_Event_CallOnDisable>& type) {
    type.Field("mEvent", &TVX_Event_CallOnDisable::mEvent)
        .Field("bCallOnDisable", &TVX_Event_CallOnDisable::bCallOnDisable)
        .Method("CallEvent", &TVX_Event_CallOnDisable::CallEvent);
}

void TVX_Event_CallOnDisable::CallEvent() {
    EventManager::instance()->CallEvent(mEvent);
}

void TVX_Event_CallOnDisable::OnDisable() {
    if (bCallOnDisable) CallEvent();
}

REGISTER_TYPE(TVX_EventSystemAccessor);

void TVX_EventSystemAccessor::Describe(Type<TVX_EventSystemAccessor>& type) {
    type.Method("CallEvent", &TVX_EventSystemAccessor::CallEvent);
}

void TVX_EventSystemAccessor::CallEvent(Ref<TVX_Event> flag) {
    EventManager::instance()->CallEvent(flag);
}

} // namespace TVX

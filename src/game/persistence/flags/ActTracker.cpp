/*
 * Works out act completion from the fire counts in EventManager on every call, so it holds no
 * progress of its own and follows the flags listed there.
 */
#include "game/persistence/flags/ActTracker.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"

namespace TVX {

REGISTER_TYPE(ActTracker);

void ActTracker::Describe(Type<ActTracker>& type) {
    type.Field("_actCompleteEvents", &ActTracker::_actCompleteEvents);
}

void ActTracker::Awake() {
    GetObject().KeepAcrossSceneLoads();
}

bool ActTracker::IsActComplete(int act) const {
    // Act 1 is entry 0. An act outside the list is not complete, nor is one with an empty entry,
    // whose count is -1.
    return HasIndex(_actCompleteEvents, act - 1) &&
           EventManager::instance()->GetEventTimesFired(_actCompleteEvents[act - 1]) > 0;
}

int ActTracker::LastActCompleted() const {
    int act = Count(_actCompleteEvents);
    while (act > 0 && !IsActComplete(act)) --act;
    return act;
}

} // namespace TVX

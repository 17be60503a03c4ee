/*
 * Runs wired calls in answer to story flags. Both listeners subscribe to EventManager's
 * OnEventCalled in Start and then run their CallOnEnable calls; from then on a fired flag runs the
 * CallOnEvent of the conditionals that name it, and CheckEventAvailable picks one of two calls on
 * request. The collection listener also compares the number of times the flag has fired with a
 * threshold, which CollectionManager reads from EventManager.
 */
#include "game/persistence/flags/FlagListeners.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"

namespace TVX {
namespace {

// Works on the derived conditional type as well as the base, so the collection conditional can
// chain its own two fields onto the returned type.
template <class Conditional>
Type<Conditional>& DescribeCalls(Type<Conditional>& type) {
    return type.Field("Event", &Conditional::Event)
        .Field("CallOnEnable", &Conditional::CallOnEnable)
        .Field("CallIfAvailable", &Conditional::CallIfAvailable)
        .Field("CallIfNotAvailable", &Conditional::CallIfNotAvailable)
        .Field("CallOnEvent", &Conditional::CallOnEvent);
}

} // namespace

void TVX_EventConditional::Describe(Type<TVX_EventConditional>& type) {
    DescribeCalls(type);
}

// Names are compared, not objects, because EventManager counts on a copy of the asset and the
// fired flag need not be the one referenced here.
bool TVX_EventConditional::IsAbout(const TVX_Event& fired) const {
    return Event && Event->EventName == fired.EventName;
}

// With `allowed` false the flag is not looked up at all and CallIfNotAvailable runs.
void TVX_EventConditional::CallByAvailability(bool allowed) const {
    (allowed && EventManager::instance()->GetEventCalled(Event) ? CallIfAvailable : CallIfNotAvailable).Invoke();
}

REGISTER_TYPE(TVX_EventListener);

void TVX_EventListener::Describe(Type<TVX_EventListener>& type) {
    type.Field("_events", &TVX_EventListener::_events)
        .Method("ToggleCanContinue", &TVX_EventListener::ToggleCanContinue)
        .Method("CheckEventAvailable", &TVX_EventListener::CheckEventAvailable);
}

void TVX_EventListener::Check() {
    for (const TVX_EventConditional& conditional : _events) {
        if (!conditional.Event) GetObject().Source().Fail("a listener's conditional needs an Event");
    }
}

void TVX_EventListener::Start() {
    _canContinue = true;
    EventManager::instance()->OnEventCalled.Add(this, &TVX_EventListener::OnEventCalled);
    for (const TVX_EventConditional& conditional : _events) {
        // Tested on each pass because the calls just run may have switched it off. It then stays
        // off for CheckEventAvailable too, until something switches it on again; OnEventCalled
        // does not look at it.
        if (_canContinue) conditional.CallOnEnable.Invoke();
    }
}

void TVX_EventListener::CheckEventAvailable(int i) {
    // An index outside the list makes at() throw, but only while _canContinue holds.
    if (_canContinue) _events.at(i).CallByAvailability(true);
}

void TVX_EventListener::OnEventCalled(TVX_Event& _event) {
    for (const TVX_EventConditional& conditional : _events) {
        if (conditional.IsAbout(_event)) conditional.CallOnEvent.Invoke();
    }
}

void TVX_CollectionListener::TVX_CollectionConditional::Describe(Type<TVX_CollectionConditional>& type) {
    DescribeCalls(type)
        .Field("Threshold", &TVX_CollectionConditional::Threshold)
        .Field("ThresholdOperator", &TVX_CollectionConditional::ThresholdOperator);
}

REGISTER_TYPE(TVX_CollectionListener);

void TVX_CollectionListener::Describe(Type<TVX_CollectionListener>& type) {
    type.Field("_events", &TVX_CollectionListener::_events)
        .Method("ToggleCanContinue", &TVX_CollectionListener::ToggleCanContinue)
        .Method("CheckEventAvailable", &TVX_CollectionListener::CheckEventAvailable);
}

// A null flag fails with any operator, NotEqual and Less included. With a count of 3 and a
// threshold of 3, GreaterOrEqual, LessOrEqual and Equal hold and the others do not.
bool TVX_CollectionListener::CheckConditional(Ref<TVX_Event> tvx_event, Operator thresholdOperator, int threshold) {
    if (!tvx_event) return false;
    const int count = CollectionManager::GetEventTimesFired(tvx_event);
    switch (thresholdOperator) {
        case Operator::NotEqual: return count != threshold;
        case Operator::Less: return count < threshold;
        case Operator::LessOrEqual: return count <= threshold;
        case Operator::Greater: return count > threshold;
        case Operator::GreaterOrEqual: return count >= threshold;
        // Operator::Equal has no case of its own and is handled here.
        default: return count == threshold;
    }
}

bool TVX_CollectionListener::CheckConditional(const TVX_CollectionConditional& conditional) {
    return CheckConditional(conditional.Event, conditional.ThresholdOperator, conditional.Threshold);
}

void TVX_CollectionListener::Start() {
    _canContinue = true;
    EventManager::instance()->OnEventCalled.Add(this, &TVX_CollectionListener::OnEventCalled);
    for (const TVX_CollectionConditional& conditional : _events) {
        if (CheckConditional(conditional)) conditional.CallOnEnable.Invoke();
    }
}

void TVX_CollectionListener::CheckEventAvailable(int i) {
    // The flag must have fired as well as pass the comparison: Less with a threshold of 5 holds at
    // a count of 0, yet CallIfNotAvailable runs.
    if (_canContinue) _events.at(i).CallByAvailability(CheckConditional(_events.at(i)));
}

void TVX_CollectionListener::OnEventCalled(TVX_Event& _event) {
    for (const TVX_CollectionConditional& conditional : _events) {
        if (conditional.IsAbout(_event) && CheckConditional(conditional)) conditional.CallOnEvent.Invoke();
    }
}

REGISTER_TYPE(CollectionManager);

int CollectionManager::GetEventTimesFired(Ref<TVX_Event> tvx_event) {
    return EventManager::instance()->GetEventTimesFired(tvx_event);
}

// The flag must not be null, since its MaxFires is read. With a MaxFires of 5 the collection is
// complete at a count of 5.
bool CollectionManager::CollectionComplete(Ref<TVX_Event> tvx_event) {
    return GetEventTimesFired(tvx_event) >= tvx_event->MaxFires;
}

} // namespace TVX

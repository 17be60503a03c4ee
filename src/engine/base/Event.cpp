/*
 * Keeps an event's listeners in one shared list that is copied on write. A raise holds a snapshot,
 * while additions and removals go through Edit, which first makes sure that nobody else holds the
 * list. Owners are kept as ids, so a listener can tell that its owner is gone.
 */
#include "engine/base/Event.h"

#include <algorithm>

namespace engine {
namespace {

ObjectId IdOf(const Object* owner) {
    return owner ? owner->Id() : ObjectId{};
}

} // namespace

void EventBase::RemoveAll(const Object* owner) {
    std::erase_if(Edit(), [id = IdOf(owner)](const Listener& listener) { return listener.owner == id; });
}

bool EventBase::HasListeners() const {
    return _listeners && std::ranges::any_of(*_listeners, &Listener::IsListening);
}

void EventBase::Append(const Object* owner, AnyFunction identity, std::shared_ptr<void> call) {
    Listeners& listeners = Edit();
    // Listeners of destroyed owners are swept out here, so repeated subscribing does not pile them
    // up.
    std::erase_if(listeners, [](const Listener& listener) { return !listener.IsListening(); });
    listeners.push_back({IdOf(owner), identity, std::move(call)});
}

void EventBase::RemoveLast(const Object* owner, AnyFunction identity) {
    Listeners& listeners = Edit();
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
        return listener.owner == IdOf(owner) && listener.identity == identity;
    });
    // The base of a reverse iterator lies one past its element, hence the step.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

EventBase::Listeners& EventBase::Edit() {
    if (_listeners.use_count() != 1) _listeners = std::make_shared<Listeners>(_listeners ? *_listeners : Listeners{});
    return *_listeners;
}

} // namespace engine

#pragma once

#include <string_view>

#include "game/core/Game.h"

// For a manager that registers itself as it wakes, in a static slot of its own, rather than being found.

namespace TVX {

/// Takes the slot, or, for a second instance, destroys that one's object with a warning and returns false.
template <class T>
bool ClaimInstance(Ref<T>& slot, T& self, std::string_view className) {
    if (slot && slot != &self) {
        Log::Warning("[{}::Awake] - Duplicate instance found, destroying {}", className, self.GetObject().Name());
        self.GetObject().Destroy();
        return false;
    }
    slot = &self;
    return true;
}

/// The registered instance; asking while there is none is an error.
template <class T>
Ref<T> RegisteredInstance(const Ref<T>& slot, std::string_view className) {
    if (!slot) Log::Error("[{}::Instance] - Singleton link doesn't exist.", className);
    return slot;
}

/// Empties the slot if it holds this instance.
template <class T>
void ReleaseInstance(Ref<T>& slot, T& self) {
    if (slot == &self) slot = nullptr;
}

} // namespace TVX

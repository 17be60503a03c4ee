#pragma once

#include <set>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/core/Game.h"

namespace TVX::InterfaceHelper {

/// The components of active objects that implement interface T; with `firstOnly`, one for each class.
template <class T>
std::vector<Ref<T>> FindObjects(bool firstOnly) {
    std::vector<Ref<T>> found = Scenes::FindAll<T>();
    std::set<const TypeInfo*> seen;
    std::erase_if(found, [&](const Ref<T>& implementer) {
        return firstOnly && !seen.insert(&implementer.template As<Component>()->GetType()).second;
    });
    return found;
}

} // namespace TVX::InterfaceHelper

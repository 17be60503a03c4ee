#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// One of Component's trigger or contact hooks.
template <class Argument>
struct TouchHook {
    Hook hook;
    void (Component::*call)(Argument);
    std::string_view name;

    /// Calls every component that overrides it, disabled ones too, for as long as the object stays active.
    void Send(const SceneObject& object, Argument argument) const {
        // Only a component that it calls could add one that overrides it.
        if ((object.OverriddenHooks() & static_cast<uint32_t>(hook)) == 0) return;
        // By index, because a hook may add components.
        for (size_t i = 0; i < object.Components().size() && object.ActiveInHierarchy(); ++i) {
            Component& component = *object.Components()[i];
            if (component.Overrides(hook)) component.Guard(name, [&] { (component.*call)(argument); });
        }
    }
};

} // namespace engine

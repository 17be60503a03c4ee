#pragma once

#include <typeinfo>

#include "engine/scene/Scenes.h"
#include "game/core/Game.h"

namespace TVX {

/// Makes a stand-in for a manager that no scene has, and logs that as an error. Null while a scene is torn down.
Component* CreateMissingSingleton(const std::type_info& type);

/// The base of a manager component of which there is one. Keeping it across scene loads is its own business.
template <class T>
class Singleton : public Component {
public:
    /// Finds the first active T once and remembers it, or creates one.
    static Ref<T> instance() {
        if (!FindInstance()) s_instance = static_cast<T*>(CreateMissingSingleton(typeid(T)));
        return s_instance;
    }

    /// The same, but empty where `instance` would create one.
    static Ref<T> FindInstance() {
        if (!s_instance) s_instance = Scenes::Find<T>();
        return s_instance;
    }

    /// Whether one is remembered; it does not search.
    static bool HasInstance() { return s_instance != nullptr; }
    /// Forgets the instance without destroying it.
    static void DestroyInstance() { s_instance = nullptr; }

private:
    static inline Ref<T> s_instance;
};

} // namespace TVX

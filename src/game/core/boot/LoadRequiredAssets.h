#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

class RequiredAssets;

/// Creates the persistent services, once, right after the first scene has loaded.
class LoadRequiredAssets {
public:
    using OnAllAssetsLoadedEvent = Event<const std::vector<Ref<SceneObject>>&>;

    /// Raised once, when every service exists; they finish their own start-up on it.
    static inline OnAllAssetsLoadedEvent OnAllAssetsLoaded;

    /// The engine's boot hook.
    static void OnRuntimeMethodLoad();
    /// Without a list it uses that of the resource "RequiredAssets". The first call that has a list wins.
    static void OnRuntimeMethodLoad_Caller(Ref<RequiredAssets> inEquiredAssets);

    /// Already true while the services are being created.
    static bool HasLoaded() { return _initialized; }

    /// The T of the first service that has one.
    template <class T>
    static Ref<T> GetLoadedComponent() {
        for (const Ref<SceneObject>& service : _spawnedAssets) {
            if (const Ref<T> component = service ? service->GetComponent<T>() : nullptr) return component;
        }
        return nullptr;
    }

private:
    static void LoadAssets();

    static inline bool _initialized = false;
    static inline Ref<RequiredAssets> _requiredAssets;
    /// One slot for each entry of the list.
    static inline std::vector<Ref<SceneObject>> _spawnedAssets;
};

} // namespace TVX

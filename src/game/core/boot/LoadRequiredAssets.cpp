/*
 * Creates the start-up services once, from a given list or the built-in one, then stores them and
 * announces them to listeners. An object already in the scene is used in place of a new copy.
 */
#include "game/core/boot/LoadRequiredAssets.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "game/core/InterfaceHelper.h"
#include "game/core/boot/IAssetable.h"
#include "game/core/boot/RequiredAssets.h"

namespace TVX {
namespace {

Ref<RequiredAssets> BuiltInList() {
    const auto resource = Assets::LoadResource<Template>("RequiredAssets");
    const auto holder = resource ? resource->Root().GetComponent<RequiredAssetsHolder>() : nullptr;
    return holder ? holder->_RequriedAsset : nullptr;
}

// Matches by name, and the first match wins.
Ref<SceneObject> ReuseOrCreate(Ref<Template> service, const std::vector<Ref<IAssetable>>& placed) {
    for (const Ref<IAssetable>& candidate : placed) {
        const auto component = candidate.As<Component>();
        if (component && component->Name() == service->Name()) return component->GetObject();
    }
    return Instantiate(service);
}

} // namespace

void LoadRequiredAssets::OnRuntimeMethodLoad() {
    OnRuntimeMethodLoad_Caller(nullptr);
}

void LoadRequiredAssets::OnRuntimeMethodLoad_Caller(Ref<RequiredAssets> inEquiredAssets) {
    Log::Info("LoadRequiredAssets.OnRuntimeMethodLoad()");
    if (_initialized) return;
    _requiredAssets = inEquiredAssets ? inEquiredAssets : BuiltInList();
    // Without a list the flag stays false, so a later call can still start the services.
    if (!_requiredAssets) return;
    // Set before loading, so a call made by a service as it wakes returns early and creates
    // nothing twice.
    _initialized = true;
    LoadAssets();
}

void LoadRequiredAssets::LoadAssets() {
    const auto placed = InterfaceHelper::FindObjects<IAssetable>(false);
    for (const Ref<Template>& service : _requiredAssets->Assets) {
        // An empty entry still gets a slot, which keeps the indexes in line with the list.
        _spawnedAssets.push_back(service ? ReuseOrCreate(service, placed) : nullptr);
    }
    Log::Info("LoadRequiredAssets.LoadAssets() Finished");
    OnAllAssetsLoaded.Invoke(_spawnedAssets);
}

} // namespace TVX

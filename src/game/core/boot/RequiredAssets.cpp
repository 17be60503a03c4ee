/*
 * Describes the list of start-up templates, checks it, and lets a holder component pass it to
 * LoadRequiredAssets.
 */
#include "game/core/boot/RequiredAssets.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/core/boot/IAssetable.h"
#include "game/core/boot/LoadRequiredAssets.h"

namespace TVX {

REGISTER_TYPE(RequiredAssets);

void RequiredAssets::Describe(Type<RequiredAssets>& type) {
    type.Field("Assets", &RequiredAssets::Assets);
}

// Stops at the first bad entry, so later ones go unreported; an empty list passes.
bool RequiredAssets::AllAreIAssetable(const std::vector<Ref<Template>>& templates) {
    return std::ranges::all_of(templates, [](const Ref<Template>& service) {
        if (!service) return false;
        if (service->Root().GetComponent<IAssetable>()) return true;
        Log::Error("Asset missing IAssetable: {}", service->Name());
        return false;
    });
}

void RequiredAssets::Check() {
    if (!AllAreIAssetable(Assets)) Source().Fail("every start-up template needs an IAssetable component");
}

REGISTER_TYPE(RequiredAssetsHolder);

void RequiredAssetsHolder::Describe(Type<RequiredAssetsHolder>& type) {
    type.Field("_RequriedAsset", &RequiredAssetsHolder::_RequriedAsset);
}

void RequiredAssetsHolder::Load() {
    // A null list must not be passed on, because the loader would take it as a request for the
    // built-in list.
    if (_RequriedAsset) LoadRequiredAssets::OnRuntimeMethodLoad_Caller(_RequriedAsset);
}

} // namespace TVX

#pragma once

#include <vector>

#include "game/core/Game.h"

namespace TVX {

/// The templates of the persistent services, in the order in which they are created.
class RequiredAssets : public Asset {
public:
    static void Describe(Type<RequiredAssets>& type);

    /// False at the first entry that is empty or, with an error, has no IAssetable.
    static bool AllAreIAssetable(const std::vector<Ref<Template>>& templates);

    void Check() override;

    std::vector<Ref<Template>> Assets;
};

/// Names the start-up list. Placed in a scene, it starts the services before the rest of that scene wakes.
class RequiredAssetsHolder : public Component {
public:
    static void Describe(Type<RequiredAssetsHolder>& type);

    void Load();

    Ref<RequiredAssets> _RequriedAsset;

private:
    void Awake() override { Load(); }
};

} // namespace TVX

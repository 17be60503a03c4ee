#pragma once

#include <vector>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// Leaves the first scene for the main menu as soon as the services exist.
class InitialLoader : public Singleton<InitialLoader> {
    void Start() override;
};

/// Lets its object outlive scene loads.
class KeepAcrossSceneLoads : public Component {
    void Start() override;
};

/// Makes a scene's gameplay services as the scene is loaded.
class GameplayLoader : public Singleton<GameplayLoader> {
public:
    static void Describe(Type<GameplayLoader>& type);

private:
    void Awake() override;

    std::vector<Ref<Template>> GameplaySystems;
};

/// The start-up list's place for a store's own set-up, of which this build needs none.
class SteamInit : public Component, public IAssetable {};

} // namespace TVX

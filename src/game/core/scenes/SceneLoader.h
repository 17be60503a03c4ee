#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

struct TVXScene { // UNBUILT
    std::string SceneName;
};

/// Changes scenes, with fades, intro cinematics and secondary scenes.
class SceneLoader : public Singleton<SceneLoader>, public IAssetable {
public:
    void ClearCinematics() {}                                            // UNBUILT
    std::vector<std::shared_ptr<TVXScene>> Scenes() const { return {}; } // UNBUILT

    std::shared_ptr<TVXScene> ActiveScene;
    Event<> OnLoadingSceneFinished;

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX

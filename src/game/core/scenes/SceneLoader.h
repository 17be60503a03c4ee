#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// Changes scenes, with fades, intro cinematics and secondary scenes.
class SceneLoader : public Singleton<SceneLoader>, public IAssetable {
public:
    void ClearCinematics() {} // UNBUILT

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX

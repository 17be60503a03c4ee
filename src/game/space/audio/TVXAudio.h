#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// Plays sounds by event path.
class TVXAudio : public Component, public IAssetable {
public:
    static void SetSfxBusVolume(float /*volume*/) {} // UNBUILT
    static void SetVOBusVolume(float /*volume*/) {}  // UNBUILT

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX

#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// Switches between pieces of music.
class MusicManager : public Component, public IAssetable {
public:
    static Ref<MusicManager> instance() { return Scenes::Find<MusicManager>(); } // UNBUILT
    static void SetVolume(float /*volume*/) {}                                   // UNBUILT

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX

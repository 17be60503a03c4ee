#pragma once

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// Translates keys into the subtitle language.
class Localizer : public Singleton<Localizer>, public IAssetable {
public:
    void FindAllLocalizeables() {} // UNBUILT
    void OnRelocalize() {}         // UNBUILT

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); } // UNBUILT
};

} // namespace TVX

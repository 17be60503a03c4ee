#include "game/core/boot/BootComponents.h"

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(InitialLoader);

void InitialLoader::Start() {
    Scenes::Load("MainMenu");
}

REGISTER_TYPE(KeepAcrossSceneLoads);

void KeepAcrossSceneLoads::Start() {
    GetObject().KeepAcrossSceneLoads();
}

REGISTER_TYPE(SteamInit);

} // namespace TVX

/*
 * Small start-up components that load the menu scene, keep an object across scene loads or
 * instantiate a list of templates.
 */
#include "game/core/boot/BootComponents.h"

#include "engine/assets/Template.h"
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

REGISTER_TYPE(GameplayLoader);

void GameplayLoader::Describe(Type<GameplayLoader>& type) {
    type.Field("GameplaySystems", &GameplayLoader::GameplaySystems);
}

void GameplayLoader::Awake() {
    // Created in list order, each at the origin and without rotation.
    for (const Ref<Template>& system : GameplaySystems) Instantiate(system, Vec3{}, Vec3{});
}

REGISTER_TYPE(SteamInit);

} // namespace TVX

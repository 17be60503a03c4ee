#include "game/persistence/session/LoadFromSaveScene.h"

#include <string>

#include "engine/types/Type.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/persistence/session/SessionManager.h"
#include "game/player/RoomSwitch.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

constexpr auto kFirstRoom = "World_1_Detention";
constexpr float kPause = 1;

} // namespace

REGISTER_TYPE(LoadFromSaveScene);

void LoadFromSaveScene::Describe(Type<LoadFromSaveScene>& type) {
    type.Field("_questSlotChosen", &LoadFromSaveScene::_questSlotChosen)
        .Field("_newGamePlus", &LoadFromSaveScene::_newGamePlus);
}

void LoadFromSaveScene::Start() {
    SessionManager::instance()->OnSlotEntered();
    // The slot before may have been left through the credits or a game over, which do not tidy up.
    SceneLoader::instance()->ClearCinematics();
    PersistentData::Instance()->ResetSessionValues();

    EventManager& flags = *EventManager::instance();
    flags.CallEvent(_questSlotChosen);
    if (PersistentData::Instance()->IsNewGamePlus && _newGamePlus && !flags.GetEventCalled(_newGamePlus)) {
        flags.CallEvent(_newGamePlus);
    }
    StartRoutine(LoadScene());
}

Routine LoadFromSaveScene::LoadScene() {
    const Ref<SceneLoader> loader = SceneLoader::instance();
    loader->SecondaryScenes.clear();
    co_await Seconds(kPause);

    if (SaveScene::Get().empty()) {
        SaveScene::Set(kFirstRoom, SaveScene::GetDoor());
        PersistentData::Instance()->TimePlayedThisRun = 0;
    } else if (!loader->FindTVXScene(SaveScene::Get())) {
        // A room that this version of the game does not have would send the players to the main menu, and every
        // continue after that back there again.
        Log::Warning("The saved room {} does not exist, so the slot goes on from the first room", SaveScene::Get());
        SaveScene::Set(kFirstRoom, "");
    }
    const std::string scene = SaveScene::Get();
    RoomSwitch::instance()->SetRoomDoor(scene, SaveScene::GetDoor());
    if (const auto map = MapDataManager::Instance()->GetMapData(scene)) {
        PlayerGlobalInventory::instance()->AddSeenScene(map->SceneName);
    }
    loader->SetActiveTVXScene(scene);
    loader->LoadActiveScene(kAuthoredFadeTime, false);
}

} // namespace TVX

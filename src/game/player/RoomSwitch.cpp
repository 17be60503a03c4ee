/*
 * Carries out a change of room in two halves, with the scene load between them. ChangeRoom stores
 * the door record, settles the players, asks for the load and puts held objects aside;
 * OnLoadingSceneFinished then places the players, hands the objects back and saves where to
 * resume. Both halves share _doorData and the two persist records, and bChangingRoom keeps a
 * second change out until the load has ended.
 */
#include "game/player/RoomSwitch.h"

#include "engine/types/Type.h"
#include "game/bosses/BossDoorDataOnDeath.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/menus/screens/UI_ScreenCredits.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/world/Door.h"

namespace TVX {

namespace {

constexpr std::string_view kFirstScene = "World_1_Detention";

} // namespace

REGISTER_TYPE(RoomSwitch);

// Constructor and destructor are defined here because the header only declares DoorData, and
// unique_ptr needs the full type to delete it.
RoomSwitch::RoomSwitch() : _doorData(std::make_unique<DoorData>()) {}

RoomSwitch::~RoomSwitch() = default;

void RoomSwitch::ChangeRoom(DoorData doorData, float overrideFadeTime, bool _irisInTransistion) {
    if (bChangingRoom) return;
    // Set before the routine starts, so a second call in the same frame is already refused.
    bChangingRoom = true;
    StartRoutine(CoChangeRoom(std::move(doorData), overrideFadeTime, _irisInTransistion));
}

void RoomSwitch::ChangeRoom_Reload() {
    // With no change to repeat, the first scene is loaded directly, without the steps that carry
    // objects over or place players at a door.
    if (_doorData->ToScene.empty()) {
        SceneLoader& loader = *SceneLoader::instance();
        loader.SetActiveTVXScene(kFirstScene);
        loader.LoadActiveScene(-1, false);
        return;
    }
    // The record goes by value, so the routine moves from a copy and not from _doorData into
    // itself.
    ChangeRoom(*_doorData, -1, false);
}

// Only the scene and the door are replaced; the other fields of the record stay as they were.
void RoomSwitch::SetRoomDoor(const std::string& toScene, const std::string& toDoor) {
    _doorData->ToScene = toScene;
    _doorData->ToDoor = toDoor;
}

void RoomSwitch::ClearDoorData() {
    SetRoomDoor("", "");
}

// The record is stored first, since the steps below and the callback after the load read it from
// _doorData.
Routine RoomSwitch::CoChangeRoom(DoorData doorData, float overrideFadeTime, bool irisIn) {
    *_doorData = std::move(doorData);
    SettlePlayersBeforeLeaving();

    if (const Ref<MapDataManager> map = MapDataManager::Instance()) {
        // Only scenes known to the map are marked as seen.
        if (const MapData* entry = map->GetMapData(_doorData->ToScene)) {
            PlayerGlobalInventory::instance()->AddSeenScene(entry->SceneName);
        }
    }

    SceneLoader& loader = *SceneLoader::instance();
    loader.SetActiveTVXScene(_doorData->ToScene);
    loader.LoadActiveScene(overrideFadeTime, irisIn);
    loader.OnLoadingSceneFinished.Add(this, &RoomSwitch::OnLoadingSceneFinished);

    KeepHeldPickups(_doorData->RemoveWeapon);
    // This wait is what makes the function a coroutine; the rest of the change happens in
    // OnLoadingSceneFinished.
    co_await NextFrame();
}

void RoomSwitch::SettlePlayersBeforeLeaving() const {
    PlayerDeathManager& deaths = *PlayerDeathManager::instance();
    for (const Ref<Player>& player : PlayerManager::Instance()->Players()) {
        if (!player) continue;
        // An enemy's body used as a weapon stays behind. It must be dropped before
        // KeepHeldPickups, which would otherwise take it along.
        if (player->PickupObject().As<Weapon_EnemyBody>()) player->DropPickupObject();
        // Once per player object: a continue has cleared the slot's flags, and the penalty must not come twice.
        if (player->IsDying() && !deaths.HasDied(*player)) deaths.Die(*player);
    }
}

void RoomSwitch::KeepHeldPickups(bool removeWeapon) {
    const PlayerManager& players = *PlayerManager::Instance();
    for (const int id : {0, 1}) {
        const Ref<Player> player = players.GetPlayer(id);
        if (!player) continue;
        if (removeWeapon) {
            // An empty record means HandBackPickups has nothing to return, so the object is lost
            // with the old room.
            Persist(id).PickupObject = nullptr;
            continue;
        }
        const Ref<TVX::PickupObject> held = player->PickupObject();
        // Written even when the hands are empty, so that an object from an earlier change is not
        // given out again.
        Persist(id).PickupObject = held;
        if (!held) continue;
        // Taken off its parent first, so that it does not go when the old player object does.
        held->GetObject().SetParent(nullptr);
        held->GetObject().KeepAcrossSceneLoads();
    }
}

void RoomSwitch::OnLoadingSceneFinished() {
    Log::Info("DoorData: {}, to door: {}", _doorData->ToScene, _doorData->ToDoor);
    bChangingRoom = false;

    Ref<Door> door = PlayerManager::FindDoorFromName(_doorData->ToDoor);
    if (!door) {
        Log::Info("Could not find door \"{}\" in scene + {} finding random door", _doorData->ToDoor,
                  Scenes::ActiveName());
        // A misnamed door still gets the players into the room, at some other door.
        door = PlayerManager::FindRandomDoor();
    }
    if (door) PlacePlayersAtDoor(*door);

    HandBackPickups();
    SaveResumePoint();
    // CoChangeRoom adds this callback anew for each change; left in place, it would run twice
    // after the next one.
    SceneLoader::instance()->OnLoadingSceneFinished.Remove(this, &RoomSwitch::OnLoadingSceneFinished);
}

void RoomSwitch::PlacePlayersAtDoor(Door& door) const {
    const DoorData& target = door.GetDoorData();
    for (const Ref<Player>& player : Scenes::FindAll<Player>()) {
        const int id = player->GetComponent<PlayerInput>()->PlayerID();
        // Id 0 takes the first spawn point and any other id the second. A player whose point is
        // missing stays where the scene put them.
        const Ref<SceneObject> spawnPoint = id == 0 ? target.SpawnPoint1 : target.SpawnPoint2;
        if (!spawnPoint) continue;
        PlayerManager::UpdatePosition(*player, PlayerManager::GetDoorSpawnPos(*spawnPoint), target.FaceRight);
    }
    // The flag comes from the record of the door left behind, while the positions above come from
    // the door arrived at.
    if (_doorData->DisableDoorAfterPositioning) door.GetObject().SetActive(false);
}

void RoomSwitch::HandBackPickups() {
    const PlayerManager& players = *PlayerManager::Instance();
    const std::array<Ref<Player>, 2> receivers{players.PlayerOne(), players.PlayerTwo()};
    for (const int id : {0, 1}) {
        const Ref<TVX::PickupObject> kept = Persist(id).PickupObject;
        if (kept && receivers[id]) kept->SceneTransitionPickup(*receivers[id]);
    }
}

// Usually saves the room just entered with the door that was asked for. Credits with extras lead
// to the tower entrance instead, and a room with a boss door record saves the place its linked
// door leads to, so that resuming goes on from there. A linked door without a target scene changes
// nothing.
void RoomSwitch::SaveResumePoint() const {
    std::string scene = Scenes::ActiveName();
    std::string door = _doorData->ToDoor;
    if (scene == "Credits" && UI_ScreenCredits::ShowExtras) {
        scene = "World_6_TowerEntrance";
        door = "DoorLobby";
    } else if (const Ref<BossDoorDataOnDeath> boss = Scenes::Find<BossDoorDataOnDeath>()) {
        const Ref<Door> linked = boss->LinkedDoor();
        if (linked && !linked->GetDoorData().ToScene.empty()) {
            scene = linked->GetDoorData().ToScene;
            door = linked->GetDoorData().ToDoor;
        }
    }
    SaveScene::Set(std::move(scene), std::move(door));
    PersistentData::Instance()->SaveAll(false);
}

} // namespace TVX

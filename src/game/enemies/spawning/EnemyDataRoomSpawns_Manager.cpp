/*
 * Keeps one manager alive for the run and hands out one of its four room databases, chosen by
 * single player or not and by New Game Plus or not. The first call of Instance() creates the
 * manager, and later calls return the cached reference.
 */
#include "game/enemies/spawning/EnemyDataRoomSpawns_Manager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/enemies/spawning/EnemyData_RoomSpawns.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {

REGISTER_TYPE(EnemyDataRoomSpawns_Manager);

void EnemyDataRoomSpawns_Manager::Describe(Type<EnemyDataRoomSpawns_Manager>& type) {
    using Manager = EnemyDataRoomSpawns_Manager;
    type.Field("_singlePlayerRoomSpawn", &Manager::_singlePlayerRoomSpawn)
        .Field("_multiPlayerRoomSpawn", &Manager::_multiPlayerRoomSpawn)
        .Field("_singlePlayerPlusRoomSpawn", &Manager::_singlePlayerPlusRoomSpawn)
        .Field("_multiPlayerPlusRoomSpawn", &Manager::_multiPlayerPlusRoomSpawn);
}

Ref<EnemyDataRoomSpawns_Manager> EnemyDataRoomSpawns_Manager::Instance() {
    if (!_instance) {
        const Ref<SceneObject> object =
            Instantiate(Assets::LoadResource<Template>("Prefab/EnemyDataRoomSpawnsManager"));
        // The static reference is used again by later scenes, so the object must outlive the scene
        // that first asked for it.
        object->KeepAcrossSceneLoads();
        _instance = object->GetComponent<EnemyDataRoomSpawns_Manager>();
    }
    return _instance;
}

Ref<EnemyData_RoomSpawns> EnemyDataRoomSpawns_Manager::GetMainEnemyDataRoomSpawn() const {
    const bool single = GlobalSettings::instance()->SinglePlayer();
    if (PersistentData::Instance()->IsNewGamePlus)
        return single ? _singlePlayerPlusRoomSpawn : _multiPlayerPlusRoomSpawn;
    return single ? _singlePlayerRoomSpawn : _multiPlayerRoomSpawn;
}

// GetMainEnemyDataRoomSpawn returns its choice untested, so a gap in any of the four would only
// show in the mode that needs it.
void EnemyDataRoomSpawns_Manager::Check() {
    if (!_singlePlayerRoomSpawn || !_multiPlayerRoomSpawn || !_singlePlayerPlusRoomSpawn ||
        !_multiPlayerPlusRoomSpawn) {
        GetObject().Source().Fail("all four room databases are needed");
    }
}

} // namespace TVX

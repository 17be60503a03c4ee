#pragma once

#include <memory>
#include <string>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

class Door;
class PickupObject;
struct DoorData;

/// Takes the players through a door into another room: it settles them in the old room, has the scene loaded,
/// carries their held objects across, stands them at the target door and saves that door as the resume point.
class RoomSwitch : public Singleton<RoomSwitch>, public IAssetable {
public:
    /// What one player held when the change began.
    struct PlayerPersist {
        Ref<TVX::PickupObject> PickupObject;
    };

    RoomSwitch();
    ~RoomSwitch() override;

    /// Ignored while a change is under way. A fade time of -1 is the loader's own.
    void ChangeRoom(DoorData doorData, float overrideFadeTime, bool _irisInTransistion);
    /// The room of the last change again, or the first room when there was none.
    void ChangeRoom_Reload();
    bool IsChangingRoom() const { return bChangingRoom; }
    /// For a loaded game, so that a defeat in its first room returns to the saved door.
    void SetRoomDoor(const std::string& toScene, const std::string& toDoor);
    /// On the way back to the main menu.
    void ClearDoorData();
    const DoorData& CurrentDoorData() const { return *_doorData; }

    bool bChangingRoom = false;

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); }

    Routine CoChangeRoom(DoorData doorData, float overrideFadeTime, bool irisIn);
    void SettlePlayersBeforeLeaving() const;
    void KeepHeldPickups(bool removeWeapon);
    void OnLoadingSceneFinished();
    void PlacePlayersAtDoor(Door& door) const;
    void HandBackPickups();
    void SaveResumePoint() const;

    /// Held apart, as the record is the world's.
    std::unique_ptr<DoorData> _doorData;
    PlayerPersist& Persist(int playerId) { return playerId == 0 ? _playerPersistOne : _playerPersistTwo; }

    PlayerPersist _playerPersistOne;
    PlayerPersist _playerPersistTwo;
};

} // namespace TVX

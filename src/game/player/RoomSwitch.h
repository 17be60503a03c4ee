#pragma once

#include <string>

#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"

namespace TVX {

/// Takes the players from room to room.
class RoomSwitch : public Singleton<RoomSwitch>, public IAssetable {
public:
    void SetRoomDoor(const std::string& /*toScene*/, const std::string& /*toDoor*/) {} // UNBUILT
    void ClearDoorData() {}                                                            // UNBUILT

private:
    void Awake() override { GetObject().KeepAcrossSceneLoads(); }
};

} // namespace TVX

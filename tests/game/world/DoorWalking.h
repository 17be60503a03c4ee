#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "game/GameTest.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/world/Door.h"

namespace TVX {

/// A game test whose players go through doors by pad: each player who has a pad is stood in a door's reach and
/// holds the button there.
class DoorWalking : public GameTest {
protected:
    void TearDown() override {
        for (auto& pad : pads) pad.reset();
        GameTest::TearDown();
    }

    /// Enters the scene from the first slot, past the opening conversation, alone or with a second player, each
    /// with a pad.
    void EnterWithPads(std::string_view scene, bool coop) {
        Boot();
        ChooseSlot(0);
        SkipOpeningConversation();
        GlobalSettings::instance()->SetSinglePlayer(!coop);
        EnterScene(scene);
        pads[0].emplace(0);
        if (coop) pads[1].emplace(1);
    }

    static Ref<Player> PlayerAt(int id) { return PlayerManager::Instance()->Players()[id]; }
    static Ref<Door> DoorNamed(std::string_view name) { return PlayerManager::FindDoorFromName(name); }

    /// Stands the player in the door's reach, on the room's side of it and on the floor that it stands on, and holds
    /// the button for that long.
    void HoldAt(int id, std::string_view door, float seconds) { HoldAt(id, *DoorNamed(door), seconds); }
    void HoldAt(int id, const Door& door, float seconds) {
        const Vec3 at = door.GetObject().Position();
        PlayerAt(id)->SetPosition({at.x + (at.x < 0 ? 0.8f : -0.8f), at.y, at.z});
        RunFrames(3);
        pads[id]->Hold("QuickAttack");
        RunSeconds(seconds);
        pads[id]->Release("QuickAttack");
        RunFrames(2);
    }

    bool ArrivedIn(std::string_view scene) {
        return RunUntil([&] {
            return Scenes::ActiveName() == scene && !RoomSwitch::instance()->IsChangingRoom() &&
                   !SceneLoader::instance()->_isSceneLoading;
        });
    }

    std::array<std::optional<VirtualPad>, 2> pads;
};

} // namespace TVX

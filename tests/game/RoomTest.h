#pragma once

#include <optional>
#include <string_view>

#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

/// Ridoze alone in a room of the real game, playing the first save slot.
class RoomTest : public GameTest {
protected:
    void TearDown() override {
        pad.reset();
        GameTest::TearDown();
    }

    /// From a cold start into that room, in the first slot.
    void BootInto(std::string_view room, float landing = 0.5f) {
        Boot();
        ChooseSlot(0);
        EnterRoom(room, landing);
    }

    /// Goes into that room, or back into it, and gives her the time to land on its floor.
    void EnterRoom(std::string_view room, float landing = 0.5f) {
        EnterScene(room);
        player = PlayerManager::Instance()->PlayerOne();
        RunSeconds(landing);
    }

    /// Holds the quick attack, the button that also uses things, on the plugged-in pad for that long, and lets go.
    void HoldToUse(float seconds = 1) {
        pad->Hold("QuickAttack");
        RunSeconds(seconds);
        pad->Release("QuickAttack");
    }

    /// Player one's pad, for a test that plugs it in.
    std::optional<VirtualPad> pad;
    Ref<Player> player;
};

} // namespace TVX

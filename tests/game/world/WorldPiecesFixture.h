#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "game/core/input/PlayerInput.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/persistence/ItemsFixture.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

/// The developer street that holds one of every errand and set piece, entered from a fresh slot with pads.
class WorldPiecesFixture : public ItemsFixture {
protected:
    void Enter(bool coop = false, PlayerCharacters first = PlayerCharacters::Ridoze,
               PlayerCharacters second = PlayerCharacters::Zodir) {
        Boot();
        PickCharacters(first, second);
        EnterSlot(0);
        GlobalSettings::instance()->SetSinglePlayer(!coop);
        EnterScene("WorldPieces");
        pads[0].emplace(0);
        if (coop) pads[1].emplace(1);
        RunSeconds(0.5f);
    }

    void TearDown() override {
        for (auto& pad : pads) pad.reset();
        GameTest::TearDown();
    }

    static Ref<Player> PlayerAt(int id) { return PlayerManager::Instance()->Players()[id]; }
    static UI_PortraitDialogSystem& Portraits() { return *UI_PortraitDialogSystem::instance(); }
    static UI_ItemPickup& PopUp() { return *UI_ItemPickup::Instance(); }

    template <class T>
    static Ref<T> On(std::string_view path) {
        const Ref<SceneObject> object = Scenes::FindObject(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static void PlaceAt(int id, Vec3 at) { PlayerAt(id)->SetPosition(at); }

    /// Walks the player up to it anew, since what was used leaves the reach until it is touched again, and holds the
    /// button for longer than any talk needs.
    void HoldAt(int id, const SceneObject& thing) {
        const Vec3 at = thing.Position();
        PlaceAt(id, {at.x + 4, 0, at.z});
        RunFrames(3);
        PlaceAt(id, {at.x + 0.6f, 0, at.z});
        RunFrames(3);
        pads[id]->Hold("QuickAttack");
        RunSeconds(0.9f);
        pads[id]->Release("QuickAttack");
        RunFrames(2);
    }

    /// The conversation that is playing, ended at once; empty when none started.
    std::string SkipConversation() {
        if (!RunUntil([] { return Portraits().IsPlaying; }, 2)) return "";
        const std::string script = Portraits().CurrentScript ? Portraits().CurrentScript->Name() : "?";
        Portraits().FullSkip();
        EXPECT_TRUE(RunUntil([] { return !Portraits().IsPlaying; }, 5));
        RunFrames(2);
        return script;
    }

    /// Dismisses the reward pop-up row by row; false when none opened.
    bool TapThroughReward() {
        if (!RunUntil([] { return PopUp().IsShowing(); }, 2)) return false;
        EXPECT_TRUE(RunUntil(
            [] {
                if (PopUp().CurrentRow() >= 0) PopUp().OnPlayerTapped();
                return !PopUp().IsShowing();
            },
            30));
        RunFrames(2);
        return true;
    }

    static float Money(PlayerCharacters character) { return Inventory().Of(character).Money; }
    static int Fired(std::string_view flag) {
        return EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>(flag));
    }

    std::optional<VirtualPad> pads[2];
};

} // namespace TVX

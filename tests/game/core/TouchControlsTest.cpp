/*
 * Puts virtual fingers on the on-screen controls of a booted game and checks the input flags, the
 * layout, the visibility and the icons. The fixture removes the room's own players and spawns a
 * lone input; cases that need a fighter call Join, which swaps that input for the fighter's.
 * Places are looked up by the controls' paths and turned into pixels, so the cases do not depend
 * on where a button sits. Touches show in the flags only after frames have run, while locks and
 * fades act at once.
 */
#include <functional>

#include "engine/assets/Assets.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Image.h"
#include "game/GameTest.h"
#include "game/SpawnPlayer.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/touch/UI_TouchController.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/player/UI_HUD_Player.h"
#include "game/hud/player/UI_Meter.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerLocomotionStates.h"
#include "game/world/InteractableEntityCollider.h"

namespace TVX {
namespace {

class TouchControlsTest : public GameTest {
protected:
    void SetUp() override {
        // The controls exist before the boot has finished, and must stay hidden both then and in
        // the menu that follows.
        EXPECT_TRUE(RunUntil([] { return Scenes::Find<UI_TouchController>() != nullptr; }));
        RunFrames(2);
        EXPECT_FALSE(IsShown());
        Boot();
        RunSeconds(2);
        EXPECT_FALSE(IsShown());
        SkipOpeningConversation();
        Enter("World_1_Detention");
        // The room's own player would read the same touches.
        PlayerManager& players = *PlayerManager::Instance();
        for (const Ref<Player>& player : players.Players()) {
            if (player) players.DeletePlayer(*player);
        }
        // The variables named here link the input to shared assets, through which others can learn
        // the device mode and whether input is active.
        input = Spawn(R"(
            PlayerInput: {_isGamepadActive: boot/variables/GamepadActive, _inputActiveVariable: boot/variables/PlayerInputActive}
        )")
                    ->GetComponent<PlayerInput>();
        RunFrames();
    }

    void Enter(std::string_view scene) {
        SceneLoader::instance()->SetActiveTVXScene(scene);
        SceneLoader::instance()->LoadActiveScene(kAuthoredFadeTime, false);
        // The scene is active while the cover is still up, so the further three seconds let the
        // reveal end; during a fade the flags are held down.
        EXPECT_TRUE(RunUntil([&] { return Scenes::ActiveName() == scene; }));
        RunSeconds(3);
    }

    /// Makes the input that of player 0's fighter.
    void Join() {
        const Ref<Player> player = SpawnPlayer();
        // The fighter takes slot 0 before the lone input is destroyed. Two inputs left alive would
        // both read the same touches.
        PlayerManager::Instance()->m_players[0] = player;
        input->GetObject().Destroy();
        input = player->Input();
        input->SetLockInput(false);
    }

    static Ref<SceneObject> Part(const std::string& path) {
        return Scenes::Find<UI_TouchController>()->GetObject().FindChild("Controls/" + path);
    }
    static bool IsShown(const std::string& path = ".") { return Part(path)->ActiveInHierarchy(); }
    // The offset is in the control's own units and is scaled with the layout, unlike a distance in
    // pixels.
    static Vec2 PlaceOn(const std::string& path, Vec2 offset = {}) {
        return RectTransform::Of(*Part(path)).LocalToScreen(offset);
    }
    /// Where a press counts, in pixels.
    static Rect OnScreen(const std::string& path) {
        RectTransform& rect = RectTransform::Of(*Part(path));
        // Either corner may come out lower on the screen, since the two spaces can run in opposite
        // vertical directions. Taking the minimum and maximum gives a proper rectangle both ways.
        const Vec2 corner = rect.LocalToScreen(rect.Area().Min());
        const Vec2 opposite = rect.LocalToScreen(rect.Area().Max());
        return Rect::FromCorners(glm::min(corner, opposite), glm::max(corner, opposite));
    }

    Ref<PlayerInput> input;
    // The two fingers have their own numbers, so one can hold the stick while the other taps.
    VirtualFinger left{0};
    VirtualFinger right{1};
};

TEST_F(TouchControlsTest, OneThumbSteersWhileTheOtherPressesEachButton) {
    // A push of 80 walks. The move to -200 goes the other way and far enough to run, and it is
    // held through all the taps below.
    left.Touch(PlaceOn("Fight/Stick", {80, 0}));
    RunFrames(2);
    EXPECT_TRUE(input->HorizontalDir == 1 && !input->Run);
    left.MoveTo(PlaceOn("Fight/Stick", {-200, 0}));

    const std::pair<std::string, bool CombatInput::*> buttons[] = {
        {"Fight/Jump", &CombatInput::Jump},   {"Fight/Quick", &CombatInput::Quick},
        {"Fight/Heavy", &CombatInput::Heavy}, {"Fight/Special", &CombatInput::Special},
        {"Fight/Block", &CombatInput::Block}, {"Fight/Recruit", &CombatInput::Recruit},
        {"Fight/Taunt", &CombatInput::Taunt}, {"Pause", &CombatInput::StartInput}};
    for (const auto& [button, flag] : buttons) {
        // In the frame that the finger lands, as a key would be.
        right.Tap(PlaceOn(button));
        RunFrames();
        EXPECT_TRUE((*input).*flag) << button;
        RunFrames(2);
        EXPECT_FALSE((*input).*flag) << button;
    }
    // Checked only after the last tap: the stick must have kept its finger throughout, and
    // touching must not have switched to gamepad mode.
    EXPECT_TRUE(input->HorizontalDir == -1 && input->Run && !input->IsGamepadActive());
    left.Lift();
    RunFrames(2);
    EXPECT_FALSE(input->HasDirectionalInput());
}

TEST_F(TouchControlsTest, OnAPhoneEachButtonTakesAFingertipApartFromTheOthers) {
    // 48 device-independent pixels, on a phone that has 1080 lines at about 400 dots to the inch.
    constexpr float kFingertip = 120;
    const std::string buttons[] = {"Fight/Quick", "Fight/Heavy",   "Fight/Special", "Fight/Jump",
                                   "Fight/Block", "Fight/Recruit", "Fight/Taunt",   "Pause"};
    // Both screens have 1080 lines and differ in width, so the narrower one is the harder test for
    // overlaps.
    for (const Vec2i& size : {Vec2i(2340, 1080), Vec2i(1920, 1080)}) {
        Screen::SetResolution(size.x, size.y, false);
        RunFrames(2);
        const Rect screen{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        const Rect stick = OnScreen("Fight/Stick");
        for (size_t i = 0; i < std::size(buttons); ++i) {
            const Rect area = OnScreen(buttons[i]);
            const std::string where = fmt::format("{} at {}x{}", buttons[i], size.x, size.y);
            // At 160 units to the inch, 48 × 400 / 160 = 120 pixels. The half pixel allows for
            // rounding in the layout's scale.
            EXPECT_GE(std::min(area.width, area.height), kFingertip - 0.5f) << where;
            // An area flush with the right or lower edge has its far corner just outside the last
            // pixel, so the test steps back by one.
            EXPECT_TRUE(screen.Contains(area.Min()) && screen.Contains(area.Max() - Vec2(1))) << where;
            EXPECT_FALSE(area.Overlaps(stick)) << where;
            // Starting at i + 1 compares each pair once and never a button with itself.
            for (size_t j = i + 1; j < std::size(buttons); ++j)
                EXPECT_FALSE(area.Overlaps(OnScreen(buttons[j]))) << where << " and " << buttons[j];
        }
    }
}

TEST_F(TouchControlsTest, ShowsOnlyWhileAPlayerCanUseIt) {
    // Playing comes last, so the checks after the loop begin with the controls shown.
    for (const GameStates state :
         {GameStates::Cinematic, GameStates::Paused, GameStates::Tutorial, GameStates::Playing}) {
        GameState::CurrentState = state;
        RunFrames();
        // The pause button stays through a pause, while the fighting controls go.
        EXPECT_EQ(IsShown("Pause"), state == GameStates::Paused || state == GameStates::Playing);
        EXPECT_EQ(IsShown("Fight"), state == GameStates::Playing);
    }
    input->SetLockInput(true);
    // No frame runs after the lock, so hiding has to happen within the call.
    EXPECT_FALSE(IsShown());
    input->SetLockInput(false);

    // A key press means that the player has left the touch screen, and the next touch anywhere
    // brings the controls back.
    VirtualKeys::Press(Key::Space);
    RunFrames();
    EXPECT_FALSE(IsShown());
    right.Tap({640, 400});
    RunFrames();
    EXPECT_TRUE(IsShown());

    // Paused would show the pause button in a room, so the scene must be what hides it here.
    Enter("MainMenu");
    GameState::CurrentState = GameStates::Paused;
    RunFrames();
    EXPECT_FALSE(IsShown());
}

TEST_F(TouchControlsTest, HidingLetsGoOfWhatIsHeld) {
    left.Touch(PlaceOn("Fight/Stick", {160, 0}));
    right.Touch(PlaceOn("Fight/Block"));
    RunFrames(2);
    // The fingers lift while the controls are hidden and may not notice. Hiding must therefore
    // release the stick and button itself, or both would still be held when the controls return.
    input->SetLockInput(true);
    left.Lift();
    right.Lift();
    RunFrames(2);
    input->SetLockInput(false);
    RunFrames(2);
    EXPECT_FALSE(input->Block || input->HasDirectionalInput() || IsShown("Fight/Block/Burst"));
    EXPECT_EQ(RectTransform::Of(*Part("Fight/Stick/Knob")).AnchoredPosition(), Vec2());
}

TEST_F(TouchControlsTest, ButtonsShowWhatThePlayerCanDo) {
    Join();
    // The hint is written by hand here; the player's reach would clear it, with nothing in reach.
    PlayerManager::Instance()->PlayerOne()->_InteractableEntityCollider->SetEnabled(false);
    const Ref<Image> icon = Part("Fight/Quick/Icon")->GetComponent<Image>();
    // The door's icon depends on being in range: the call below passes the same door with false,
    // and the quick icon must come back.
    input->SetInInteractRange(true, InteractEntityType::Door, true, false);
    RunFrames();
    EXPECT_EQ(icon->GetSprite(), Assets::Load<Sprite>("art/ui/touch/Door"));
    input->SetInInteractRange(false, InteractEntityType::Door, true, false);
    RunFrames();
    EXPECT_EQ(icon->GetSprite(), Assets::Load<Sprite>("art/ui/touch/Quick"));

    right.Tap(PlaceOn("Fight/Special"));
    RunFrames(2);
    // The fighter has no bought move yet, so the button raises nothing and its icon is tinted to
    // say so.
    EXPECT_FALSE(input->Special);
    EXPECT_NE(Part("Fight/Special/Icon")->GetComponent<Image>()->GetColor(), kWhite);
}

/// A special waits for a bought move that spends the meter, on every device alike: until then the meter reads empty
/// and neither a key nor the touch button starts one, however full the meter is.
TEST_F(TouchControlsTest, TheSpecialWaitsForTheSignatureMoveOnKeysTouchAndTheMeterAlike) {
    Join();
    Player& player = *PlayerManager::Instance()->PlayerOne();
    const UI_Meter& meter = *UI_HUDManager::Instance()->GetPlayerHud(0)->SpecialMeter();
    const auto starts = [&](const std::function<void()>& press) {
        // A special can only be judged from rest, so this waits until the last one is over. The
        // meter is then filled, so that an empty one cannot be the reason for a refusal.
        EXPECT_TRUE(RunUntil([&] { return player.Fsm->IsCurrentState<PlayerIdle>(); }, 2));
        player.SetSpecial(player.MaxSpecial);
        press();
        RunFrames(3);
        return player.CurrentAnimName == "RidozeSpecial1";
    };
    const auto byKey = [] { VirtualKeys::Press(Key::H); };
    const auto byTouch = [&] {
        // The key press before this hid the controls, so a first tap elsewhere brings them back
        // before the button is pressed.
        right.Tap({640, 400});
        RunFrames(2);
        right.Tap(PlaceOn("Fight/Special"));
    };
    // The unbought case has to come first, as the item stays in the inventory once received.
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "not bought");
        if (bought) {
            ASSERT_TRUE(PlayerGlobalInventory::instance()->ReceiveItem(
                PlayerCharacters::Ridoze, InventoryDatabase::instance()->GetItem("RidozePhotoFinish")));
        }
        EXPECT_EQ(starts(byKey), bought) << "by key";
        EXPECT_EQ(starts(byTouch), bought) << "by touch";
        // The special just performed may have spent the meter, so it is filled again and the
        // display refreshed and given time to move.
        player.SetSpecial(player.MaxSpecial);
        UI_HUDManager::Instance()->UpdatePlayerHUD();
        RunSeconds(0.5f);
        EXPECT_EQ(meter.Value() > 0, bought) << "with a full meter";
    }
}

TEST_F(TouchControlsTest, AFadeClearsTheFlagsUntilItEnds) {
    right.Touch(PlaceOn("Fight/Block"));
    RunFrames(2);
    Scenes::Find<UI_SceneTransitioner>()->FadeToColor(kBlack, 0.5f, false);
    // Starting the fade clears the flag at once, with no frame in between, although the finger is
    // still down.
    EXPECT_FALSE(input->Block);
    RunSeconds(0.3f);
    EXPECT_FALSE(input->Block);
    RunSeconds(0.4f);
    // The fade has ended after 0.7 seconds in all. The finger never lifted, so the block returns
    // without a new press, even though the screen is now black.
    EXPECT_TRUE(input->Block);
}

} // namespace
} // namespace TVX

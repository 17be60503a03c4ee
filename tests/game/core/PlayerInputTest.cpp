/*
 * Feeds virtual pads, keys and touch axes into the player's input component and checks the flags
 * that gameplay and menus read. The fixture boots, sets the state to Playing, spawns the input and
 * plugs in pad 0; the helpers then change the pad and run on, so a flag can be checked straight
 * after a call. Attack, jump and dodge flags last one frame, while block, run and direction last
 * as long as they are held. Further cases cover locks, menus, device mode, pad assignment and
 * vibration.
 */
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/core/input/GlobalInput.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/input/RumbleDefs.h"
#include "game/core/input/XboxControllerManager.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"

namespace TVX {
namespace {

class PlayerInputTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        RunSeconds(2);
        // The state is set by hand, because the flags depend on it: under Paused the same buttons
        // raise the menu's flags instead.
        GameState::CurrentState = GameStates::Playing;
        input = Spawn("PlayerInput: {_isGamepadActive: boot/variables/GamepadActive}")->GetComponent<PlayerInput>();
        pad.emplace(0);
        RunFrames();
    }

    void TearDown() override {
        // The pad goes before the base class tears down. Left to the fixture's destructor it would
        // go afterwards.
        pad.reset();
        GameTest::TearDown();
    }

    void Hold(InputAction action, bool held = true) {
        pad->Hold(action, held);
        RunFrames();
    }

    void Move(Vec2 stick) {
        pad->Move(stick);
        RunFrames();
    }

    Ref<PlayerInput> input;
    std::optional<VirtualPad> pad;
};

TEST_F(PlayerInputTest, PadAndKeysRaiseEachButtonsFlagForOneFrame) {
    struct Case {
        InputAction action;
        Key key;
        // A pointer to member lets one table name the flag to read, so the same steps serve each
        // button.
        bool CombatInput::*flag;
    };
    for (const auto& [action, key, flag] :
         {Case{"Jump", Key::Space, &CombatInput::Jump}, Case{"QuickAttack", Key::F, &CombatInput::Quick},
          Case{"HeavyAttack", Key::G, &CombatInput::Heavy}, Case{"SpecialAttack", Key::H, &CombatInput::Special},
          Case{"Recruit", Key::R, &CombatInput::Recruit}, Case{"Taunt", Key::T, &CombatInput::Taunt}}) {
        SCOPED_TRACE(action.Name());
        Hold(action);
        EXPECT_TRUE((*input).*flag);
        // The button is still held here, so the flag must fall by itself and not through a
        // release.
        RunFrames();
        EXPECT_FALSE((*input).*flag);
        Hold(action, false);

        VirtualKeys::Press(key);
        RunFrames();
        EXPECT_TRUE((*input).*flag);
        RunFrames();
    }
}

TEST_F(PlayerInputTest, DoublePressesRunAndDodge) {
    Move({-1, 0});
    EXPECT_EQ(input->HorizontalDir, -1);
    EXPECT_FALSE(input->Run);
    Move({});
    Move({-1, 0});
    // The second push in the same direction starts the run, which must then last as long as the
    // stick is held.
    RunFrames(30);
    EXPECT_TRUE(input->Run);

    // Turning from left to up ends the run. It is also the first push upwards, so it cannot count
    // as half of a double press that began sideways.
    Move({0, 1});
    EXPECT_FALSE(input->Run || input->Dodge);
    Move({});
    Move({0, 1});
    EXPECT_TRUE(input->Dodge);
    // The stick is still up, but a dodge lasts a single frame.
    RunFrames();
    EXPECT_FALSE(input->Dodge);
}

TEST_F(PlayerInputTest, TheKeysWalkRunDodgeAndBlockAsThePadDoes) {
    const auto tap = [this](Key key) {
        VirtualKeys::Hold(key);
        RunFrames();
        VirtualKeys::Release(key);
        RunFrames();
    };
    VirtualKeys::Hold(Key::A);
    RunFrames();
    EXPECT_TRUE(input->HorizontalDir == -1 && !input->Run);
    VirtualKeys::Release(Key::A);
    RunFrames();
    VirtualKeys::Hold(Key::A);
    // Run is read after the key has been held for more than one frame, so it is a lasting state on
    // keys too.
    RunFrames(2);
    EXPECT_TRUE(input->HorizontalDir == -1 && input->Run);
    VirtualKeys::Release(Key::A);
    RunFrames(30);

    tap(Key::S);
    VirtualKeys::Hold(Key::S);
    RunFrames();
    EXPECT_TRUE(input->VerticalDir == -1 && input->Dodge);
    VirtualKeys::Release(Key::S);
    RunFrames();

    // Two keys block, and each must do so alone: hold for ten frames, then clear on release.
    for (const Key key : {Key::LeftShift, Key::E}) {
        VirtualKeys::Hold(key);
        RunFrames(10);
        EXPECT_TRUE(input->Block) << "held for as long as the key is";
        VirtualKeys::Release(key);
        RunFrames();
        EXPECT_FALSE(input->Block);
    }
    Hold("Block");
    RunFrames(10);
    EXPECT_TRUE(input->Block);
    Hold("Block", false);
    EXPECT_FALSE(input->Block);
}

TEST_F(PlayerInputTest, TheTouchStickRunsAndDodgesByHowFarItIsPushed) {
    // Returns direction, run and dodge together so that each push below is compared as a whole.
    const auto push = [this](float x, float y) {
        Input::SetTouchAxis("MoveHorizontal", x);
        Input::SetTouchAxis("MoveVertical", y);
        RunFrames();
        return std::tuple(input->HorizontalDir, input->Run, input->Dodge);
    };
    // A push of 0.3 counts as none, 0.9 walks and 0.95 runs, with no double press needed.
    EXPECT_EQ(push(0.3f, 0), std::tuple(0, false, false));
    EXPECT_EQ(push(0.9f, 0), std::tuple(1, false, false));
    EXPECT_EQ(push(-0.95f, 0), std::tuple(-1, true, false));
    EXPECT_EQ(push(0, 1), std::tuple(0, false, true));
    // A stick kept at the top dodges just once. Easing back to 0.8 is enough to allow the next
    // dodge, without returning to the centre.
    EXPECT_EQ(push(0, 1), std::tuple(0, false, false));
    EXPECT_EQ(push(0, 0.8f), std::tuple(0, false, false));
    EXPECT_EQ(push(0, 1), std::tuple(0, false, true));
}

TEST_F(PlayerInputTest, LocksHoldBackWhatTheyCover) {
    input->LockStandardButtonPress = true;
    // No frame runs between the two holds, so both buttons arrive together. The lock covers the
    // single attacks but lets the pair through as BackAttack.
    pad->Hold("QuickAttack");
    Hold("HeavyAttack");
    EXPECT_FALSE(input->IsAttacking());
    EXPECT_TRUE(input->BackAttack);
    input->LockStandardButtonPress = false;

    // The lock is set before the press. It outlasts that whole hold and ends at the release, so
    // the next press blocks.
    input->LockBlockUntilRelease();
    Hold("Block");
    EXPECT_FALSE(input->Block);
    Hold("Block", false);
    Hold("Block");
    EXPECT_TRUE(input->Block);

    // Block is still held from the step above, so the full lock has to clear a flag that is
    // already up as well as refuse new input.
    input->SetLockInput(true);
    pad->Hold("Start");
    Move({1, 0});
    EXPECT_FALSE(input->Block || input->StartInput || input->HasDirectionalInput());
}

TEST_F(PlayerInputTest, TheQuickButtonUsesWhatIsInReachAndStillAttacksBesideAHeldDoor) {
    // A pickup takes the press for itself. For the door below the third argument is true, and one
    // press then both interacts and attacks.
    input->SetInInteractRange(true, InteractEntityType::Pickup, false, false);
    Hold("QuickAttack");
    EXPECT_TRUE(input->InteractQuick && !input->Quick);
    Hold("QuickAttack", false);

    input->SetInInteractRange(true, InteractEntityType::Door, true, false);
    Hold("QuickAttack");
    EXPECT_TRUE(input->InteractQuick && input->Quick);
}

TEST_F(PlayerInputTest, ThePressThatPausesDoesNotReachTheMenu) {
    Hold("Start");
    EXPECT_TRUE(input->StartInput);
    // Start stays down across the change of state. The menu must see a release and a fresh press
    // before it reacts, or the press that paused would also unpause.
    GameState::CurrentState = GameStates::Paused;
    RunFrames(3);
    EXPECT_FALSE(input->UI_StartInput);
    Hold("Start", false);
    Hold("Start");
    EXPECT_TRUE(input->UI_StartInput && !input->StartInput);

    Hold("QuickAttack");
    // Under pause the quick button arrives as UI_Jump. With InPortrait set, the jump button then
    // arrives as PortraitJump and no longer as UI_Jump.
    EXPECT_TRUE(input->UI_Jump && !input->Quick);
    input->InPortrait = true;
    input->ResetDebugMenuInput();
    Hold("Jump");
    EXPECT_TRUE(input->PortraitJump && !input->UI_Jump);
}

TEST_F(PlayerInputTest, APlayerWhoArrivesJustAsAFadeEndsCanPlay) {
    const Ref<UI_SceneTransitioner> fader = SceneLoader::instance()->GetLoadingCanvas();
    // The input is created inside the callback that marks the fade's end, so it gets no later
    // signal. It must not start out waiting for a fade that is already over.
    fader->OnFadeInComplete.Add([this] { input = Spawn("PlayerInput: {}")->GetComponent<PlayerInput>(); });
    fader->FadeToColor(kClear, kAuthoredFadeTime, false);
    RunSeconds(1);
    Hold("Jump");
    EXPECT_TRUE(input->Jump);
}

TEST_F(PlayerInputTest, TheModeFollowsPlayerZerosLastDeviceExceptInTwoPlayerGames) {
    EXPECT_FALSE(input->IsGamepadActive());
    Move({1, 0});
    EXPECT_TRUE(input->IsGamepadActive());
    Move({});
    VirtualFinger().Tap({640, 400});
    RunFrames(2);
    EXPECT_FALSE(input->IsGamepadActive());

    // The mode has just read false, and the last device is again a finger. Reading true now shows
    // that a two-player game uses gamepad mode whatever was touched.
    Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
    VirtualFinger().Tap({640, 400});
    RunFrames(2);
    EXPECT_TRUE(input->IsGamepadActive());
}

TEST_F(PlayerInputTest, GlobalInputTellsThePlayersApartAndFollowsReassignedPads) {
    using enum GlobalInput::ControllerId;
    VirtualPad second(1);
    VirtualPad third;
    second.Press("Start");
    RunFrames();
    EXPECT_TRUE(GlobalInput::instance()->ButtonDown(GlobalInput::Buttons::Start, Any));
    EXPECT_FALSE(GlobalInput::instance()->ButtonDown(GlobalInput::Buttons::Start, One));

    // Putting the third pad in first place moves pad 0 to second and leaves the former second pad
    // with no player. Its press must then not show even under Any.
    XboxControllerManager::instance()->AssignPlayerOne(third.Device());
    third.Press("Jump");
    pad->Press("QuickAttack");
    second.Press("HeavyAttack");
    RunFrames();
    EXPECT_TRUE(GlobalInput::instance()->ButtonHeld(GlobalInput::Buttons::A, One));
    EXPECT_TRUE(GlobalInput::instance()->ButtonHeld(GlobalInput::Buttons::X, Two));
    EXPECT_FALSE(GlobalInput::instance()->ButtonHeld(GlobalInput::Buttons::Y, Any));
}

TEST_F(PlayerInputTest, PresetsVibrateOnlyWhileTheOptionIsOn) {
    const Ref<RumbleAttachmentData> preset = RumbleDefs::instance()->PlayerKnockdown;
    Rumble::RumbleController(0, preset);
    EXPECT_EQ(pad->Device().VibrationLevel(1), preset->intensity);
    // Without this, a preset of zero intensity would pass the comparison above with no vibration
    // at all.
    EXPECT_GT(preset->intensity, 0);

    Rumble::Enabled = false;
    // The first vibration is stopped by hand, so the level read below depends on the refused call
    // alone.
    Rumble::StopRumble(0);
    Rumble::RumbleController(0, preset);
    EXPECT_EQ(pad->Device().VibrationLevel(1), 0);
}

TEST_F(PlayerInputTest, TheSeamstressHoldsSpecialForHerAuthoredTime) {
    const auto boss = Spawn("SeamstressInput: {m_HoldOnSpecial: 1}")->GetComponent<SeamstressInput>();
    boss->FireSpecialAttack();
    // The flag is read at 0.9 and 1.1 seconds, on either side of the authored one second.
    RunSeconds(0.9f);
    EXPECT_TRUE(boss->Special);
    RunSeconds(0.2f);
    EXPECT_FALSE(boss->Special);
}

} // namespace
} // namespace TVX

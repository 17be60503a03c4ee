/*
 * Plays doors through virtual pads in loaded rooms and checks what a hold of the button leads to:
 * a change of room, a save, a wait for the partner or a refusal. A test enters a room, lets the
 * doors' first cooldown run out unless that is its subject, stands a player in reach with HoldAt,
 * and reads the outcome from RoomSwitch, Scenes, SaveScene and Door::activeDoor. Other tests
 * measure on the screen whether signs, prompts and countdowns keep clear of the players' panels as
 * the view scrolls or the screen changes shape. Two parameterized suites repeat one test for
 * several doors.
 */
#include <array>
#include <optional>

#include "engine/camera/Camera.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"
#include "engine/ui/text/Font.h"
#include "game/GameTest.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/Door.h"
#include "game/world/DoorWalking.h"

namespace TVX {
namespace {

/// The corridor of the first district, or another room, entered as from character select, with a pad for each
/// player; a boss room once that boss is beaten.
class DoorTest : public DoorWalking {
protected:
    // The characters and the number of players are set before the scene is entered, and the pads
    // are added after it. Alone, pads[1] stays empty, so HoldAt for player 1 needs coop.
    void Enter(bool coop, std::string_view room = "World_1_Corridor", std::string_view beaten = {}) {
        Boot();
        ChooseSlot(0);
        SkipOpeningConversation();
        // "Veduzo" raises flags/story/VeduzoDefeated, while the empty default raises nothing. The
        // event goes out before the room is entered, so that the room loads with the boss already
        // beaten.
        if (!beaten.empty())
            EventManager::instance()->CallEvent(Assets::Load<TVX_Event>(fmt::format("flags/story/{}Defeated", beaten)));
        GlobalSettings::instance()->SetPlayerCharacter(0, PlayerCharacters::Ridoze);
        GlobalSettings::instance()->SetPlayerCharacter(1, PlayerCharacters::Zodir);
        GlobalSettings::instance()->SetSinglePlayer(!coop);
        EnterScene(room);
        pads[0].emplace(0);
        if (coop) pads[1].emplace(1);
    }
};

TEST_F(DoorTest, AHeldButtonTakesThePlayerToTheTargetDoorAndSavesItAsTheResumePoint) {
    Enter(false);
    // Outlasts the cooldown that a door has just after its room has loaded. Without this wait the
    // short hold below would be refused for the wrong reason, and the long one would fail.
    RunSeconds(2.5f);
    HoldAt(0, "ToDetention", 0.3f);
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom()) << "a hold shorter than the door's is no use";

    HoldAt(0, "ToDetention", 0.8f);
    ASSERT_TRUE(ArrivedIn("World_1_Detention"));
    // The door is looked up after the arrival because it belongs to the new room: it is the one
    // that leads back, and its first spawn point is where a lone player comes out.
    const Vec3 arrival = DoorNamed("ToCorridor")->GetDoorData().SpawnPoint1->Position();
    EXPECT_NEAR(PlayerAt(0)->Position().x, arrival.x, 0.01f);
    EXPECT_EQ(PlayerAt(0)->Facing.FacingSign(), -1);
    EXPECT_EQ(SaveScene::Get(), "World_1_Detention");
    EXPECT_EQ(SaveScene::GetDoor(), "ToCorridor");
}

TEST_F(DoorTest, ADoorInReachShowsTheButtonToHoldAndHidesItWhenLockedOrLeft) {
    Enter(false);
    RunSeconds(2.5f);
    Door& door = *DoorNamed("ToDetention");
    const Ref<WorldText> prompt = door.GetObject().FindChild("Sign/Prompt/Button")->GetComponent<WorldText>();
    ASSERT_TRUE(prompt);
    const Vec3 at = door.GetObject().Position();
    // Standing within reach is enough to bring up the prompt; no button is pressed in this test.
    PlayerAt(0)->SetPosition({at.x + 0.8f, 0, at.z});
    RunSeconds(0.5f);
    EXPECT_TRUE(prompt->GetObject().ActiveInHierarchy());
    EXPECT_THAT(prompt->GetText(), testing::HasSubstr("sprite"));
    EXPECT_GT(prompt->GetColor().a, 0.9f);

    door.ToggleCanEnter(false);
    RunFrames(2);
    EXPECT_FALSE(prompt->GetObject().ActiveInHierarchy()) << "a locked door shows its padlock only";
    // Undoes the lock before the player walks off, so that the distance of 6 alone accounts for
    // the hidden prompt below.
    door.ToggleCanEnter(true);
    PlayerAt(0)->SetPosition({at.x + 6, 0, at.z});
    RunSeconds(0.5f);
    EXPECT_FALSE(prompt->GetObject().ActiveInHierarchy());
}

TEST_F(DoorTest, ThePromptAtADoorRedrawsItsButtonWhenTouchGivesWayToAPadAndBack) {
    Enter(false);
    RunSeconds(2.5f);
    const Ref<BoolVariable> gamepad = Assets::Load<BoolVariable>("boot/variables/GamepadActive");
    // Set before the player comes into reach, so that the prompt is first drawn with the pad's
    // glyphs and these can be kept for comparison.
    gamepad->SetValue(true);
    Door& door = *DoorNamed("ToDetention");
    const Ref<WorldText> prompt = door.GetObject().FindChild("Sign/Prompt/Button")->GetComponent<WorldText>();
    const Vec3 at = door.GetObject().Position();
    PlayerAt(0)->SetPosition({at.x + 0.8f, 0, at.z});
    RunSeconds(0.5f);
    ASSERT_TRUE(prompt->GetObject().ActiveInHierarchy());
    const Ref<SpriteAsset> padGlyphs = prompt->GetSpriteAsset();
    const Ref<SpriteAsset> touchGlyphs = Assets::Load<SpriteAsset>("ui/glyphs/Touch");
    // If both devices shared one sprite asset, the checks below would pass without any redraw.
    ASSERT_NE(padGlyphs, touchGlyphs);

    // The player stays in reach: nothing enters or leaves it to redraw the prompt.
    gamepad->SetValue(false);
    RunFrames(1);
    EXPECT_EQ(prompt->GetSpriteAsset(), touchGlyphs);
    gamepad->SetValue(true);
    RunFrames(1);
    EXPECT_EQ(prompt->GetSpriteAsset(), padGlyphs);
}

TEST_F(DoorTest, ADoorStaysShutForItsCooldownAndForEveryLockUntilEachIsUndone) {
    Enter(false);
    // A hold of 0.8 seconds is long enough for an open door, as the last hold of this test shows,
    // so the refusal here comes from the cooldown. No time is run between entering and holding for
    // that reason.
    HoldAt(0, "ToDetention", 0.8f);
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom()) << "just after the room has loaded";
    RunSeconds(2);

    Door& door = *DoorNamed("ToDetention");
    // Locks are counted rather than kept as one flag: two locks less one leaves one, and the door
    // still refuses; the second unlock brings the count to none and it opens. A plain flag would
    // already be open after the first unlock.
    door.ToggleCanEnter(false);
    door.ToggleCanEnter(false);
    door.ToggleCanEnter(true);
    HoldAt(0, "ToDetention", 0.8f);
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom()) << "one of two locks is still on";
    door.ToggleCanEnter(true);
    HoldAt(0, "ToDetention", 0.8f);
    EXPECT_TRUE(ArrivedIn("World_1_Detention"));
}

TEST_F(DoorTest, InCoopTheFirstWaitsInsideWhileOtherDoorsRefuseAndGoesOnWhenThePartnerFollows) {
    Enter(true);
    RunSeconds(2.5f);
    // With a partner in the game, the hold puts the first player into the door without changing
    // the room. The door becomes the active one, which is what makes the others refuse.
    HoldAt(0, "ToCanteen", 0.8f);
    EXPECT_TRUE(PlayerAt(0)->Fsm->IsCurrentState<PlayerEnterDoor>());
    EXPECT_EQ(Door::activeDoor(), DoorNamed("ToCanteen"));
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom());

    HoldAt(1, "ToDetention", 0.8f);
    EXPECT_FALSE(PlayerAt(1)->Fsm->IsCurrentState<PlayerEnterDoor>()) << "another door refuses while one waits";
    // Time for a wrongly accepted door to change the room. Together with the holds, about four
    // seconds pass before the partner follows, well short of the countdown's nine.
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "World_1_Corridor");

    HoldAt(1, "ToCanteen", 0.8f);
    EXPECT_TRUE(ArrivedIn("World_1_Canteen"));
    EXPECT_TRUE(PlayerAt(0) && PlayerAt(1));
}

TEST_F(DoorTest, InCoopTheCountdownCountsDownFromNineAndThenTakesTheWaitingPlayerOn) {
    Enter(true);
    RunSeconds(2.5f);
    HoldAt(0, "ToCanteen", 0.8f);
    // The label belongs to the corridor's door, so it is read only before the change of room.
    const TextField& label =
        *DoorNamed("ToCanteen")->GetObject().FindChild("Countdown/Label")->GetComponent<WorldText>();
    EXPECT_EQ(label.GetText(), "9");
    // Nine less five seconds leaves four, with the player still waiting in the corridor. ArrivedIn
    // then has to wait out the rest of the countdown.
    RunSeconds(5);
    EXPECT_EQ(label.GetText(), "4");
    EXPECT_EQ(Scenes::ActiveName(), "World_1_Corridor");
    EXPECT_TRUE(ArrivedIn("World_1_Canteen"));
}

TEST_F(DoorTest, TheSignAndPromptOfADoorAtARoomsWestEdgeStayClearOfPlayerOnesPanel) {
    Enter(false);
    // Looked up once and used in all four rooms, so the panel has to outlive the changes of room.
    const Ref<RectTransform> panel = Scenes::FindObject("PanelOne")->GetComponent<RectTransform>();
    ASSERT_TRUE(panel);
    const std::pair<std::string_view, std::string_view> doors[] = {{"World_3_Dojo", "ToTransitCenter"},
                                                                   {"World_4_StatueSquare", "ToBoutiques"},
                                                                   {"World_6_Offices", "LiftDown"},
                                                                   {"World_2_ClapperStreet", "ToCornerShop"}};
    for (const auto& [scene, name] : doors) {
        SCOPED_TRACE(fmt::format("{} {}", scene, name));
        // Goes straight to the room and names the door to come out at, so the player stands by the
        // very door whose sign is measured, without walking or holding a button.
        RoomSwitch::instance()->ChangeRoom({.ToScene = std::string(scene), .ToDoor = std::string(name)}, -1, false);
        ASSERT_TRUE(ArrivedIn(scene));
        RunSeconds(1);
        SceneObject& sign = *DoorNamed(name)->GetObject().FindChild("Sign");
        for (SceneObject* shown : {&sign, sign.FindChild("Prompt").Get()}) {
            // Drawn where the room's perspective puts it: raised by its depth.
            const Vec3 mark = shown->Position();
            // A mark at height 3 and depth -2 is projected from height 1. Only the positions of
            // the sign and the prompt are tested here, not the areas they cover.
            const Vec3 at = Camera::Main()->WorldToScreenPoint({mark.x, mark.y + mark.z, 0});
            EXPECT_FALSE(panel->ContainsScreenPoint({at.x, at.y})) << shown->Name() << " at " << at.x << ", " << at.y;
        }
    }
}

/// Where a door's sign and its prompt are drawn, in screen pixels, as the last frame placed them.
Rect SignOnScreen(Door& door) {
    // Starts with the sign's picture and widens the box by the prompt's text, taking the lower of
    // the low corners and the higher of the high ones. A hidden prompt adds nothing, so the box
    // then covers the sign alone.
    SceneObject& sign = *door.GetObject().FindChild("Sign");
    const Bounds picture = sign.GetComponent<SpriteComponent>()->spriteRenderer()->WorldBounds();
    Vec2 low = Vec2(picture.min);
    Vec2 high = Vec2(picture.max);
    if (const Ref<WorldText> prompt = sign.FindChild("Prompt/Button")->GetComponent<WorldText>();
        prompt->GetObject().ActiveInHierarchy()) {
        // The text's area is in the prompt's own space, so its corners go through the object's
        // transform before they can be compared with the picture's world bounds.
        const Rect area = prompt->DrawnArea();
        low = glm::min(low, Vec2(prompt->GetObject().TransformPoint({area.Min(), 0})));
        high = glm::max(high, Vec2(prompt->GetObject().TransformPoint({area.Max(), 0})));
    }
    const Camera& camera = *Camera::Main();
    return Rect::FromCorners(Vec2(camera.WorldToScreenPoint({low, 0})), Vec2(camera.WorldToScreenPoint({high, 0})));
}

// Turns a UI rectangle's own area into screen pixels from two opposite corners, which is enough as
// long as the rectangle is not rotated.
Rect OnScreen(RectTransform& rect) {
    return Rect::FromCorners(rect.LocalToScreen(rect.Area().Min()), rect.LocalToScreen(rect.Area().Max()));
}

// Finds the panel anew on each call, so the result follows a change of resolution. The named
// object has to exist, since it is used without a check.
Rect PanelOnScreen(std::string_view name) {
    return OnScreen(RectTransform::Of(*Scenes::FindObject(name)));
}

/// Two players far apart along the corridor, one at a door by an edge of the view that the camera keeps between
/// them: that door's sign would hang under the player's panel on that side. It steps down clear of both panels, on
/// every shape of screen, and as the partner walks up, the view scrolls and the sign slides back up to its place.
TEST_F(DoorTest, ADoorsSignAndPromptStepDownClearOfThePlayersPanelsAndSlideBackAsTheViewScrolls) {
    Enter(true);
    // No foes come to start a fight, which would fade the prompts.
    Scenes::FindObject("Spawner")->SetActive(false);
    RunSeconds(2.5f);
    struct Case {
        // Index of the player at the door; the partner is 1 minus it, so 0 gives 1 and 1 gives 0.
        int atDoor;
        std::string_view door;
        float partnerX;
    };
    // One case for each side: the partner goes to 14 or to -14, far enough that the camera,
    // keeping both players in view, leaves the door near an edge.
    const Case cases[] = {{0, "ToGym", 14}, {1, "ToDetention", -14}};
    // Wide, squarer and extra wide screens. The height stays at 1080, so what changes is how much
    // of the room is seen to the sides, and with it where the door stands relative to the panels.
    for (const Vec2i& shape : {Vec2i{1920, 1080}, Vec2i{1440, 1080}, Vec2i{2340, 1080}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        for (const Case& at : cases) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", at.door, shape.x, shape.y));
            Door& door = *DoorNamed(at.door);
            const Vec3 place = door.GetObject().Position();
            PlayerAt(at.atDoor)->SetPosition(place + Vec3(0, 0, -0.6f));
            PlayerAt(1 - at.atDoor)->SetPosition({at.partnerX, 0, -2});
            // Lets the camera and the sign settle, so that the slide measured below starts from
            // rest and not from the jump of both players to their places.
            RunSeconds(2);
            // A faded sign would make the overlap checks meaningless, so the case stops here if
            // the sign is not fully shown.
            ASSERT_GT(door.interactSymbol()->color.a, 0.9f) << "the sign is up";
            EXPECT_GT(door.interactSymbol()->spriteRenderer()->sortingOrder,
                      PlayerAt(at.atDoor)->CharacterSprite->spriteRenderer()->sortingOrder)
                << "drawn over the player who stands at it";
            const Rect sign = SignOnScreen(door);
            for (const std::string_view other : {"PanelOne", "PanelTwo"}) {
                EXPECT_FALSE(sign.Overlaps(PanelOnScreen(other)))
                    << other << " at " << PanelOnScreen(other).y << ", the sign's top at " << sign.Max().y;
            }

            // The partner walks up by pad, and the view scrolls with them.
            VirtualPad& pad = *pads[static_cast<size_t>(1 - at.atDoor)];
            // Towards the door: a partner at 14 walks left, one at -14 walks right.
            pad.Move({at.partnerX > 0 ? -1.0f : 1.0f, 0});
            float top = sign.Max().y;
            float largestStep = 0;
            const Camera& view = *Camera::Main();
            // Runs until the view's centre is within 0.25 of the door. The limit of 600 frames
            // ends the loop if the view does not get there.
            for (int frame = 0; frame < 600 && std::abs(view.Position().x - place.x) > 0.25f; ++frame) {
                RunFrames(1);
                const Rect now = SignOnScreen(door);
                // Keeps the greatest move of the sign's top between two successive frames. At a
                // height of 1080 the limit below is 21.6 pixels, so a sign that went from 700 to
                // 760 in one frame would fail, while the same distance spread over several frames
                // passes.
                largestStep = std::max(largestStep, std::abs(now.Max().y - top));
                top = now.Max().y;
                for (const std::string_view other : {"PanelOne", "PanelTwo"})
                    ASSERT_FALSE(now.Overlaps(PanelOnScreen(other))) << other << " on frame " << frame;
            }
            // Lets go of the stick, or the partner would walk on into the next case.
            pad.Move({});
            EXPECT_NEAR(door.interactSymbol()->GetObject().LocalPosition().y, 2.9f, 0.01f)
                << "back at its place in the middle of the view";
            EXPECT_LT(largestStep, 0.02f * static_cast<float>(shape.y)) << "it slides rather than jumps";
        }
    }
}

/// Where a player's marker is drawn, in screen pixels, with the seconds that it carries beside the face.
Rect MarkerOnScreen(SceneObject& marker) {
    Rect drawn = OnScreen(RectTransform::Of(marker));
    // The seconds count only while they are shown. A marker passed in must have a child of this
    // name, since it is used without a check for null.
    if (const Ref<SceneObject> seconds = marker.FindChild("TimerFrame"); seconds->ActiveInHierarchy()) {
        const Rect more = OnScreen(RectTransform::Of(*seconds));
        drawn = Rect::FromCorners(glm::min(drawn.Min(), more.Min()), glm::max(drawn.Max(), more.Max()));
    }
    return drawn;
}

/// A player who waits in a door by an edge of the view, and the partner far off at the other end.
struct Waiting {
    const char* room;
    // Passed to Enter, where an empty string means that no boss has to be beaten first.
    const char* beaten;
    const char* door;
    // Path from the door's object to the countdown's text: "Countdown/Label" lies two levels down,
    // "Countdown" hangs from the door itself.
    const char* seconds;
    // Index of the player who waits; it also picks the marker, One for 0 and Two for 1.
    int player;
    float partnerX;
};

class WaitingInADoorTest : public DoorTest, public ::testing::WithParamInterface<Waiting> {};

/// The seconds left, drawn above the doorway, stay on the screen, clear of the panels and of the waiting player's
/// marker that points the partner to the door, on every shape of screen. As they step down with the sign, the door's
/// trigger and the places where arrivals stand stay where they are, also where the seconds hang from the door itself.
TEST_P(WaitingInADoorTest, TheSecondsLeftAboveTheDoorKeepClearOfThePanelsAndTheMarker) {
    const Waiting& at = GetParam();
    Enter(true, at.room, at.beaten);
    // A room without a spawner is accepted, as the rows cover more than the corridor.
    if (const Ref<SceneObject> spawner = Scenes::FindObject("Spawner")) spawner->SetActive(false);
    RunSeconds(2.5f);
    Door& door = *DoorNamed(at.door);
    // The door's own object holds its trigger; arrivals stand at its children One and Two.
    const std::array<Ref<SceneObject>, 3> standing{door.GetObject(), door.GetObject().FindChild("One"),
                                                   door.GetObject().FindChild("Two")};
    std::array<Vec3, 3> stood{};
    // Recorded before anybody uses the door, thus before the sign or the seconds have a reason to
    // step down.
    for (size_t i = 0; i < standing.size(); ++i) stood[i] = standing[i]->Position();
    // The partner goes off first, so the door is already near the view's edge when the countdown
    // appears.
    PlayerAt(1 - at.player)->SetPosition({at.partnerX, 0, -2});
    HoldAt(at.player, at.door, 0.8f);
    ASSERT_TRUE(PlayerAt(at.player)->Fsm->IsCurrentState<PlayerEnterDoor>());
    WorldText& label = *door.GetObject().FindChild(at.seconds)->GetComponent<WorldText>();
    SceneObject& marker = *Scenes::FindObject("Markers")->FindChild(at.player == 0 ? "One" : "Two");
    // All shapes are tried within a single wait. Two frames for each make six in all, so the
    // countdown does not run out in between.
    for (const Vec2i& shape : {Vec2i{1920, 1080}, Vec2i{1440, 1080}, Vec2i{2340, 1080}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        RunFrames(2);
        const std::string where = fmt::format("at {}x{}", shape.x, shape.y);
        ASSERT_TRUE(label.GetObject().ActiveInHierarchy()) << where;
        ASSERT_TRUE(marker.ActiveInHierarchy()) << where;
        const Rect area = label.DrawnArea();
        const Camera& camera = *Camera::Main();
        const Rect seconds =
            Rect::FromCorners(Vec2(camera.WorldToScreenPoint(label.GetObject().TransformPoint({area.Min(), 0}))),
                              Vec2(camera.WorldToScreenPoint(label.GetObject().TransformPoint({area.Max(), 0}))));
        // Screen heights grow upwards, so the top edge is the maximum: on a screen of 1080, a top
        // at 1075 passes and one at 1090 fails.
        EXPECT_LE(seconds.Max().y, static_cast<float>(shape.y)) << where;
        for (const std::string_view panel : {"PanelOne", "PanelTwo"})
            EXPECT_FALSE(seconds.Overlaps(PanelOnScreen(panel))) << panel << " " << where;
        const Rect pointer = MarkerOnScreen(marker);
        EXPECT_FALSE(seconds.Overlaps(pointer))
            << "under the marker " << where << ": the seconds from " << seconds.y << " to " << seconds.Max().y
            << ", the marker from " << pointer.y << " to " << pointer.Max().y;
        // Compared exactly, without a tolerance. Lowering the seconds by moving the door's object
        // would shift the trigger, and its children One and Two along with it.
        for (size_t i = 0; i < standing.size(); ++i)
            EXPECT_EQ(standing[i]->Position().y, stood[i].y) << standing[i]->Name() << " moved " << where;
    }
}

// The first two rows put the waiting player at either end of the corridor; the third covers
// seconds that hang from the door itself. Tests are named after the door, and GoogleTest requires
// unique names, so a second row with the same door would need a different naming.
INSTANTIATE_TEST_SUITE_P(Doors, WaitingInADoorTest,
                         ::testing::Values(Waiting{"World_1_Corridor", "", "ToGym", "Countdown/Label", 0, 14},
                                           Waiting{"World_1_Corridor", "", "ToDetention", "Countdown/Label", 1, -14},
                                           Waiting{"World_6_BossVeduzo", "Veduzo", "ToRoof", "Countdown", 0, -9}),
                         [](const ::testing::TestParamInfo<Waiting>& info) { return std::string(info.param.door); });

TEST_F(DoorTest, ADoorThatRefusesEveryUseChangesNothing) {
    Enter(false);
    // The door is given a real target room, so a use that got through would show as a change of
    // room.
    const Ref<SceneObject> painted = Spawn(
        R"({extends: objects/Door, with: {ToScene: World_1_Canteen}, position: [0, 0, -2.5], Door: {_noInteract: true}})");
    RunSeconds(2.5f);
    // The spawned door has no name to look up, so it is passed itself. It stands at x 0, which
    // HoldAt treats like the right side, and the player is put at -0.8.
    HoldAt(0, *painted->GetComponent<Door>(), 0.8f);
    RunFrames(5);
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom());
    EXPECT_FALSE(PlayerAt(0)->Fsm->IsCurrentState<PlayerEnterDoor>());
}

TEST_F(DoorTest, WhenThePartnerLeavesTheGameTheWaitingPlayerGoesOnUnharmed) {
    Enter(true);
    RunSeconds(2.5f);
    HoldAt(0, "ToCanteen", 0.8f);
    // Read while the player already waits inside, so that a loss caused by the partner's leaving
    // or by the change of room shows in the comparison.
    const int stamina = PlayerAt(0)->Stamina();
    PlayerManager::Instance()->DeletePlayer(*PlayerAt(1));
    EXPECT_TRUE(ArrivedIn("World_1_Canteen"));
    EXPECT_EQ(PlayerAt(0)->Stamina(), stamina);
}

TEST_F(DoorTest, AWalkInDoorOpensDuringItsCooldownAndPutsWhoeverStepsBackOutAtItsExit) {
    // Co-op keeps the player waiting inside; alone, the door would lead on and leave no time to
    // step back out.
    Enter(true);
    // The trigger is 1 wide around x 0, so it reaches from -0.5 to 0.5, and the exit at x 3 lies
    // well outside it. A player put there is not taken in again. Both exit entries name the same
    // object, so x is 3 whichever of them is used.
    Spawn(R"({children: {
        WalkInDoor: {extends: objects/Door, with: {ToScene: World_1_Canteen}, position: [0, 0, -2.5]},
        WalkInExit: {position: [3, 0, -2]},
        WalkIn: {
            position: [0, 0, -2.5], layer: Default, BoxCollider: {isTrigger: true, center: [0, 1, 0], size: [1, 2, 1]},
            DoorTrigger_Normal: {myDoor: WalkInDoor, _WhereToExitDoor: [WalkInExit, WalkInExit]}
        }
    }})");
    RunFrames(2);
    // Guards the premise: had the cooldown already run out, the walk-in below would prove nothing
    // about it.
    ASSERT_FALSE(DoorNamed("WalkInDoor")->InitialCooldownComplete());

    // Being inside the trigger is enough; no button is held.
    PlayerAt(0)->SetPosition({0, 0, -2.5f});
    ASSERT_TRUE(RunUntil([&] { return PlayerAt(0)->Fsm->IsCurrentState<PlayerEnterDoor>(); }));
    pads[0]->Press("SpecialAttack");
    ASSERT_TRUE(RunUntil([&] { return !PlayerAt(0)->Fsm->IsCurrentState<PlayerEnterDoor>(); }));
    RunFrames(2);
    EXPECT_NEAR(PlayerAt(0)->Position().x, 3, 0.05f);
    // The door has to be given up as the active one too, since a door that still counted as waited
    // in would make the others refuse.
    EXPECT_FALSE(Door::activeDoor());
    EXPECT_EQ(Scenes::ActiveName(), "World_1_Corridor");
}

/// A door taken in one run of the game, and the room that it leads to.
struct Resume {
    const char* from;
    const char* door;
    const char* room;
    // The door in the new room at which the player comes out, and where the next run has to put
    // them.
    const char* arrival;
};

class ResumeTest : public DoorTest, public ::testing::WithParamInterface<Resume> {};

// The next run of the game goes on from the save in the room that the last door led to, at that door, and not
// where a room entered by no door puts the players.
TEST_P(ResumeTest, TheNextRunGoesOnAtTheLastDoor) {
    const Resume& resume = GetParam();
    PlayEarlierRun([&] {
        Boot();
        ChooseSlot(0);
        SkipOpeningConversation();
        EnterScene(resume.from);
        pads[0].emplace(0);
        RunSeconds(2.5f);
        HoldAt(0, resume.door, 0.8f);
        ASSERT_TRUE(ArrivedIn(resume.room));
        RunSeconds(0.5f);
    });
    // The second run names neither room nor door, so both have to come from what the first run
    // saved in the slot.
    Boot();
    ChooseSlot(0);
    EnterScene("LoadFromSave");
    ASSERT_TRUE(ArrivedIn(resume.room));
    // The player may appear after the room counts as loaded, so this waits for one before using
    // it.
    ASSERT_TRUE(RunUntil([] { return PlayerAt(0) != nullptr; }, 2));
    const Vec3 arrival = DoorNamed(resume.arrival)->GetDoorData().SpawnPoint1->Position();
    EXPECT_NEAR(PlayerAt(0)->Position().x, arrival.x, 0.05f);
    EXPECT_NEAR(PlayerAt(0)->Position().z, arrival.z, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Doors, ResumeTest,
                         ::testing::Values(Resume{"World_2_Park", "ToMallEntrance", "World_2_MallEntrance", "ToPark"},
                                           Resume{"World_1_Corridor", "ToCanteen", "World_1_Canteen", "ToCorridor"}),
                         [](const ::testing::TestParamInfo<Resume>& info) {
                             // The first row becomes ToParkInWorld_2_MallEntrance. Starting from a
                             // std::string makes the additions join text, as plain character
                             // pointers cannot be added.
                             return std::string(info.param.arrival) + "In" + info.param.room;
                         });

} // namespace
} // namespace TVX

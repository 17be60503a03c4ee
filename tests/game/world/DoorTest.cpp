#include <optional>

#include "engine/camera/Camera.h"
#include "engine/input/VirtualDevices.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WorldText.h"
#include "game/GameTest.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/world/Door.h"
#include "game/world/DoorWalking.h"

namespace TVX {
namespace {

/// The corridor of the first district, entered as from character select, with a pad for each player.
class DoorTest : public DoorWalking {
protected:
    void Enter(bool coop) {
        Boot();
        ChooseSlot(0);
        SkipOpeningConversation();
        GlobalSettings::instance()->SetPlayerCharacter(0, PlayerCharacters::Ridoze);
        GlobalSettings::instance()->SetPlayerCharacter(1, PlayerCharacters::Zodir);
        GlobalSettings::instance()->SetSinglePlayer(!coop);
        EnterScene("World_1_Corridor");
        pads[0].emplace(0);
        if (coop) pads[1].emplace(1);
    }
};

TEST_F(DoorTest, AHeldButtonTakesThePlayerToTheTargetDoorAndSavesItAsTheResumePoint) {
    Enter(false);
    RunSeconds(2.5f);
    HoldAt(0, "ToDetention", 0.3f);
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom()) << "a hold shorter than the door's is no use";

    HoldAt(0, "ToDetention", 0.8f);
    ASSERT_TRUE(ArrivedIn("World_1_Detention"));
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
    PlayerAt(0)->SetPosition({at.x + 0.8f, 0, at.z});
    RunSeconds(0.5f);
    EXPECT_TRUE(prompt->GetObject().ActiveInHierarchy());
    EXPECT_THAT(prompt->GetText(), testing::HasSubstr("sprite"));
    EXPECT_GT(prompt->GetColor().a, 0.9f);

    door.ToggleCanEnter(false);
    RunFrames(2);
    EXPECT_FALSE(prompt->GetObject().ActiveInHierarchy()) << "a locked door shows its padlock only";
    door.ToggleCanEnter(true);
    PlayerAt(0)->SetPosition({at.x + 6, 0, at.z});
    RunSeconds(0.5f);
    EXPECT_FALSE(prompt->GetObject().ActiveInHierarchy());
}

TEST_F(DoorTest, ADoorStaysShutForItsCooldownAndForEveryLockUntilEachIsUndone) {
    Enter(false);
    HoldAt(0, "ToDetention", 0.8f);
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom()) << "just after the room has loaded";
    RunSeconds(2);

    Door& door = *DoorNamed("ToDetention");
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
    HoldAt(0, "ToCanteen", 0.8f);
    EXPECT_TRUE(PlayerAt(0)->Fsm->IsCurrentState<PlayerEnterDoor>());
    EXPECT_EQ(Door::activeDoor(), DoorNamed("ToCanteen"));
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom());

    HoldAt(1, "ToDetention", 0.8f);
    EXPECT_FALSE(PlayerAt(1)->Fsm->IsCurrentState<PlayerEnterDoor>()) << "another door refuses while one waits";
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
    const TextField& label =
        *DoorNamed("ToCanteen")->GetObject().FindChild("Countdown/Label")->GetComponent<WorldText>();
    EXPECT_EQ(label.GetText(), "9");
    RunSeconds(5);
    EXPECT_EQ(label.GetText(), "4");
    EXPECT_EQ(Scenes::ActiveName(), "World_1_Corridor");
    EXPECT_TRUE(ArrivedIn("World_1_Canteen"));
}

TEST_F(DoorTest, TheSignAndPromptOfADoorAtARoomsWestEdgeStayClearOfPlayerOnesPanel) {
    Enter(false);
    const Ref<RectTransform> panel = Scenes::FindObject("PanelOne")->GetComponent<RectTransform>();
    ASSERT_TRUE(panel);
    const std::pair<std::string_view, std::string_view> doors[] = {{"World_3_Dojo", "ToTransitCenter"},
                                                                   {"World_4_StatueSquare", "ToBoutiques"},
                                                                   {"World_6_Offices", "LiftDown"},
                                                                   {"World_2_ClapperStreet", "ToCornerShop"}};
    for (const auto& [scene, name] : doors) {
        SCOPED_TRACE(fmt::format("{} {}", scene, name));
        RoomSwitch::instance()->ChangeRoom({.ToScene = std::string(scene), .ToDoor = std::string(name)}, -1, false);
        ASSERT_TRUE(ArrivedIn(scene));
        RunSeconds(1);
        SceneObject& sign = *DoorNamed(name)->GetObject().FindChild("Sign");
        for (SceneObject* shown : {&sign, sign.FindChild("Prompt").Get()}) {
            // Drawn where the room's perspective puts it: raised by its depth.
            const Vec3 mark = shown->Position();
            const Vec3 at = Camera::Main()->WorldToScreenPoint({mark.x, mark.y + mark.z, 0});
            EXPECT_FALSE(panel->ContainsScreenPoint({at.x, at.y})) << shown->Name() << " at " << at.x << ", " << at.y;
        }
    }
}

TEST_F(DoorTest, ADoorThatRefusesEveryUseChangesNothing) {
    Enter(false);
    const Ref<SceneObject> painted = Spawn(
        R"({extends: objects/Door, with: {ToScene: World_1_Canteen}, position: [0, 0, -2.5], Door: {_noInteract: true}})");
    RunSeconds(2.5f);
    HoldAt(0, *painted->GetComponent<Door>(), 0.8f);
    RunFrames(5);
    EXPECT_FALSE(RoomSwitch::instance()->IsChangingRoom());
    EXPECT_FALSE(PlayerAt(0)->Fsm->IsCurrentState<PlayerEnterDoor>());
}

TEST_F(DoorTest, WhenThePartnerLeavesTheGameTheWaitingPlayerGoesOnUnharmed) {
    Enter(true);
    RunSeconds(2.5f);
    HoldAt(0, "ToCanteen", 0.8f);
    const int stamina = PlayerAt(0)->Stamina();
    PlayerManager::Instance()->DeletePlayer(*PlayerAt(1));
    EXPECT_TRUE(ArrivedIn("World_1_Canteen"));
    EXPECT_EQ(PlayerAt(0)->Stamina(), stamina);
}

TEST_F(DoorTest, AWalkInDoorOpensDuringItsCooldownAndPutsWhoeverStepsBackOutAtItsExit) {
    Enter(true);
    Spawn(R"({children: {
        WalkInDoor: {extends: objects/Door, with: {ToScene: World_1_Canteen}, position: [0, 0, -2.5]},
        WalkInExit: {position: [3, 0, -2]},
        WalkIn: {
            position: [0, 0, -2.5], layer: Default, BoxCollider: {isTrigger: true, center: [0, 1, 0], size: [1, 2, 1]},
            DoorTrigger_Normal: {myDoor: WalkInDoor, _WhereToExitDoor: [WalkInExit, WalkInExit]}
        }
    }})");
    RunFrames(2);
    ASSERT_FALSE(DoorNamed("WalkInDoor")->InitialCooldownComplete());

    PlayerAt(0)->SetPosition({0, 0, -2.5f});
    ASSERT_TRUE(RunUntil([&] { return PlayerAt(0)->Fsm->IsCurrentState<PlayerEnterDoor>(); }));
    pads[0]->Press("SpecialAttack");
    ASSERT_TRUE(RunUntil([&] { return !PlayerAt(0)->Fsm->IsCurrentState<PlayerEnterDoor>(); }));
    RunFrames(2);
    EXPECT_NEAR(PlayerAt(0)->Position().x, 3, 0.05f);
    EXPECT_FALSE(Door::activeDoor());
    EXPECT_EQ(Scenes::ActiveName(), "World_1_Corridor");
}

/// A door taken in one run of the game, and the room that it leads to.
struct Resume {
    const char* from;
    const char* door;
    const char* room;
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
    Boot();
    ChooseSlot(0);
    EnterScene("LoadFromSave");
    ASSERT_TRUE(ArrivedIn(resume.room));
    ASSERT_TRUE(RunUntil([] { return PlayerAt(0) != nullptr; }, 2));
    const Vec3 arrival = DoorNamed(resume.arrival)->GetDoorData().SpawnPoint1->Position();
    EXPECT_NEAR(PlayerAt(0)->Position().x, arrival.x, 0.05f);
    EXPECT_NEAR(PlayerAt(0)->Position().z, arrival.z, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Doors, ResumeTest,
                         ::testing::Values(Resume{"World_2_Park", "ToMallEntrance", "World_2_MallEntrance", "ToPark"},
                                           Resume{"World_1_Corridor", "ToCanteen", "World_1_Canteen", "ToCorridor"}),
                         [](const ::testing::TestParamInfo<Resume>& info) {
                             return std::string(info.param.arrival) + "In" + info.param.room;
                         });

} // namespace
} // namespace TVX

/*
 * Runs the real player slots through scene loads, room changes, deaths, quits, drop-ins and the
 * defeat prompt, and checks who stands where afterwards. Replacement YAML is written before Boot,
 * a save slot is chosen after it, and the room is entered last, because the slots are filled as a
 * scene comes in. The tests share the game's singletons: GlobalSettings decides between one and
 * two players, PlayerDeathManager remembers who fell, RoomSwitch and SceneLoader move the players
 * on, and PlayerManager holds the result. Work that spreads over frames is driven by RunFrames,
 * RunSeconds or RunUntil before it is checked. Two further fixtures add a virtual pad, for joining
 * and for the defeat prompt.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/camera/TargetGroup.h"
#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/hits/DamageInfo.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/player/Player.h"
#include "game/player/PlayerDeathManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/player/UI_ContinueOrExit.h"
#include "game/player/states/PlayerDeathStates.h"
#include "game/space/camera/CameraTarget.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// The players of a room, made by the real slots from the real start-up.
class PlayersTest : public GameTest {
protected:
    /// Detention, as a room without a spawn point: two doors, whose standing places are a step apart.
    void WriteRoomWithDoors() {
        // The doors mirror each other about x = 0, so the sign of a player's x tells which door
        // was used, and the first place of either is 6 from the middle. Only DoorWest sets
        // FaceRight, to false, which lets a test see that the facing comes from the door. The
        // floor box is centred at y -0.5 with height 1, so its top is at y 0, where the places
        // are.
        Write("scenes/world1/World_1_Detention.yaml", R"(
            objects:
              Registry: {CombatEnitityMainManager: {}}
              Floor: {position: [0, -0.5, -2], BoxCollider: {size: [40, 1, 6]}}
              DoorWest:
                Door: {DoorData: {ToScene: World_1_Practice, SpawnPoint1: One, SpawnPoint2: Two, FaceRight: false}}
                children:
                  One: {position: [-6, 0, -2], BoxCollider: {size: [1, 0.1, 1]}}
                  Two: {position: [-7, 0, -3], BoxCollider: {size: [1, 0.1, 1]}}
              DoorEast:
                Door: {DoorData: {ToScene: World_1_Practice, SpawnPoint1: One, SpawnPoint2: Two}}
                children:
                  One: {position: [6, 0, -2], BoxCollider: {size: [1, 0.1, 1]}}
                  Two: {position: [7, 0, -3], BoxCollider: {size: [1, 0.1, 1]}}
        )");
    }

    /// To the main menu, with the detention opening as on a return visit.
    void Boot() {
        // The qualified name is needed: this method hides the base one, and a bare Boot() would
        // call itself without end.
        GameTest::Boot();
        SkipOpeningConversation();
    }

    /// A slot whose detention opens as on a return visit: these rooms are about the players, not the story.
    static void ChooseSlot(int slot) {
        // Qualified for the same reason as in Boot. The skip follows the choice, so it applies to
        // whatever state the chosen slot leaves in place.
        GameTest::ChooseSlot(slot);
        SkipOpeningConversation();
    }

    // Dereferences without a check, so it may be used only after Boot has brought the manager up.
    static PlayerManager& Slots() { return *PlayerManager::Instance(); }
    /// Where a player stands on the floor; the depth lanes may move it a little in z.
    static void ExpectAt(const Ref<Player>& player, float x, float z) {
        // x must match to within float rounding. The 0.25 allowed in z stays well below the whole
        // unit between a room's first and second place, so the two cannot be confused.
        EXPECT_FLOAT_EQ(player->Position().x, x);
        EXPECT_NEAR(player->Position().z, z, 0.25f);
    }
    // Input ids count from zero: the second slot reads 1.
    static int InputId(const Ref<Player>& player) { return player->GetComponent<PlayerInput>()->PlayerID(); }
};

TEST_F(PlayersTest, OnePlayerStartsAloneAtTheRoomsSpawnPoint) {
    Boot();
    int announcements = 0;
    // The listener has to be in place before EnterScene, since the announcement comes while the
    // scene is being entered. The list it receives has one entry per slot, so its size is 2 even
    // though only one player exists.
    Slots().OnPlayersSpawned.Add(&Slots(), [&](const auto& players) {
        ++announcements;
        EXPECT_EQ(players.size(), 2u);
    });
    EnterScene("World_1_Practice");

    ASSERT_TRUE(Slots().PlayerOne());
    EXPECT_FALSE(Slots().PlayerTwo());
    ExpectAt(Slots().PlayerOne(), -4, -2);
    EXPECT_EQ(Slots().PlayerOne()->Facing.FacingSign(), 1);
    EXPECT_EQ(Slots().PlayerOne()->ClassName, "Ridoze");
    EXPECT_EQ(announcements, 1);
    // The search for the leftmost player has to pass over the empty second slot.
    EXPECT_EQ(Slots().GetAlivePlayer_LeftMost(), Slots().PlayerOne());
}

TEST_F(PlayersTest, TwoPlayersTakeBothPointsAndFriendlyFireSplitsTheirTeams) {
    Boot();
    // Both settings go in before the scene, because the slots and the teams are made up from them
    // on entry.
    GlobalSettings::instance()->SetSinglePlayer(false);
    GlobalSettings::instance()->SetFriendlyFire(true);
    EnterScene("World_1_Practice");

    ASSERT_TRUE(Slots().PlayerOne() && Slots().PlayerTwo());
    // The second place is 1.5 to the left of the first and one unit deeper, which also makes this
    // player the leftmost below: -5.5 against -4.
    ExpectAt(Slots().PlayerTwo(), -5.5f, -3);
    EXPECT_EQ(InputId(Slots().PlayerTwo()), 1);
    EXPECT_EQ(Slots().PlayerTwo()->ClassName, "Zodir");
    EXPECT_EQ(Slots().GetPlayer(1), Slots().PlayerTwo());
    EXPECT_EQ(Slots().GetAlivePlayer_LeftMost(), Slots().PlayerTwo());
    // With friendly fire the second player leaves the common team for Player2. ElementsAre demands
    // that nobody else is listed there.
    const auto& rivals = CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Player2);
    EXPECT_THAT(rivals, testing::ElementsAre(Slots().PlayerTwo()));
}

TEST_F(PlayersTest, TheCameraFollowsEachPlayerWhoIsThereAndNotOneWhoQuits) {
    Boot();
    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_1_Practice");
    ASSERT_TRUE(Slots().PlayerOne() && Slots().PlayerTwo());
    // Held by reference, so the checks after the quit read the same live group and not an earlier
    // copy.
    const TargetGroup& group = *Scenes::Find<TargetGroup>();
    // The camera aims at the object that carries the CameraTarget, somewhere below the player, so
    // the comparison has to use that object and not the player's own.
    const auto aimOf = [](const Ref<Player>& player) -> Ref<SceneObject> {
        return player->GetComponentInChildren<CameraTarget>()->GetObject();
    };
    EXPECT_EQ(group.members.at(0).target, aimOf(Slots().PlayerOne()));
    EXPECT_EQ(group.members.at(1).target, aimOf(Slots().PlayerTwo()));
    EXPECT_EQ(group.members.at(1).weight, 1);

    // Outside an arena the group is not refilled: the quitter's entry empties as its object goes.
    Slots().PlayerQuit(1);
    // The target empties only when the player's object is really gone, which takes some frames
    // after PlayerQuit.
    RunSeconds(0.5f);
    EXPECT_EQ(group.members.at(0).target, aimOf(Slots().PlayerOne()));
    // The entry itself must still exist, or at(1) would fail. Only its target is empty.
    EXPECT_FALSE(group.members.at(1).target);
}

TEST_F(PlayersTest, WithoutASpawnPointTheSecondSlotAloneStandsAtTheSavedDoorsFirstPlace) {
    // Written before Boot because the settings are read at start-up. One player is asked for, and
    // that one is the second slot.
    Write("boot/GlobalSettings.yaml", "GlobalSettings: {_singlePlayer: true, _activePlayer: PlayerTwoOnly}");
    WriteRoomWithDoors();
    Boot();
    ChooseSlot(0);
    // The saved door is set after the slot is chosen and before the room is entered, where it
    // stands in for the missing spawn point.
    SaveScene::Set("World_1_Detention", "DoorEast");
    EnterScene("World_1_Detention");

    EXPECT_FALSE(Slots().PlayerOne());
    ASSERT_TRUE(Slots().PlayerTwo());
    // Alone, the second slot takes DoorEast's place One at (6, -2), not Two at (7, -3). Its input
    // id stays 1, since the id follows the slot and not the number of players.
    ExpectAt(Slots().PlayerTwo(), 6, -2);
    EXPECT_EQ(InputId(Slots().PlayerTwo()), 1);
    EXPECT_EQ(Slots().GetAlivePlayer_LeftMost(), Slots().PlayerTwo());
}

TEST_F(PlayersTest, APlayerPlacedInTheRoomByHandWaitsForTheOpeningConversation) {
    // The room offers a spawn point as well as a placed fighter, so the test can tell which one
    // fills the slot. The player's input is released by the OnFinishPortrait call at the end of
    // the conversation.
    Write("scenes/world1/World_1_Practice.yaml", R"(
        objects:
          Registry: {CombatEnitityMainManager: {}}
          Floor: {position: [0, -0.5, -2], BoxCollider: {size: [40, 1, 6]}}
          PlayerStart: {PlayerSpawnPoint: {}, children: {One: {position: [-3, 0, -2]}, Two: {position: [-4.5, 0, -3]}}}
          Opening:
            StartSceneWithPortraits:
              scriptDatabase: dialog/Conversations/Database
              scriptKeys: [Detention_Opening_Ridoze, Detention_Opening_Zodir, Detention_Opening_Tobiru, Detention_Opening_Vadi]
              StartBossFight: false
              OnFinishPortrait: [UnlockPlayerInput()]
          Placed: {extends: fighters/Ridoze, position: [2, 0, -2]}
    )");
    Boot();
    EnterScene("World_1_Practice");

    const Ref<Player> placed = Slots().PlayerOne();
    ASSERT_TRUE(placed);
    // The name proves that the slot took the fighter already in the room instead of making another
    // at PlayerStart.
    EXPECT_EQ(placed->GetObject().Name(), "Placed");
    EXPECT_TRUE(placed->Input()->LockInput()) << "the conversation that opens the room unlocks her when it ends";
}

TEST_F(PlayersTest, ASlotThatDiedSitsOutTheNextRoom) {
    Boot();
    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_1_Practice");
    // The argument is a slot index from zero, so 1 marks the second player.
    PlayerDeathManager::instance()->SetPlayerDeadValue(1);
    // Entering the room again fills the slots anew, and this is when the death mark is looked at.
    EnterScene("World_1_Practice");

    EXPECT_TRUE(Slots().PlayerOne());
    EXPECT_FALSE(Slots().PlayerTwo());
    // Sitting out uses up the mark: the slot is empty in this room, but counts as alive again for
    // the one after.
    EXPECT_TRUE(PlayerDeathManager::instance()->PlayerTwoAlive());
}

TEST_F(PlayersTest, AQuitClearsTheSlotAndRemovesThePlayer) {
    Boot();
    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_1_Practice");
    // Kept apart from the slot, so the test can see the object itself disappear and not only the
    // slot being cleared.
    const Ref<Player> second = Slots().PlayerTwo();
    int quits = 0;
    // A quit is reported through the same event as a death, and must be reported once.
    Slots().OnPlayerDied.Add(&Slots(), [&] { ++quits; });
    Slots().PlayerQuit(1);

    EXPECT_FALSE(Slots().PlayerTwo());
    EXPECT_EQ(quits, 1);
    // The slot is empty at once, while the object needs a few frames to go.
    RunSeconds(0.3f);
    EXPECT_FALSE(second);
    EXPECT_EQ(Slots().GetNumberOfAlivePlayers(), 1);
}

TEST_F(PlayersTest, ARoomChangeStandsBothAtTheTargetDoorAndSavesItAsTheResumePoint) {
    WriteRoomWithDoors();
    Boot();
    ChooseSlot(0);
    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_1_Practice");

    RoomSwitch& rooms = *RoomSwitch::instance();
    rooms.ChangeRoom({.ToScene = "World_1_Detention", .ToDoor = "DoorWest"}, -1, false);
    // A second request during a change must be ignored. Had it replaced the first, the players
    // would end in the practice room and the checks below would fail.
    rooms.ChangeRoom({.ToScene = "World_1_Practice"}, -1, false);
    EXPECT_TRUE(rooms.IsChangingRoom());
    // Both flags are awaited, because the room switch and the scene loader each keep their own.
    ASSERT_TRUE(RunUntil([&] { return !rooms.IsChangingRoom() && !SceneLoader::instance()->_isSceneLoading; }));

    EXPECT_EQ(Scenes::ActiveName(), "World_1_Detention");
    ExpectAt(Slots().PlayerOne(), -6, -2);
    ExpectAt(Slots().PlayerTwo(), -7, -3);
    // DoorWest has FaceRight false, so the players arrive facing left, which is -1.
    EXPECT_EQ(Slots().PlayerTwo()->Facing.FacingSign(), -1);
    EXPECT_EQ(SaveScene::Get(), "World_1_Detention");
    EXPECT_EQ(SaveScene::GetDoor(), "DoorWest");
}

TEST_F(PlayersTest, AWeaponInHandCrossesTheDoorUnlessTheDoorTakesIt) {
    WriteRoomWithDoors();
    Boot();
    ChooseSlot(0);
    // Each pass starts afresh in the practice room with a new bat, so the two kinds of door are
    // tried under the same conditions.
    for (const bool removeWeapon : {false, true}) {
        SCOPED_TRACE(removeWeapon ? "a door that takes weapons" : "an ordinary door");
        EnterScene("World_1_Practice");
        const Ref<PickupObject> bat =
            Spawn("{extends: objects/weapons/BaseballBat, position: [-4, 0, -2]}")->GetComponent<PickupObject>();
        // Puts the bat straight into the player's hand: the next line expects it held without a
        // frame having run.
        bat->SceneTransitionPickup(*Slots().PlayerOne());
        ASSERT_EQ(Slots().PlayerOne()->PickupObject(), bat);

        RoomSwitch::instance()->ChangeRoom(
            {.ToScene = "World_1_Detention", .ToDoor = "DoorEast", .RemoveWeapon = removeWeapon}, -1, false);
        ASSERT_TRUE(RunUntil([] { return !RoomSwitch::instance()->IsChangingRoom(); }));
        RunFrames(2);
        if (removeWeapon) {
            EXPECT_FALSE(Slots().PlayerOne()->PickupObject());
        } else {
            EXPECT_EQ(Slots().PlayerOne()->PickupObject(), bat);
            // The very same bat has moved over to the new scene. It is neither left behind nor
            // replaced by a copy.
            EXPECT_EQ(bat->GetObject().SceneName(), "World_1_Detention");
        }
        EXPECT_EQ(SaveScene::GetDoor(), "DoorEast");
    }
}

TEST_F(PlayersTest, ADoorMissingFromTheTargetRoomFallsBackOnAnyDoor) {
    WriteRoomWithDoors();
    Boot();
    EnterScene("World_1_Practice");
    RoomSwitch::instance()->ChangeRoom({.ToScene = "World_1_Detention", .ToDoor = "Nowhere"}, -1, false);
    ASSERT_TRUE(RunUntil([] { return !RoomSwitch::instance()->IsChangingRoom(); }));
    // Either door will do, so the sign is dropped: both first places give 6.
    EXPECT_EQ(std::abs(Slots().PlayerOne()->Position().x), 6);
}

TEST_F(PlayersTest, TheReloadWithoutARecordedRoomStartsInDetention) {
    Boot();
    // No room has been entered since the main menu, so there is nothing to go back to.
    RoomSwitch::instance()->ChangeRoom_Reload();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_1_Detention"; }));
}

TEST_F(PlayersTest, WhenOneOfTwoFallsThePartnerPlaysOnAndTheFallenKeepsHalfTheMoney) {
    Boot();
    ChooseSlot(0);
    GlobalSettings::instance()->SetSinglePlayer(false);
    EnterScene("World_1_Practice");
    PlayerGlobalInventory::instance()->ReceiveMonies(PlayerCharacters::Zodir, 10);

    PlayerDeathManager& deaths = *PlayerDeathManager::instance();
    deaths.Die(Slots().PlayerTwo());
    // Falling twice must cost only once: 10 becomes 5, where a second halving would leave 2.5.
    deaths.Die(Slots().PlayerTwo());

    EXPECT_FLOAT_EQ(PlayerGlobalInventory::instance()->Of(PlayerCharacters::Zodir).Money, 5);
    EXPECT_TRUE(deaths.HadPlayerDiedInThisScene(1));
    EXPECT_TRUE(deaths.Only1PlayerAlive() && deaths.AnyPlayersAlive(false));
    // With a partner alive the game goes on, so the closing iris must not have begun.
    EXPECT_FALSE(deaths.bStartedIris);
    // The fall was marked by Die, so the second slot stays empty when the room is entered again.
    EnterScene("World_1_Practice");
    EXPECT_FALSE(Slots().PlayerTwo());
}

/// A second pad beside the first player, with two-player input switched on.
class DropInTest : public PlayersTest {
protected:
    // The room is entered while there is still one player, so the second slot is empty when its
    // pad appears. Pad index 1 matches the input id of the second slot.
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        EnterScene("World_1_Practice");
        Assets::Load<BoolVariable>("boot/variables/MultiplayerActive")->SetValue(true);
        pad.emplace(1);
    }

    void TearDown() override {
        // Fixture members are destroyed only after TearDown has returned, so the pad is released
        // by hand here, before the base takes the game down.
        pad.reset();
        PlayersTest::TearDown();
    }

    // Two frames let the game read the press and act on it before the caller looks.
    void Press(InputAction action) {
        pad->Press(action);
        RunFrames(2);
    }

    // The stick stays where it is put until the next call, so a test that wants two separate
    // pushes must centre it with Steer(0) in between.
    void Steer(float x) {
        pad->Move({x, 0});
        RunFrames(2);
    }

    // Optional because the pad can be made only once the game has booted, and must go before the
    // base's TearDown.
    std::optional<VirtualPad> pad;
};

TEST_F(DropInTest, AQuickPressBringsTheSecondPlayerInBesideTheFirst) {
    // Frames still run at scale 0, so the press does arrive, but nobody may join while time stands
    // still.
    Time::SetScale(0);
    Press("QuickAttack");
    EXPECT_FALSE(Slots().PlayerTwo());
    Time::SetScale(1);

    Press("QuickAttack");
    ASSERT_TRUE(Slots().PlayerTwo());
    EXPECT_EQ(Slots().PlayerTwo()->ClassName, "Zodir");
    EXPECT_EQ(InputId(Slots().PlayerTwo()), 1);
    EXPECT_FALSE(GlobalSettings::instance()->SinglePlayer());
    // The joining player is placed by where the first last stood on the ground, not by where the
    // first is now, which may be in the air or over a pit.
    EXPECT_NEAR(Slots().PlayerTwo()->Position().x, Slots().PlayerOne()->_FallIntoPit_LastKnownOnGroundLocation.x,
                0.01f);
    const Ref<Player> joined = Slots().PlayerTwo();
    // Once the slot is filled, the same button is an ordinary attack and must not make or swap a
    // player.
    Press("QuickAttack");
    EXPECT_EQ(Slots().PlayerTwo(), joined);
}

TEST_F(DropInTest, WithFriendlyFireAJoiningPlayerIsListedOnItsOwnTeam) {
    GlobalSettings::instance()->SetFriendlyFire(true);
    Press("QuickAttack");
    ASSERT_TRUE(Slots().PlayerTwo());
    CombatEnitityMainManager& registry = *CombatEnitityMainManager::GetInstance(false);
    EXPECT_THAT(registry.GetListOfCombatEntity(TeamType::Player2), testing::Contains(Slots().PlayerTwo()));
    // Both lists are checked, since a player entered in the two at once would satisfy the first
    // check alone.
    EXPECT_THAT(registry.GetListOfCombatEntity(TeamType::Player), testing::Not(testing::Contains(Slots().PlayerTwo())));
}

TEST_F(DropInTest, APlayerWhoFellInThisRoomWaitsForTheNext) {
    Press("QuickAttack");
    PlayerDeathManager::instance()->Die(Slots().PlayerTwo());
    // Die marks the fall, but the slot must be emptied as well. Otherwise the next press would be
    // ignored because the slot is taken, and the mark would not be tested.
    Slots().DeletePlayer(*Slots().PlayerTwo());
    Press("QuickAttack");
    EXPECT_FALSE(Slots().PlayerTwo());
}

TEST_F(DropInTest, OnceTheGameIsBeatenTheJoiningPlayerPicksACharacterFirst) {
    EventManager::instance()->CallEvent(EventManager::instance()->GetHasBeatenGameEvent());
    // This first press only opens the choice, so the slot is still empty.
    Press("QuickAttack");
    EXPECT_FALSE(Slots().PlayerTwo());

    // From Zodir, right passes over the partner's Ridoze, and stops at the end of the list.
    GlobalSettings& settings = *GlobalSettings::instance();
    Steer(1);
    EXPECT_EQ(settings.Player1Character(), PlayerCharacters::Vadi);
    // One push moves the choice by one step, so the stick has to come back to the centre before it
    // counts again.
    Steer(0);
    Steer(1);
    EXPECT_EQ(settings.Player1Character(), PlayerCharacters::Tobiru);
    Steer(0);
    Steer(1);
    EXPECT_EQ(settings.Player1Character(), PlayerCharacters::Tobiru);
    // Going straight from right to left counts as a new push, with no centring in between.
    Steer(-1);
    EXPECT_EQ(settings.Player1Character(), PlayerCharacters::Vadi);

    // The second press confirms, and the player comes in as the character last shown.
    Press("QuickAttack");
    ASSERT_TRUE(Slots().PlayerTwo());
    EXPECT_EQ(Slots().PlayerTwo()->ClassName, "Vadi");
}

/// Ridoze in the gym with ten in her purse, to lose and be asked whether to play on.
class DefeatPromptTest : public PlayersTest {
protected:
    // Pad 0 belongs to the first player, whose defeat brings up the prompt that it answers. The
    // purse of 10 makes the share that is kept easy to read: three quarters are 7.5.
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        EnterScene("World_1_Practice");
        PlayerGlobalInventory::instance()->ReceiveMonies(PlayerCharacters::Ridoze, 10);
        pad.emplace(0);
    }

    void TearDown() override {
        pad.reset();
        PlayersTest::TearDown();
    }

    /// Lets the prompt's closing animation run out, in real time.
    void Close() { RunSeconds(0.5f); }

    // Made after Boot and reset in TearDown, as in DropInTest.
    std::optional<VirtualPad> pad;
};

TEST_F(DefeatPromptTest, AOnePlayerDefeatKeepsThreeQuartersOfTheMoneyAndStopsTimeForThePrompt) {
    // The checks follow with no frame in between: the loss, the prompt and the stop of time all
    // happen inside this call.
    PlayerDeathManager::instance()->Die(Slots().PlayerOne());

    EXPECT_FLOAT_EQ(PlayerGlobalInventory::instance()->Of(PlayerCharacters::Ridoze).Money, 7.5f);
    EXPECT_TRUE(UI_ContinueOrExit::instance()->IsEnabled());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
}

TEST_F(DefeatPromptTest, ARoomChangeEndsADyingPlayerOnceEvenAfterTheFlagsAreCleared) {
    const Ref<Player> fallen = Slots().PlayerOne();
    // Sets the dying flag directly, so the room change meets a player in mid-fall without a fall
    // being played.
    fallen->PlayerDeath._dying = true;
    RoomSwitch::instance()->ChangeRoom({.ToScene = "World_1_Practice"}, -1, false);
    EXPECT_FLOAT_EQ(PlayerGlobalInventory::instance()->Of(PlayerCharacters::Ridoze).Money, 7.5f);
    EXPECT_TRUE(UI_ContinueOrExit::instance()->IsEnabled());

    // The prompt's restart clears the slots' flags while the same fallen player still stands in the room.
    PlayerDeathManager::instance()->Reset();
    // Cleared by hand, since a change still under way would turn the next request away before it
    // reached the fallen player.
    RoomSwitch::instance()->bChangingRoom = false;
    RoomSwitch::instance()->ChangeRoom({.ToScene = "World_1_Practice"}, -1, false);
    // A second loss would have taken a quarter of 7.5 as well and left 5.625.
    EXPECT_FLOAT_EQ(PlayerGlobalInventory::instance()->Of(PlayerCharacters::Ridoze).Money, 7.5f);
    UI_ContinueOrExit::instance()->ExitGameplay();
    Close();
    ASSERT_TRUE(RunUntil([] { return !RoomSwitch::instance()->IsChangingRoom(); }));
}

/// A scene load begins while the last player falls to a blow, as the debug menu's scene list or a set piece's own
/// load may start one, and the fall ends during the fade or in the frame that the next room arrives. No prompt may
/// stop time then, which would hold the load for good behind a covered screen or follow the player into the next
/// room. The load starts on every frame of the fall in turn, and each time the next room comes with the player in it.
TEST_F(DefeatPromptTest, AFallThatEndsDuringALoadHoldsNeitherTheLoadNorTheNextRoom) {
    // The fall has two stages, dropping and lying. Both count, so that loads are tried throughout.
    const auto falling = [](const Player& player) {
        return player.Fsm->IsCurrentState<PlayerDeathFall>() || player.Fsm->IsCurrentState<PlayerDeathLie>();
    };
    // There is no upper limit here: the loop ends at the break, once the wait outlasts the fall.
    for (int frames = 0;; ++frames) {
        SCOPED_TRACE(fmt::format("the load begins {} frames into the fall", frames));
        // Fetched anew in each round, because the load at the end of a round brings a new player.
        const Ref<Player> player = Slots().PlayerOne();
        ASSERT_TRUE(player);
        const Ref<EnemyEnitity> thug =
            Instantiate(Assets::Load<Template>("fighters/MaleThug"), Vec3{6, 0, -2}, {}, nullptr)
                ->GetComponent<EnemyEnitity>();
        // Ten above the player's current stamina, so the blow is more than she has left.
        player->DamageEvent(std::make_shared<DamageInfo>(Ref<IAttacking>(thug), player->Stamina() + 10, 0.0f));
        ASSERT_TRUE(RunUntil([&] { return falling(*player); }, 2));
        RunFrames(frames);
        if (!falling(*player)) break;
        // The rooms alternate, so that the active name equalling next really shows that a load
        // took place.
        const std::string next = Scenes::ActiveName() == "World_1_Detention" ? "World_1_Practice" : "World_1_Detention";
        SceneLoader::instance()->SetActiveTVXScene(next);
        SceneLoader::instance()->LoadActiveScene(kAuthoredFadeTime, false);
        // The limit turns a load that is held for good into a failed test instead of an endless
        // wait.
        ASSERT_TRUE(
            RunUntil([&] { return Scenes::ActiveName() == next && !SceneLoader::instance()->_isSceneLoading; }, 5));
        ASSERT_FALSE(UI_ContinueOrExit::instance()->IsEnabled());
        ASSERT_EQ(Time::Scale(), 1);
        ASSERT_TRUE(Slots().PlayerOne());
        ASSERT_GT(Slots().PlayerOne()->Stamina(), 0);
    }
}

TEST_F(DefeatPromptTest, ContinueRestartsTheRoomWithThePlayerBack) {
    PlayerDeathManager::instance()->Die(Slots().PlayerOne());
    // Gives the prompt time to open before it is answered.
    RunSeconds(0.3f);
    pad->Press("Jump");
    Close();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    // The reload leads to Detention and not to the practice room, just as a reload with no
    // recorded room does.
    ASSERT_TRUE(RunUntil(
        [] { return Scenes::ActiveName() == "World_1_Detention" && !SceneLoader::instance()->_isSceneLoading; }));
    ASSERT_TRUE(Slots().PlayerOne());
    EXPECT_GT(Slots().PlayerOne()->Stamina(), 0);
}

TEST_F(DefeatPromptTest, ATapOnQuitLeavesAtOnceAndTheClosingAnimationDoesNotLeaveAgain) {
    PlayerDeathManager::instance()->Die(Slots().PlayerOne());
    int loads = 0;
    SceneLoader::instance()->OnLoadingSceneStarted.Add(&Slots(), [&] { ++loads; });
    // Calls the handler directly, without the pad. Inactive children are included, so the lookup
    // does not depend on which part of the prompt is showing.
    UI_ContinueOrExit::instance()->GetComponentInChildren<UI_ContinueOrExit_Main>(Inactive::Include)->OnQuitTapped();
    // The load has begun within the tap itself. The same count after the closing animation shows
    // that its end does not start another.
    EXPECT_EQ(loads, 1);
    Close();
    EXPECT_EQ(Time::Scale(), 1);
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "MainMenu"; }));
    EXPECT_EQ(loads, 1);
}

} // namespace
} // namespace TVX

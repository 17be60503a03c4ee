#include "engine/camera/Camera.h"
#include "engine/physics/RigidBody.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/variables/BoolVariable.h"
#include "game/hud/TimelineFinish.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/persistence/save/PersistentData.h"
#include "game/space/audio/SoundEmitters.h"
#include "game/world/DoorWalking.h"

namespace TVX {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// A little longer than a door stays shut after its room has loaded.
constexpr float kDoorsOpen = 2.2f;
/// The climb, with the lightning at its top, before anyone speaks.
constexpr float kClimbSeconds = 6.3f;

/// The back stairs from the vault's round door up to the roof: a cutscene of a climbing camera and her floating things,
/// then the lead's conversation, then the roof.
class TimelineCutsceneTest : public DoorWalking {
protected:
    /// A slot whose six acts are done, so that the round door leads up to the roof.
    void Start() {
        Boot();
        ChooseSlot(0);
        CompleteActs(6);
    }

    /// Into the vault, with its night watch already beaten, and up through the round door.
    void GoUpFromTheVault() {
        EnterScene("World_6_LaserVault");
        if (const Ref<SceneObject> arena = Scenes::FindObject("NightWatch")) {
            TVX_Moments::RecordMoment(*arena);
            EnterScene("World_6_LaserVault");
        }
        RunSeconds(kDoorsOpen);
        // In co-op the first one in waits at the door for the other.
        for (const int id : {1, 0}) {
            if (!PlayerAt(id)) continue;
            pads[id].emplace(id);
            HoldAt(id, "ToBonus", 0.9f);
        }
    }

    /// One player goes up from the vault, sits through the climb and skips the conversation after it by holding a
    /// face button, as anywhere; fails at the first step that does not come.
    ::testing::AssertionResult ClimbsAloneAndSkipsTheTalk() {
        GlobalSettings::instance()->SetSinglePlayer(true);
        GoUpFromTheVault();
        if (!ArrivedIn("RoofStairs")) return ::testing::AssertionFailure() << "never came to the stairs";
        if (!RunUntil([] { return Portraits()->IsPlaying; }, kClimbSeconds + 2)) {
            return ::testing::AssertionFailure() << "no conversation after the climb";
        }
        Portraits()->FullSkip();
        if (!OnTheRoof()) return ::testing::AssertionFailure() << "never came onto the roof";
        return ::testing::AssertionSuccess();
    }

    /// The conversation and the room change after it take their time.
    bool OnTheRoof() {
        return RunUntil(
            [] {
                return Scenes::ActiveName() == "World_6_BossRoveru" && !RoomSwitch::instance()->IsChangingRoom() &&
                       !SceneLoader::instance()->_isSceneLoading;
            },
            30);
    }

    static bool InputActive() { return Assets::Load<BoolVariable>("boot/variables/PlayerInputActive")->Value(); }

    static Ref<UI_PortraitDialogSystem> Portraits() { return UI_DialogSystem::instance()->PortraitDialogSystem(); }

    /// Every line that starts, by its speaker and text key.
    using Lines = std::vector<std::pair<std::string, std::string>>;
    std::shared_ptr<Lines> heard = std::make_shared<Lines>();
    void Listen() {
        Portraits()->OnNewDialogLineStart.Add(
            [heard = heard](const DialogLine& line) { heard->emplace_back(line.Character, std::string(line.Dialog)); });
    }
};

TEST_F(TimelineCutsceneTest, TheCameraClimbsTheStairsThenTheLeadSpeaksWithTimeRunningAndTheRoofFollows) {
    Start();
    PickCharacters(PlayerCharacters::Vadi, PlayerCharacters::Zodir);
    GlobalSettings::instance()->SetSinglePlayer(false);
    GoUpFromTheVault();
    ASSERT_TRUE(ArrivedIn("RoofStairs"));
    Listen();
    const float bottom = Camera::Main()->Position().y;
    EXPECT_FALSE(PlayerAt(0) && PlayerAt(0)->GetObject().ActiveInHierarchy()) << "nobody plays on the stairs";
    EXPECT_EQ(GameState::CurrentState, GameStates::Cinematic);

    RunSeconds(kClimbSeconds - 1);
    EXPECT_FALSE(InputActive()) << "no touch controls over the stairs";
    EXPECT_FALSE(Portraits()->IsPlaying) << "the climb comes first";
    EXPECT_GT(Camera::Main()->Position().y, bottom + 10) << "the camera has climbed";
    ASSERT_TRUE(RunUntil([] { return Portraits()->IsPlaying; }, 3));
    EXPECT_EQ(Portraits()->CurrentScript->Name(), "RoofStairs_Vadi") << "player one leads, partner or not";
    EXPECT_EQ(Time::Scale(), 1) << "the conversation plays over the running scene";
    EXPECT_TRUE(Scenes::Find<TimelineFinish>()->HasStartedPortrait());
    ASSERT_TRUE(RunUntil([] { return !Portraits()->IsPlaying; }, 20));
    EXPECT_FALSE(InputActive()) << "nor once the conversation is over, while the roof loads";

    // Voiced lines play out by themselves; then the friends come out of the lift housing onto the roof.
    ASSERT_TRUE(OnTheRoof());
    EXPECT_EQ(*heard, (Lines{{"Vadi", "DLG_ROOFSTAIRS_01_VADI"}, {"Vadi", "DLG_ROOFSTAIRS_02"}}));
    EXPECT_TRUE(PlayerAt(0)->GetObject().ActiveInHierarchy());
    EXPECT_TRUE(PlayerAt(1)->GetObject().ActiveInHierarchy());
    EXPECT_EQ(SaveScene::Get(), "World_6_BossRoveru");
    EXPECT_EQ(SaveScene::GetDoor(), "ToVault");
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
}

TEST_F(TimelineCutsceneTest, TheClimbPlaysOnceAndLaterWaysUpGoStraightOntoTheRoof) {
    Start();
    ASSERT_TRUE(ClimbsAloneAndSkipsTheTalk());
    EXPECT_EQ(EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>("flags/story/RoofStairsClimbed")),
              1);

    GoUpFromTheVault();
    ASSERT_TRUE(OnTheRoof()) << "went to " << Scenes::ActiveName();
    EXPECT_TRUE(TakeErrors().empty());
}

// On the roof she greets them first, then the fight is announced; after that the player walks where pushed.
TEST_F(TimelineCutsceneTest, AfterTheClimbHerGreetingAndTheAnnouncementHandTheRoofToThePlayer) {
    Start();
    ASSERT_TRUE(ClimbsAloneAndSkipsTheTalk());
    ASSERT_TRUE(RunUntil([] { return Portraits()->IsPlaying; }, 5)) << "her greeting";
    EXPECT_EQ(Portraits()->CurrentScript->Name(), "Roveru_Open_Ridoze");
    const auto walks = [this] { return WalksWhenPushed(*pads[0], *PlayerAt(0)); };
    // Skipped as a player does, by holding a face button.
    pads[0]->Hold("Jump");
    ASSERT_TRUE(RunUntil([] { return !Portraits()->IsPlaying; }, 2));
    pads[0]->Release("Jump");
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 0) << "the fight is being announced";
    EXPECT_FALSE(walks());
    // The announcement holds the players for its few seconds of real time.
    RunSeconds(3.5f);
    EXPECT_TRUE(walks()) << "the fight is the player's";
    EXPECT_FALSE(PlayerAt(0)->Input()->LockInput());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimelineCutsceneTest, TheDraftIsHeardRisingWithHerThingsAndStaysForTheRunOnceThroughTheRoofDoor) {
    Start();
    GlobalSettings::instance()->SetSinglePlayer(true);
    GoUpFromTheVault();
    ASSERT_TRUE(ArrivedIn("RoofStairs"));
    const Ref<PanDownAudioPlayer> draft = PanDownAudioPlayer::instance();
    ASSERT_TRUE(draft);
    ASSERT_TRUE(RunUntil([&] { return draft->Sound().State() == PlaybackState::Playing; }, 1));
    EXPECT_EQ(draft->Sound().Path(), "event:/SFX/world/updraft");
    const Vec3 bottom = draft->Position();
    RunSeconds(2);
    EXPECT_GT(draft->Position().y, bottom.y + 4) << "it rises up the stairwell";
    EXPECT_EQ(draft->Sound().Position(), draft->Position()) << "and is heard from where it is";

    // Through the roof door it stops, its rush dies away, and it goes on to the roof with the players.
    ASSERT_TRUE(RunUntil([] { return Portraits()->IsPlaying; }, kClimbSeconds));
    EXPECT_EQ(draft->Body()->Velocity(), Vec3{});
    EXPECT_GT(draft->Position().y, 16);
    EXPECT_NE(draft->Sound().State(), PlaybackState::Playing);
    Portraits()->FullSkip();
    ASSERT_TRUE(OnTheRoof());
    EXPECT_EQ(PanDownAudioPlayer::instance(), draft);
    EXPECT_TRUE(draft->GetObject().IsKeptAcrossSceneLoads());

    // The stairs once more in the same run: their own draft gives way to the one that rose, and is not heard.
    EnterScene("RoofStairs");
    RunSeconds(1);
    EXPECT_EQ(PanDownAudioPlayer::instance(), draft);
    EXPECT_EQ(Scenes::FindAll<PanDownAudioPlayer>().size(), 1u);
    EXPECT_NE(draft->Sound().State(), PlaybackState::Playing);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(TimelineCutsceneTest, AProcessThatStopsOnTheStairsClimbsAgainAfterARestart) {
    // A save is written as the stairs are reached; this run ends in the middle of the conversation.
    PlayEarlierRun([this] {
        ChooseSlot(0);
        CompleteActs(6);
        GlobalSettings::instance()->SetSinglePlayer(true);
        GoUpFromTheVault();
        ASSERT_TRUE(ArrivedIn("RoofStairs"));
        RunSeconds(kClimbSeconds + 0.5f);
    });
    Boot();
    ChooseSlot(0);
    ASSERT_EQ(SaveScene::Get(), "RoofStairs");

    EnterScene(SaveScene::Get());
    ASSERT_TRUE(RunUntil([] { return Portraits()->IsPlaying; }, kClimbSeconds + 2)) << "the climb plays again";
    Portraits()->FullSkip();
    EXPECT_TRUE(OnTheRoof());
}

TEST_F(TimelineCutsceneTest, TheContentCheckRefusesACutsceneThatCouldNotPlayItsLeadsVersionOrGoOn) {
    Boot();
    const auto check = [&](std::string_view description) {
        const Ref<Component> finish = Spawn(description)->GetComponent<TimelineFinish>();
        return [finish] { finish->Check(); };
    };
    const std::string inOrder =
        "[dialog/Conversations/RoofStairs_Ridoze, dialog/Conversations/RoofStairs_Zodir, "
        "dialog/Conversations/RoofStairs_Tobiru, dialog/Conversations/RoofStairs_Vadi]";
    const std::string swapped =
        "[dialog/Conversations/RoofStairs_Zodir, dialog/Conversations/RoofStairs_Ridoze, "
        "dialog/Conversations/RoofStairs_Tobiru, dialog/Conversations/RoofStairs_Vadi]";
    const auto cutscene = [](const std::string& scripts, std::string_view door, bool timeline) {
        return fmt::format("{}TimelineFinish: {{scripts: {}, mDoorData: {{ToScene: {}}}}}",
                           timeline ? "TimelinePlayer: {timeline: {length: 10}}\n" : "", scripts, door);
    };
    EXPECT_NO_THROW(check(cutscene(inOrder, "World_6_BossRoveru", true))());
    const struct {
        std::string description;
        std::string refusal;
    } faults[] = {
        {cutscene(swapped, "World_6_BossRoveru", true), "must be Ridoze's"},
        {cutscene("[dialog/Conversations/RoofStairs_Ridoze]", "World_6_BossRoveru", true), "needs four"},
        {cutscene(inOrder, "''", true), "must name the room"},
        {cutscene(inOrder, "World_6_BossRoveru", false), "TimelinePlayer beside it"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT(check(fault.description), ThrowsMessage<std::exception>(HasSubstr(fault.refusal)))
            << fault.description;
    }
}

} // namespace
} // namespace TVX

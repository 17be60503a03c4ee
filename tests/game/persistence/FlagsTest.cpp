/*
 * Checks story flags in a chosen slot: how often they fire, what listeners see, how scene
 * components fire and follow them, and how acts, moments and achievements build on them. Flags are
 * loaded as assets and fired through the EventManager, which keeps the count on a record apart
 * from the asset. A listener is told of the first firing before it is counted, and several of the
 * expectations here rest on that.
 */
#include "engine/assets/Assets.h"
#include "engine/services/Application.h"
#include "engine/types/Codec.h"
#include "game/GameTest.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/ActTracker.h"
#include "game/persistence/flags/FlagListeners.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FlagsTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
        flags = EventManager::instance();
    }

    static Ref<TVX_Event> Flag(const std::string& name) { return Assets::Load<TVX_Event>("flags/story/" + name); }

    // Besides firing flags, the manager is passed as the owner of the listeners that the tests
    // add.
    Ref<EventManager> flags;
};

TEST_F(FlagsTest, ListenersSeeZeroFirstAndNothingPastTheMaximum) {
    const Ref<TVX_Event> cats = Flag("ScaredyCat");
    cats->MaxFires = 3;
    std::vector<int> seen;
    flags->OnEventCalled.Add(flags.Get(), [&](TVX_Event&) { seen.push_back(flags->GetEventTimesFired(cats)); });
    // Four firings against a maximum of 3. The first is heard while the count still reads 0, the
    // next two at 2 and 3, and the fourth reaches no listener, so three values are seen and not
    // four.
    flags->CallEvents({cats, cats, cats, cats});
    EXPECT_THAT(seen, ElementsAre(0, 2, 3));
    EXPECT_TRUE(CollectionManager::CollectionComplete(cats));
    // The asset itself stays at 0; the count belongs to the record that CallEvent returns.
    EXPECT_EQ(cats->TimesFired, 0);

    flags->RemoveCalledEvent(cats);
    EXPECT_FALSE(flags->GetEventCalled(cats));
    // The asset now allows nine firings, but the reloaded record still has its maximum of 3. Were
    // the asset's value used, this call would return 4.
    cats->MaxFires = 9;
    flags->LoadAllPreviouslyExecutedEvents();
    EXPECT_EQ(flags->CallEvent(cats)->TimesFired, 3) << "The saved record and its maximum outlast a removal";
}

TEST_F(FlagsTest, LaterListenersStillHearAFlagThatAnEarlierOneRemoved) {
    const Ref<TVX_Event> cats = Flag("ScaredyCat");
    flags->CallEvent(cats);
    std::string heard;
    flags->OnEventCalled.Add(flags.Get(), [&](TVX_Event&) { flags->RemoveCalledEvent(cats); });
    flags->OnEventCalled.Add(flags.Get(), [&](TVX_Event& flag) { heard = flag.EventName; });
    // The first listener has taken the flag away by the time the call returns, so there is no
    // record to give back, yet the second listener must have been told.
    EXPECT_FALSE(flags->CallEvent(cats));
    EXPECT_EQ(heard, "ScaredyCat");
}

TEST_F(FlagsTest, SceneComponentsFireFlagsAndFollowThem) {
    // Fired before the scene exists, so the Gate can learn of it just through its check on
    // enabling. Act3Complete is fired by the scene itself and must arrive through CallOnEvent,
    // leaving Skipped inactive.
    flags->CallEvent(Flag("Act1Complete"));
    LoadScene(R"(
        Gate:
          TVX_EventListener:
            _events:
              - Event: flags/story/Act1Complete
                CallOnEnable: CheckEventAvailable(0)
                CallIfAvailable: [Open.SetActive(true), ToggleCanContinue(false)]
              - {Event: flags/story/Act3Complete, CallOnEnable: Skipped.SetActive(true), CallOnEvent: Heard.SetActive(true)}
        Shelf:
          TVX_CollectionListener:
            _events: [{Event: flags/story/ScaredyCat, ThresholdOperator: GreaterOrEqual, Threshold: 1, CallOnEvent: Prize.SetActive(true)}]
        Act: {TVX_Event_CallOnStart: {_Event: flags/story/Act3Complete}}
        Cat: {TVX_Event_CallOnDisable: {mEvent: flags/story/ScaredyCat}}
        Open: {active: false}
        Skipped: {active: false}
        Heard: {active: false}
        Prize: {active: false})");
    // An inactive object is not found, so finding one by name shows that it was switched on.
    EXPECT_TRUE(Scenes::FindObject("Open") && Scenes::FindObject("Heard"));
    EXPECT_FALSE(Scenes::FindObject("Skipped"));
    EXPECT_EQ(ActTracker::instance()->LastActCompleted(), 3);
    // The last act completed is the highest one, here 3, and does not imply that the acts before
    // it are done.
    EXPECT_FALSE(ActTracker::instance()->IsActComplete(2));

    // Switching the Cat off fires the flag a first time. The Shelf then sees a count of 0, below
    // its threshold of 1; the second firing shows it 2, and the Prize appears.
    Scenes::FindObject("Cat")->SetActive(false);
    EXPECT_FALSE(Scenes::FindObject("Prize"));
    flags->CallEvent(Flag("ScaredyCat"));
    EXPECT_TRUE(Scenes::FindObject("Prize"));
}

TEST_F(FlagsTest, AFlagFiredAgainByItsOwnListenerIsListedOnce) {
    LoadScene(R"(
        Pillar: {TVX_Event_CallOnDisable: {mEvent: flags/story/ScaredyCat}}
        Room: {TVX_EventListener: {_events: [{Event: flags/story/ScaredyCat, CallOnEvent: Pillar.SetActive(false)}]}})");
    // The listener switches the Pillar off, which fires the same flag again in the middle of this
    // call. The count must stay at 1, and one removal must be enough to clear the flag.
    EXPECT_EQ(flags->CallEvent(Flag("ScaredyCat"))->TimesFired, 1);
    flags->RemoveCalledEvent(Flag("ScaredyCat"));
    EXPECT_FALSE(flags->GetEventCalled("ScaredyCat"));
}

TEST_F(FlagsTest, AMomentIsFoundAgainOnlyInItsOwnScene) {
    const char* vase = "Vase: {TVX_MomentChecker: {OnMomentHasOccured: SetActive(false)}}";
    LoadScene(vase);
    TVX_Moments::RecordMoment(*Scenes::FindObject("Vase"));
    Scenes::Load(std::string(Scenes::ActiveName()));
    RunFrames();
    EXPECT_FALSE(Scenes::FindObject("Vase"));
    // The same object in a newly loaded scene keeps its Vase, so a moment is tied to the scene as
    // well as to the object.
    LoadScene(vase);
    EXPECT_TRUE(Scenes::FindObject("Vase"));
}

TEST_F(FlagsTest, TheSummaryAchievementCompletesWithAllThirtyTwoOthers) {
    AchievementTracker& tracker = *AchievementTracker::Instance();
    const auto accessor = Spawn("AchievementAccessor: {_achievement: FullCompletion, _percentTowardComplete: 0.5}")
                              ->GetComponent<AchievementAccessor>();
    for (int id = 1; id < 32; ++id) tracker.SetAchievementPercentComplete(static_cast<AchievementList>(id), 1);
    accessor->AchievementGet();
    // The accessor adds half, so 31 of 32 are complete: 31 / 32 = 0.96875, which a float holds
    // exactly. Its second call completes the last one and with it the summary.
    EXPECT_EQ(tracker.GetAchievementPercentComplete(AchievementList::AllAchievementsDone), 0.96875f);
    accessor->AchievementGet();
    EXPECT_EQ(Application::Achievements().Load(std::array<std::string_view, 1>{"AllAchievementsDone"})[0].percent, 1);

    tracker.UpdatePropertyValues(
        {{"Achievements", {}}, {"PrintAchievementProgresses", ValueOf(true)}, {"ResetAchievements", ValueOf(true)}});
    // The report still counts 32 although the reset came in the same update, so it has to be
    // written before the progress is cleared.
    EXPECT_THAT(ReadFile(options.userFolder / "achievement-progress.txt"), HasSubstr("Complete Count: 32"));
    EXPECT_EQ(tracker.GetAchievementPercentComplete(AchievementList::TenParries), 0);
}

TEST_F(FlagsTest, EachArenaWonAndEachSetPieceSeenThroughInAnyRoomGivesItsAward) {
    EnterScene("World_1_FrontGate");
    AchievementTracker& tracker = *AchievementTracker::Instance();
    const auto progress = [&](AchievementList award) { return tracker.GetAchievementPercentComplete(award); };
    flags->CallEvent(Flag("ParkCleared"));
    flags->CallEvent(Assets::Load<TVX_Event>("flags/quests/BurgerForDivuzComplete"));
    EXPECT_EQ(progress(AchievementList::SceneAward05), 1);
    EXPECT_EQ(progress(AchievementList::SceneAward30), 1);
    EXPECT_EQ(progress(AchievementList::SceneAward03), 0) << "the canteen has not been won";

    // The statue counts its pieces, and is whole only with the third.
    const Ref<TVX_Event> piece = Assets::Load<TVX_Event>("flags/story/TVX_Event_Duvo_Bust");
    flags->CallEvents({piece, piece});
    // Two of three pieces give no partial progress; the award jumps from 0 to 1 with the third.
    EXPECT_EQ(progress(AchievementList::SceneAward20), 0);
    flags->CallEvent(piece);
    EXPECT_EQ(progress(AchievementList::SceneAward20), 1);
}

} // namespace
} // namespace TVX

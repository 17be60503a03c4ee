/*
 * Spawns trigger components from inline scene text and follows what they do to the dialog ticker,
 * the portrait conversations, the event flags or the background colour. Most tests start a
 * trigger, run the game for a set time or until a condition holds, and then compare a flag's count
 * or the ticker's state. The counts add up within a test, so the order of the checks matters.
 */
#include "game/core/variables/GameState.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/world/BackgroundColorChanger.h"
#include "game/world/PassiveDialogTriggers.h"
#include "game/world/PortraitSceneTrigger.h"
#include "game/world/WorldPiecesFixture.h"

namespace TVX {
namespace {

/// The scene scripts that start conversations and lines, on the developer street. The flag CatLineHeard counts
/// whatever a trigger under test fires.
class SceneTriggersTest : public WorldPiecesFixture {
protected:
    static constexpr std::string_view kCounter = "flags/errands/CatLineHeard";

    static UI_DialogSystem& Ticker() { return *UI_DialogSystem::instance(); }
    // The line on show is added to those waiting, so the total does not change when a line moves
    // from the queue to the screen: two waiting, or one shown and one waiting, both give 2.
    static size_t Queued() { return Ticker().Queue().size() + (Ticker().CurrentMessage() ? 1 : 0); }
};

TEST_F(SceneTriggersTest, AOnceOnlyPassiveTriggerPlaysOnceForTwoPlayersWithinItsDelay) {
    Enter(true);
    RunSeconds(1);
    const size_t before = Queued();
    Spawn(fmt::format(
        "{{position: [-1, 0, -3], layer: DetectEntity, BoxCollider: {{isTrigger: true, size: [4, 3, 4]}},"
        " PassiveSceneTrigger: {{_delayDialogTime: 0.3, _scriptToPlay: dialog/PassiveLines/Detention_Corridor,"
        " _eventToCall: {}, DisableOnPlaydialog: true}}}}",
        kCounter));
    // Twice the trigger's 0.3 second delay, so a second start set off by the other player would
    // have shown up by now.
    RunSeconds(0.6f);
    EXPECT_EQ(Fired(kCounter), 1);
    EXPECT_EQ(Queued() - before, 2u) << "its two lines, once";
}

TEST_F(SceneTriggersTest, PassiveLinesSpeakAsTheFightersOrAsThemselves) {
    Enter();
    Data_PassiveDialogScript script;
    script.ScriptName = "Test";
    const auto speaker = [&](std::string name) {
        PassiveDialogLine line;
        line.Character = std::move(name);
        line.Dialog = "DLG_SCAREDYCAT_FOUND";
        line.VOLine = "TalkDivuz/ScaredyCatFound";
        return PassiveSceneTrigger::MessageFor(script, line);
    };
    EXPECT_EQ(speaker("Zodir").PlayerCharacterIfPassive, PlayerCharacters::Zodir);
    for (const char* other : {"Divuz", "PRINCIPAL GRUVEL", "Guard Drel", "Roveru"}) {
        // Count stands for no fighter, so a line by anyone else is not tied to a player character.
        EXPECT_EQ(speaker(other).PlayerCharacterIfPassive, PlayerCharacters::Count) << other;
    }
    const DialogMessage message = speaker("Vadi");
    // The voice path is the line's own VOLine with event:/VO/ put in front, while VOName carries
    // the name of the script.
    EXPECT_EQ(message.VO, "event:/VO/TalkDivuz/ScaredyCatFound");
    EXPECT_EQ(message.VOName, "Test");
    EXPECT_EQ(message.Message, "A lost cat! It bolts for home.");
    EXPECT_EQ(message.Character, DialogCharacterTypes::Passive);
}

TEST_F(SceneTriggersTest, ThePassiveEndCallsComeOnlyOnceTheWatchedLinesHaveFallenSilent) {
    Enter();
    Spawn(
        fmt::format("{{name: Watcher, TVX_EventSystemAccessor: {{}}, PassiveEndedTrigger: {{_scriptToWatch:"
                    " dialog/PassiveLines/Detention_Corridor, _triggerOnPassiveEnd: [.CallEvent({})]}}}}",
                    kCounter));
    // This trigger fires a different flag from the watcher's, so the counter moves only when the
    // watcher makes its call.
    const Ref<PassiveSceneTrigger> lines =
        Spawn(
            "{PassiveSceneTrigger: {_scriptToPlay: dialog/PassiveLines/Detention_Corridor, _eventToCall: "
            "flags/errands/ChargesPlanted}}")
            ->GetComponent<PassiveSceneTrigger>();
    lines->PlayDialog();
    ASSERT_TRUE(RunUntil([] { return Ticker().CurrentMessage() != nullptr; }, 1));
    EXPECT_EQ(Fired(kCounter), 0);
    ASSERT_TRUE(RunUntil([] { return Fired(kCounter) > 0; }, 20));
    EXPECT_EQ(Ticker().CurrentMessage(), nullptr);
    EXPECT_FALSE(Ticker().Playing()) << "a ticker with nothing left to say is not playing";
    // The same lines are played a second time, and the count must still be 1 after ten seconds.
    lines->PlayDialog();
    RunSeconds(10);
    EXPECT_EQ(Fired(kCounter), 1) << "once";
}

TEST_F(SceneTriggersTest, ATickerLineThatStartsTellsWhoeverListensForTheEndOfTheLastVoice) {
    Enter();
    RunSeconds(1);
    std::vector<std::string> heard;
    Ticker().OnCurrentDialogVOFinished.Add([&](const std::string& narrator) { heard.push_back(narrator); });
    Ticker().AddDialogMessage("DLG_SCAREDYCAT_FOUND", "Divuz", DialogCharacterTypes::Passive);
    ASSERT_TRUE(RunUntil([] { return Ticker().CurrentMessage() != nullptr && Ticker().Playing(); }, 2));
    RunFrames(2);
    // The listener holds a reference to the local list, and the ticker is a shared instance, so it
    // has to be removed before the test ends. Clear drops every listener, not just this one.
    Ticker().OnCurrentDialogVOFinished.Clear();
    // Other narrators may be reported as well; it is enough that this one is among them.
    EXPECT_THAT(heard, ::testing::Contains("Divuz"));
}

TEST_F(SceneTriggersTest, APortraitTriggerFiresBeforeOrAfterItsConversationAsAuthored) {
    Enter();
    const auto trigger = [&](bool after) {
        return Spawn(fmt::format("{{PortraitSceneTrigger: {{_scriptDatabase: dialog/Conversations/Database,"
                                 " _scriptKeys: [Dumpster_Hello_Ridoze, Dumpster_Hello_Zodir, Dumpster_Hello_Tobiru,"
                                 " Dumpster_Hello_Vadi], _eventToCall: {}, _callEventsAfterPortraits: {}}}}}",
                                 kCounter, after))
            ->GetComponent<PortraitSceneTrigger>();
    };
    // With the flag set to true, the event must wait: the count is still 0 while the conversation
    // plays and becomes 1 once it has been skipped.
    trigger(true)->PlayDialog();
    ASSERT_TRUE(RunUntil([] { return Portraits().IsPlaying; }, 1));
    EXPECT_EQ(Fired(kCounter), 0);
    EXPECT_EQ(SkipConversation(), "Dumpster_Hello_Ridoze");
    EXPECT_EQ(Fired(kCounter), 1) << "at the end";

    // The count carries over from the first trigger, so 2 here means one more call, made while
    // this conversation is still playing.
    trigger(false)->PlayDialog();
    ASSERT_TRUE(RunUntil([] { return Portraits().IsPlaying; }, 1));
    EXPECT_EQ(Fired(kCounter), 2) << "at the start";
}

TEST_F(SceneTriggersTest, ABackgroundFadeHoldsForItsHoldTimesItsFadeAndComesBack) {
    Enter();
    const Ref<BackgroundColorChanger> fade =
        Spawn("{BackgroundColorChanger: {_ColorToTurnTo: red, _durationToFade: 2, _howLongBeforeFadeBack: 3}}")
            ->GetComponent<BackgroundColorChanger>();
    using State = BackgroundColorChanger::State;
    // The hold is the authored 3 multiplied by the 2 second fade, which gives fading from 0 to 2
    // s, holding from 2 to 8 s and fading back from 8 to 10 s. The checks fall at 1.9, 2.1, 7.9,
    // 8.1 and 10.2 s, close to either side of the changes, so altering one wait shifts all the
    // later ones.
    fade->StartFadingToNewColor();
    RunSeconds(1.9f);
    EXPECT_EQ(fade->CurrentState(), State::FadingToNewColor);
    RunSeconds(0.2f);
    EXPECT_EQ(fade->CurrentState(), State::WaitingToGoBackToOldColor);
    RunSeconds(5.8f);
    EXPECT_EQ(fade->CurrentState(), State::WaitingToGoBackToOldColor) << "3 x 2 s of hold";
    RunSeconds(0.2f);
    EXPECT_EQ(fade->CurrentState(), State::FadingToOldColor);
    RunSeconds(2.1f);
    EXPECT_EQ(fade->CurrentState(), State::AtStandardColor);
    EXPECT_EQ(fade->CurrentPercent(), 0);
}

} // namespace
} // namespace TVX

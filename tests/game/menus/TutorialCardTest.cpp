/*
 * Runs the tutorial slide-in card inside a booted game and checks how it freezes and restores
 * play, which waiting card comes next, where a closed card rests, and what picture and texts it
 * carries. A card is prepared with Init and brought in with SlideIn; Dismiss then waits for it to
 * open and closes it through a virtual pad. The game state and the time scale are global, so tests
 * that depend on them set both before showing a card.
 */
#include <algorithm>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Time.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextField.h"
#include "game/GameTest.h"
#include "game/core/PlayerCharacters.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/BoolVariable.h"
#include "game/core/variables/GameState.h"
#include "game/menus/UI_TutorialSlideIn.h"

namespace TVX {
namespace {

constexpr std::string_view kHeader = "TUTORIAL_FIGHT_HEADER";
constexpr std::string_view kBody = "TUTORIAL_FIGHT_BODY";

class TutorialCardTest : public GameTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the helpers below can
        // use Card() without a null check of their own.
        Boot();
        ASSERT_TRUE(Card());
    }

    static UI_TutorialSlideIn* Card() { return UI_TutorialSlideIn::Instance().Get(); }

    void Show(std::string_view body = kBody) {
        Card()->Init(std::string(kHeader), std::string(body), false);
        Card()->SlideIn();
    }

    /// Until the card can be closed, then closes it with A.
    void Dismiss() {
        // An assertion in a helper leaves just the helper: if the card fails to open within 5
        // seconds, the calling test still goes on.
        ASSERT_TRUE(RunUntil([] { return Card()->Open; }, 5));
        RunSeconds(1);
        VirtualPad pad(0);
        pad.Press("Jump");
        RunFrames(3);
        // Out is expected three frames after the press, while the card is still leaving. That is
        // why callers run on for half a second before they check that state and time are restored.
        EXPECT_EQ(Card()->State(), UI_TutorialSlideIn::SlideInState::Out);
    }

    static float Darkening() { return Scenes::FindObject("Darken")->GetComponent<Image>()->Alpha(); }

    std::string Header() const {
        return Scenes::FindObject("TutorialCard")->FindChild("Panel/Header")->GetComponent<TextField>()->GetText();
    }
};

TEST_F(TutorialCardTest, StopsTheGameAndGivesBackWhatItFound) {
    struct Case {
        GameStates state;
        float scale;
    };
    // The second case starts from Paused with scale 0. A card that simply went back to Playing and
    // 1 would pass the first case and fail this one.
    for (const auto [state, scale] : {Case{GameStates::Playing, 1}, Case{GameStates::Paused, 0}}) {
        SCOPED_TRACE(EnumName(state));
        GameState::CurrentState = state;
        Time::SetScale(scale);
        Show();
        RunFrames();
        EXPECT_EQ(GameState::CurrentState, GameStates::Tutorial);
        EXPECT_EQ(Time::Scale(), 0);
        ASSERT_TRUE(RunUntil([] { return Card()->Open; }, 5));
        EXPECT_FLOAT_EQ(Darkening(), 0.5f);
        Dismiss();
        RunSeconds(0.5f);
        EXPECT_EQ(GameState::CurrentState, state);
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(TutorialCardTest, LeavesTheGameAloneWhenAnotherOverlayEndedMeanwhile) {
    // A voiced conversation that froze time ends by itself while the card slides out.
    GameState::CurrentState = GameStates::Paused;
    Time::SetScale(0);
    Show();
    Dismiss();
    // The card found Paused and 0 when it came in. Putting those back now would freeze a game that
    // has since resumed, so the newer values must stand.
    GameState::CurrentState = GameStates::Playing;
    Time::SetScale(1);
    RunSeconds(0.5f);
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialCardTest, OnlyTheLatestCardWaitsAndNoneAfterAForcedClose) {
    GameState::CurrentState = GameStates::Playing;
    Show();
    // Two cards are prepared while the first is showing. The options card is replaced by the
    // credits card, which then opens after Dismiss without another call to SlideIn.
    Card()->Init("LBL_OPTIONS", std::string(kBody), false);
    Card()->Init("LBL_CREDITS", std::string(kBody), true);
    Dismiss();
    ASSERT_TRUE(RunUntil([] { return Card()->Open; }, 5));
    EXPECT_EQ(Header(), "Credits");
    Card()->ForceClose();
    Dismiss();
    RunSeconds(0.5f);
    Show();
    RunSeconds(1);
    EXPECT_FALSE(Card()->Open) << "refused for 2.5 s after a forced close";
    // The Show above fell within the refused spell, so after two more seconds the card is asked
    // for afresh and must open.
    RunSeconds(2);
    Show();
    EXPECT_TRUE(RunUntil([] { return Card()->Open; }, 5));
}

TEST_F(TutorialCardTest, NoEdgeOfAClosedCardStaysOnScreen) {
    struct Case {
        int width;
        bool right;
    };
    // From the usual shape to the widest, and the card mirrored to come in from the right.
    for (const auto [width, right] : {Case{1280, false}, Case{3840, false}, Case{3840, true}}) {
        SCOPED_TRACE(width);
        Screen::SetResolution(width, 1080, false);
        // The new width gets two frames before Init, so the card is set up for the resolution
        // under test.
        RunFrames(2);
        Card()->Init(std::string(kHeader), std::string(kBody), right);
        Card()->SlideIn();
        Dismiss();
        RunSeconds(1);
        RectTransform& panel = RectTransform::Of(*Scenes::FindObject("TutorialCard")->FindChild("Panel"));
        const Rect& area = panel.Area();
        const float left = panel.LocalToScreen(area.Min()).x;
        const float rightEdge = panel.LocalToScreen(area.Max()).x;
        // A mirrored card may have its corners swapped, hence max and min. At width 3840 a panel
        // from -900 to -20 passes, since even its larger edge is below 0; one from 3800 to 4600
        // fails, since 3800 is still on screen.
        EXPECT_TRUE(std::max(left, rightEdge) < 0 || std::min(left, rightEdge) > static_cast<float>(width))
            << "the card lies between " << left << " and " << rightEdge;
    }
}

// The card that tells a player their partner is down comes while that partner lies there: it must not cheer with the
// face of any of the friends, or it may be the very one who is down.
TEST_F(TutorialCardTest, TheCoachIsNoneOfTheFriends) {
    const Image& coach = *Scenes::FindObject("TutorialCard")->FindChild("Panel/Coach")->GetComponent<Image>();
    Show("TUTORIAL_REVIVE_BODY");
    std::set<const Sprite*> pictures;
    // The coach's picture is sampled on 120 frames, so that an animation is judged by the
    // different sprites seen and not by its first one alone.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        pictures.insert(coach.GetSprite().Get());
    }
    for (const Sprite* picture : pictures) {
        ASSERT_NE(picture, nullptr);
        for (const PlayerCharacters friendOfTheirs : kAllCharacters) {
            // The path asks for a friend's portrait with the same picture name, and the sprites
            // are then compared by address.
            const std::string theirs = fmt::format("art/portraits/{}/{}", EnumName(friendOfTheirs), picture->Name());
            EXPECT_NE(picture, Assets::Load<Sprite>(theirs).Get()) << theirs;
        }
    }
}

// With a pad the bodies show the buttons' glyphs; by touch some cards have a wording of their own.
TEST_F(TutorialCardTest, EveryCardFitsItInEveryLanguageForPadAndTouch) {
    constexpr std::string_view kCards[] = {"FIGHT",          "LEVEL_UP",      "PHONE_CHARACTER", "PHONE_MAP",
                                           "PHONE_MOVES",    "PHONE_OUTFITS", "PHONE_RECRUITS",  "PHONE_SETTINGS",
                                           "PHONE_WORLDMAP", "QUEST",         "REVIVE"};
    SceneObject& panel = *Scenes::FindObject("TutorialCard")->FindChild("Panel");
    BoolVariable& gamepad = *Assets::Load<BoolVariable>("boot/variables/GamepadActive");
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        // The listeners are told by hand after the language is set, before any card is prepared in
        // it.
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        for (const bool pad : {true, false}) {
            // The device is chosen before Init, which fills in the texts checked below.
            gamepad.SetValue(pad);
            for (const std::string_view card : kCards) {
                // The texts are checked without sliding the card in. Eleven cards with two parts
                // each, by pad and by touch, make 44 checks per language; "FIGHT" gives
                // TUTORIAL_FIGHT_HEADER and TUTORIAL_FIGHT_BODY.
                Card()->Init(fmt::format("TUTORIAL_{}_HEADER", card), fmt::format("TUTORIAL_{}_BODY", card), false);
                for (const char* part : {"Header", "Body"}) {
                    EXPECT_THAT(panel.FindChild(part)->GetComponent<TextField>()->Faults(), testing::IsEmpty())
                        << card << " " << part << " in " << EnumName(language) << (pad ? " with a pad" : " by touch");
                }
            }
        }
    }
}

} // namespace
} // namespace TVX

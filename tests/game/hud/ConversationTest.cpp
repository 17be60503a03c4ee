#include "engine/assets/Assets.h"
#include "engine/base/Time.h"
#include "engine/input/VirtualDevices.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "game/GameTest.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/dialog/Data_CharacterTickers.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/hud/dialog/SpeakerName.h"

namespace TVX {
namespace {

using States = UI_PortraitDialogSystem::PortraitStates;
using testing::HasSubstr;

/// The opening conversation of the detention room, in its four versions.
class ConversationTest : public GameTest {
protected:
    void SetUp() override {
        BootInPlay();
        ticker = UI_DialogSystem::instance();
        portraits = ticker->PortraitDialogSystem();
    }

    void Play(std::string_view script, bool freezeTime = true) {
        portraits->CurrentScript = ticker->GetScript(script);
        ASSERT_TRUE(portraits->CurrentScript);
        portraits->PlayPortraits(freezeTime);
        RunFrames();
    }

    void ExpectGameGoesOn() const {
        EXPECT_FALSE(portraits->IsPlaying);
        EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Scenes::FindObject("GameplayCanvas/Dialog/Box"));
        EXPECT_FALSE(Scenes::FindObject("GameplayCanvas/Dialog/Skip"));
    }

    static Vec2 ScreenCentre() { return Vec2(Screen::Size()) * 0.5f; }

    Ref<UI_DialogSystem> ticker;
    Ref<UI_PortraitDialogSystem> portraits;
};

TEST_F(ConversationTest, VoicedLinesPlayOutByThemselvesWithTheSpeakerOnHisSide) {
    Play("Detention_Opening_Zodir");
    EXPECT_EQ(GameState::CurrentState, GameStates::Paused);
    EXPECT_EQ(Time::Scale(), 0);
    ASSERT_TRUE(Scenes::FindObject("GameplayCanvas/Dialog/Box"));

    // The principal speaks first, over the intercom, on the right.
    const auto name = Get<Text>("GameplayCanvas/Dialog/Box/Panel/Name/Label");
    EXPECT_EQ(name->GetText(), "Principal Gruvel:");
    EXPECT_EQ(Get<Image>("GameplayCanvas/Dialog/Portraits/PortraitRight/Body")->GetSprite()->Name(), "BustNeutral");

    ASSERT_TRUE(RunUntil([&] { return portraits->CurrentLineIndex() == 1; }, 15));
    EXPECT_EQ(name->GetText(), "Zodir:");
    const auto line = Get<Text>("GameplayCanvas/Dialog/Box/Panel/Line");
    ASSERT_TRUE(
        RunUntil([&] { return portraits->CurrentState() == States::TypingText && line->VisibleLetters() > 0; }));
    EXPECT_THAT(line->GetText(), HasSubstr("one minute to five"));

    ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying; }, 60));
    ExpectGameGoesOn();
}

TEST_F(ConversationTest, SpeakersGoByTheirNamesInTheLanguageOfTheSubtitles) {
    // Every speaker of a conversation or a bark has a name in the text tables, so no tag is left in the data's
    // spelling.
    const Localizer& texts = *Localizer::instance();
    for (const Ref<Data_DialogScript>& script :
         Assets::Load<Data_DialogScriptDatabase>("dialog/Conversations/Database")->DialogList) {
        for (const DialogLine& line : script->DialogLines)
            EXPECT_TRUE(texts.HasKey(SpeakerNameKey(line.Character))) << line.Character << " in " << script->Name();
    }
    for (const Ref<Data_CharacterTickers>& speaker :
         Assets::Load<Data_CharacterTickerDatabase>("dialog/Tickers/Database")->AllTickers)
        EXPECT_TRUE(texts.HasKey(SpeakerNameKey(speaker->CharacterName))) << speaker->CharacterName;

    GlobalSettings::instance()->SetSubtitleLanguage(LocalizationLanguages::Russian);
    Play("Detention_Opening_Zodir");
    const auto name = Get<Text>("GameplayCanvas/Dialog/Box/Panel/Name/Label");
    EXPECT_EQ(name->GetText(), "Директор Грувель:");
    ASSERT_TRUE(RunUntil([&] { return portraits->CurrentLineIndex() == 1; }, 15));
    EXPECT_EQ(name->GetText(), "Зодир:");
    portraits->FullSkip();
    ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying; }, 2));

    ticker->AddDialogMessage("Thug", DialogTypes::Misc);
    RunFrames(2);
    EXPECT_EQ(Get<Text>("GameplayCanvas/Dialog/Ticker/Speaker")->GetText(), "Громила:");
}

// Each line and its speaker's name as the box shows them, for every line of every conversation.
TEST_F(ConversationTest, EveryLineAndSpeakerFitTheBoxInEveryLanguage) {
    Play("Detention_Opening_Zodir");
    Text& line = *Get<Text>("GameplayCanvas/Dialog/Box/Panel/Line");
    Text& name = *Get<Text>("GameplayCanvas/Dialog/Box/Panel/Name/Label");
    const Localizer& texts = *Localizer::instance();
    const auto& scripts = Assets::Load<Data_DialogScriptDatabase>("dialog/Conversations/Database")->DialogList;
    ASSERT_FALSE(scripts.empty());
    for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
        GlobalSettings::instance()->SetSubtitleLanguage(language);
        GlobalSettings::instance()->OnSettingsChanged.Invoke();
        for (const Ref<Data_DialogScript>& script : scripts) {
            for (const DialogLine& spoken : script->DialogLines) {
                line.SetText(texts.GetTranslatedKey(spoken.Dialog, FontType::KOMTXTB, line));
                EXPECT_THAT(line.Faults(), testing::IsEmpty()) << spoken.Dialog << " in " << EnumName(language);
                name.SetText(SpeakerName(spoken.Character) + ":");
                EXPECT_THAT(name.Faults(), testing::IsEmpty()) << spoken.Character << " in " << EnumName(language);
            }
        }
    }
}

TEST_F(ConversationTest, ATapFinishesTheLineAndASecondLeavesIt) {
    Play("Detention_Opening_Ridoze");
    ASSERT_TRUE(RunUntil([&] { return portraits->CurrentState() == States::TypingText; }));
    VirtualFinger finger;
    finger.Tap(ScreenCentre());
    RunFrames(2);
    EXPECT_EQ(portraits->CurrentState(), States::WaitForInput);
    const auto line = Get<Text>("GameplayCanvas/Dialog/Box/Panel/Line");
    EXPECT_EQ(line->VisibleLetters(), line->LetterCount());

    finger.Tap(ScreenCentre());
    ASSERT_TRUE(RunUntil([&] { return portraits->CurrentLineIndex() == 1; }));
    EXPECT_EQ(portraits->CurrentState(), States::IntroPortrait);
}

TEST_F(ConversationTest, HoldingAFaceButtonSkipsTheWholeConversation) {
    Play("Detention_Opening_Tobiru");
    VirtualPad pad(0);
    pad.Hold("Jump");
    RunSeconds(0.5f);
    EXPECT_TRUE(portraits->IsPlaying) << "half a hold skips nothing";
    pad.Release("Jump");
    RunSeconds(0.6f);
    pad.Hold("Jump");
    RunSeconds(0.5f);
    EXPECT_TRUE(portraits->IsPlaying) << "a released hold drains";
    ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying; }, 2));
    pad.Release("Jump");
    RunFrames();
    ExpectGameGoesOn();
    EXPECT_EQ(portraits->CurrentLineIndex(), 0);
}

TEST_F(ConversationTest, AConversationWithoutLinesPlaysNothingAndEndsAtOnce) {
    int ended = 0;
    portraits->OnPortraitsEnded.Add([&] { ++ended; });
    portraits->CurrentScript = nullptr;
    portraits->PlayPortraits(true);
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("no lines to play")));
    RunFrames();
    ExpectGameGoesOn();
}

TEST_F(ConversationTest, TheHoldToSkipGlyphNamesAButtonOfTheDeviceInUse) {
    Play("Detention_Opening_Zodir");
    const auto glyph = Get<Text>("GameplayCanvas/Dialog/Skip/Hold/Gauge/Glyph");
    VirtualPad pad(0);
    pad.Move({1, 0});
    RunFrames(2);
    pad.Move({});
    RunFrames(2);
    EXPECT_EQ(glyph->GetSpriteAsset(), Assets::Load<SpriteAsset>("ui/glyphs/Gamepad"));
    VirtualKeys::Press(Key::D);
    RunFrames(2);
    VirtualKeys::Release(Key::D);
    RunFrames(2);
    EXPECT_EQ(glyph->GetSpriteAsset(), Assets::Load<SpriteAsset>("ui/glyphs/KeysLeft"))
        << "a keyboard player sees the key that holds";
}

TEST_F(ConversationTest, ASkipThatComesOnceAConversationIsOverLeavesTheNextOneAlone) {
    for (const bool leftForTheMenu : {false, true}) {
        SCOPED_TRACE(leftForTheMenu ? "left for the menu" : "ended by itself");
        Play("Detention_Opening_Zodir");
        if (leftForTheMenu) {
            portraits->FullSkip();
            portraits->ExitGameplay();
            Time::SetScale(1);
            GameState::CurrentState = GameStates::Playing;
        } else {
            portraits->FullSkip();
            ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying; }, 2));
            // The hold control's gauge fills up in the frame in which the last line ends.
            portraits->FullSkip();
        }
        RunFrames(2);
        Play("Detention_Opening_Ridoze");
        RunSeconds(0.5f);
        EXPECT_TRUE(portraits->IsPlaying);
        EXPECT_EQ(portraits->CurrentLineIndex(), 0);
        portraits->FullSkip();
        ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying; }, 2));
    }
}

TEST_F(ConversationTest, LeavingForTheMenuMidConversationStopsItWhereItStands) {
    Play("Detention_Opening_Vadi");
    portraits->ExitGameplay();
    RunSeconds(1);
    EXPECT_FALSE(portraits->IsPlaying);
    EXPECT_EQ(portraits->CurrentLineIndex(), 0) << "the next line must not start behind the menu";
    EXPECT_EQ(Time::Scale(), 0) << "the caller restores time";
}

} // namespace
} // namespace TVX

/*
 * Drives the front end with a virtual pad, keys and a finger, from the intro to the first level,
 * and compares what the screens show with the settings and save slots behind them. One fixture
 * walks the whole road once per device; the other offers routes that stop at a chosen screen, the
 * longer ones built on the shorter. Tests about what a restart keeps play a first session inside
 * PlayEarlierRun and then boot again. The screen size outlasts a test's own locals, so tests that
 * change it put the old one back.
 */
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextField.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/TextLanguageCheck.h"
#include "game/menus/MenuFixture.h"
#include "game/menus/UI_Confirm.h"
#include "game/menus/screens/UI_ScreenFileSelect.h"
#include "game/menus/screens/UI_ScreenGameSelect.h"
#include "game/persistence/save/PersistentData.h"
#include "game/space/audio/MusicManager.h"

namespace TVX {
namespace {

class MainMenuRoadTest : public MenuTest, public testing::WithParamInterface<MenuTest::Device> {
protected:
    // GetNextScreen is used as a lookup by name here; the path is then followed below that
    // screen's own object, so equal names on other screens cannot be picked up.
    SceneObject& Child(std::string_view screen, std::string_view path) const {
        return *Menu().GetNextScreen(std::string(screen))->GetObject().FindChild(path);
    }
};

TEST_P(MainMenuRoadTest, LeadsFromTheLegalScreenIntoDetention) {
    const Device device = GetParam();
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    // Arrows point at the start line, the choice in hand; no console profile shows on this platform.
    EXPECT_TRUE(RunUntil([&] { return Child("Title", "Start/Arrows").ActiveSelf(); }, 1));
    EXPECT_FALSE(Child("Title", "Profile").ActiveSelf());

    if (device == Device::Touch) {
        // A finger has no cursor to accept with, so each touch branch taps an object by its path;
        // on the title that is a catcher and not the start line.
        Tap(Child("Title", "TapCatcher"));
    } else {
        Start(device);
    }
    ASSERT_TRUE(ReachScreen("Mode"));
    if (device == Device::Touch) {
        Tap(Child("Mode", "Next"));
    } else {
        // Three steps down pass from Players over Difficulty and FriendlyFire to Next. The cursor
        // check reports a changed row order here, rather than as a missed screen later.
        for (int row = 0; row < 3; ++row) Step(device, {0, -1});
        EXPECT_EQ(Cursor()->Name(), "Next");
        Accept(device);
    }
    ASSERT_TRUE(ReachScreen("File"));
    if (device == Device::Touch) {
        Tap(Child("File", "Cards/One/Select"));
    } else {
        // The cursor starts on the first card, so accepting without a step takes slot 0, the same
        // slot the finger taps.
        Accept(device);
    }
    ASSERT_TRUE(ReachScreen("Character"));
    EXPECT_TRUE(Child("Character", "OnePlayerTag").ActiveSelf() && !Child("Character", "TwoPlayerTag").ActiveSelf());
    if (device == Device::Touch) {
        Tap(Child("Character", "Cast/Ridoze/Select"));
    } else {
        Accept(device);
    }

    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_1_Detention"; }, 20));
    EXPECT_EQ(GameState::CurrentState, GameStates::Playing);
    // One player picks one character, yet both settings must be filled: Ridoze is the choice, from
    // the column the cursor starts on, and Zodir comes as the partner without being chosen.
    EXPECT_EQ(GlobalSettings::instance()->Player0Character(), PlayerCharacters::Ridoze);
    EXPECT_EQ(GlobalSettings::instance()->Player1Character(), PlayerCharacters::Zodir);
    EXPECT_EQ(PersistentData::Instance()->CurrentFileSlot(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachDevice, MainMenuRoadTest,
                         testing::Values(MenuTest::Device::Gamepad, MenuTest::Device::Keyboard,
                                         MenuTest::Device::Touch),
                         [](const auto& info) {
                             // GoogleTest names cases by index unless told otherwise, and accepts
                             // only letters, digits and underscores in a name. This one gives an
                             // ending such as /Touch, so a failure tells its device.
                             return std::string(info.param == MenuTest::Device::Gamepad    ? "Gamepad"
                                                : info.param == MenuTest::Device::Keyboard ? "Keyboard"
                                                                                           : "Touch");
                         });

// Routes for tests that start at a given screen. They expect a booted game and use the pad. They
// return void because ASSERT_TRUE needs it, and a failed one leaves only the helper, not the test
// that called it.
class FrontEndTest : public MenuTest {
protected:
    void ToModeSelect() {
        // An earlier run boots without this fixture.
        GameState::CurrentState = GameStates::Paused;
        ASSERT_TRUE(ReachScreen("Title"));
        Start(Device::Gamepad);
        ASSERT_TRUE(ReachScreen("Mode"));
    }

    /// Down the mode screen's rows to its Next button, or to Options beside it, and through to that screen.
    void LeaveModeSelectFor(std::string_view screen) {
        // Counts from the top row: Difficulty, FriendlyFire, Next. A caller that has already moved
        // down must walk the rest itself, as the test with the visit to the options does; steps to
        // the side on the top row do no harm.
        for (int row = 0; row < 3; ++row) Step(Device::Gamepad, {0, -1});
        if (screen == "Options") Step(Device::Gamepad, {-1, 0});
        Accept(Device::Gamepad);
        ASSERT_TRUE(ReachScreen(screen));
    }

    void ToFileSelect() {
        ToModeSelect();
        LeaveModeSelectFor("File");
    }

    void ToCharacterSelect() {
        ToFileSelect();
        Accept(Device::Gamepad);
        ASSERT_TRUE(ReachScreen("Character"));
    }

    void ToOptions() {
        ToModeSelect();
        LeaveModeSelectFor("Options");
    }

    std::string CardText(int slot, std::string_view part) const {
        // Any slot other than 0 or 1 reads the third card. The part may be a path of its own:
        // "Levels/Ridoze/Level" in slot 1 becomes "Cards/Two/Levels/Ridoze/Level".
        const std::string card = slot == 0 ? "One" : slot == 1 ? "Two" : "Three";
        SceneObject& screen = Menu().GetNextScreen("File")->GetObject();
        return screen.FindChild("Cards/" + card + "/" + std::string(part))->GetComponent<TextField>()->GetText();
    }

    /// The bell stands in for a picture of where the slot resumes, never beside one.
    bool ShowsBell(int slot) const {
        const std::string card = slot == 0 ? "One" : slot == 1 ? "Two" : "Three";
        SceneObject& screen = Menu().GetNextScreen("File")->GetObject();
        // The bell is an object switched on or off, the picture an image component that is enabled
        // or not. Exactly one must be on, so a call checks that as well as giving its answer.
        const bool bell = screen.FindChild("Cards/" + card + "/NoPreview")->ActiveSelf();
        const bool picture = screen.FindChild("Cards/" + card + "/Preview")->GetComponent<Image>()->IsEnabled();
        EXPECT_NE(bell, picture) << "card " << card;
        return bell;
    }

    /// The movies' skip hint, a root of its own that a search by name misses while it is hidden.
    static Ref<SceneObject> SkipHint() {
        // Looks through the scene roots by name, which also finds a hidden one. The result is null
        // when there is none, so callers assert it before they use it.
        for (const Ref<SceneObject>& root : Scenes::Roots())
            if (root->Name() == "SkipHint") return root;
        return nullptr;
    }

    /// Gives slot 1 a game in the gym with Ridoze at level 4, and slot 2 one in detention.
    void SaveTwoGames() {
        PlayEarlierRun([this] {
            for (const auto& [slot, scene] : {std::pair{1, "World_1_Practice"}, std::pair{2, "World_1_Detention"}}) {
                // The slot is chosen first and the data fetched after it, so each pass writes to
                // its own slot. Both games belong to the earlier run; the test then sees them only
                // through a fresh boot.
                ChooseSlot(slot);
                PersistentData& saved = *PersistentData::Instance();
                saved.SaveScene() = scene;
                // Slot 2 stores level 0, and its card is expected to read "Lvl 1"; slot 1 stores 4
                // and reads "Lvl 4". A stored 0 thus counts as the first level, while 4 is shown
                // as it stands.
                saved.Level.Set(PlayerCharacters::Ridoze, slot == 1 ? 4 : 0);
                saved.SaveAll(true);
                RunSeconds(0.5f);
            }
        });
    }
};

TEST_F(FrontEndTest, FileSelectShowsEachSlotsProgressAndDeletesOnlyTheSlotItAskedAbout) {
    SaveTwoGames();
    Boot();
    ToFileSelect();
    EXPECT_EQ(CardText(0, "World"), "New Game");
    EXPECT_EQ(CardText(1, "Area"), "The Gym");
    EXPECT_EQ(CardText(1, "Levels/Ridoze/Level"), "Lvl 4");
    EXPECT_EQ(CardText(2, "Area"), "Detention Room");
    EXPECT_EQ(CardText(2, "Levels/Ridoze/Level"), "Lvl 1");
    EXPECT_TRUE(ShowsBell(0));
    EXPECT_FALSE(ShowsBell(1));

    UI_ScreenFileSelect& files = ScreenOf<UI_ScreenFileSelect>("File");
    // One card to the right is slot 1. Block asks to delete it, and from then on the open question
    // owns the slot.
    Step(Device::Gamepad, {1, 0});
    Press(Device::Gamepad, "Block", Key::E);
    ASSERT_TRUE(files.CurrentConfirm());
    // Neither a tap on another card nor a move may change which slot the open question is about.
    files.OnFileTapped(2);
    Step(Device::Gamepad, {-1, 0});
    EXPECT_EQ(files.CurrentSlot(), 1);
    RunSeconds(0.3f);
    Accept(Device::Gamepad);

    EXPECT_EQ(CardText(1, "World"), "New Game");
    EXPECT_TRUE(ShowsBell(1));
    EXPECT_EQ(CardText(2, "Area"), "Detention Room");
    EXPECT_TRUE(files.CurrentConfirm()) << "the question stays until the player backs out";
    RunSeconds(0.3f);
    Back(Device::Gamepad);
    EXPECT_FALSE(files.CurrentConfirm());
}

TEST_F(FrontEndTest, AllFourCharacterCardsFitOnTheScreen) {
    Boot();
    ToCharacterSelect();
    SceneObject& screen = Menu().GetNextScreen("Character")->GetObject();
    const auto width = static_cast<float>(Screen::Size().x);
    for (const std::string name : {"Tobiru", "Ridoze", "Zodir", "Vadi"}) {
        RectTransform& card = RectTransform::Of(*screen.FindChild("Cast/" + name + "/Stripe"));
        const float left = card.LocalToScreen(card.Area().Min()).x;
        const float right = card.LocalToScreen(card.Area().Max()).x;
        EXPECT_TRUE(left >= 0 && right <= width) << name << "'s card spans " << left << " to " << right;
    }
}

TEST_F(FrontEndTest, TheTitlesFriendsStandOnTheBottomEdgeOfEveryShapeOfScreen) {
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    RunSeconds(1);
    SceneObject& screen = Menu().GetNextScreen("Title")->GetObject();
    const Vec2i usual = Screen::Size();
    // The shapes are 16:9, 4:3 and 19.5:9. Only EXPECT is used inside the loop, so a failed check
    // still reaches the line that restores the size.
    for (const Vec2i& shape : {Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{1560, 720}}) {
        Screen::SetResolution(shape.x, shape.y, false);
        RunFrames(2);
        for (const std::string name : {"Ridoze", "Zodir"}) {
            RectTransform& bust = RectTransform::Of(*screen.FindChild(name));
            const Vec2 corner = bust.LocalToScreen(bust.Area().Min());
            const Vec2 opposite = bust.LocalToScreen(bust.Area().Max());
            // A mirrored figure swaps its corners on screen, so the smaller value is taken as the
            // lower or left edge. Screen y counts up from the bottom, which makes the bottom edge
            // 0; one pixel is allowed for rounding.
            const float bottom = std::min(corner.y, opposite.y);
            EXPECT_NEAR(bottom, 0, 1) << name << " at " << shape.x << "x" << shape.y;
            EXPECT_TRUE(std::min(corner.x, opposite.x) >= 0 && std::max(corner.x, opposite.x) <= shape.x)
                << name << " at " << shape.x << "x" << shape.y << " spans " << corner.x << " to " << opposite.x;
        }
    }
    Screen::SetResolution(usual.x, usual.y, false);
}

TEST_F(FrontEndTest, TheCharacterScreenSaysWhenTwoArePlaying) {
    Boot();
    ToModeSelect();
    // On the top row a step to the side changes the number of players without leaving the row, so
    // the route down still starts where it should.
    Step(Device::Gamepad, {1, 0});
    LeaveModeSelectFor("File");
    Accept(Device::Gamepad);
    ASSERT_TRUE(ReachScreen("Character"));
    SceneObject& screen = Menu().GetNextScreen("Character")->GetObject();
    EXPECT_TRUE(screen.FindChild("TwoPlayerTag")->ActiveSelf());
    EXPECT_FALSE(screen.FindChild("OnePlayerTag")->ActiveSelf());
}

TEST_F(FrontEndTest, ModeChoicesOutliveTheSlotsSettingsAndARestart) {
    PlayEarlierRun([this] {
        // Down and right sets Difficulty to Hard, down and right again turns friendly fire on, and
        // a last step down reaches Next. The run goes on into the level, because taking a slot
        // could replace these choices with that slot's own settings.
        ToModeSelect();
        Step(Device::Gamepad, {0, -1});
        Step(Device::Gamepad, {1, 0});
        Step(Device::Gamepad, {0, -1});
        Step(Device::Gamepad, {1, 0});
        Step(Device::Gamepad, {0, -1});
        Accept(Device::Gamepad);
        ASSERT_TRUE(ReachScreen("File"));
        Accept(Device::Gamepad);
        ASSERT_TRUE(ReachScreen("Character"));
        Accept(Device::Gamepad);
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_1_Detention"; }, 20));
        EXPECT_EQ(GlobalSettings::instance()->GameDifficulty(), GameDifficulties::Hard);
        EXPECT_TRUE(GlobalSettings::instance()->FriendlyFire());
        RunSeconds(1);
    });
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    EXPECT_EQ(GlobalSettings::instance()->GameDifficulty(), GameDifficulties::Hard);
    EXPECT_TRUE(GlobalSettings::instance()->FriendlyFire());
}

TEST_F(FrontEndTest, AModeChoiceHoldsThroughAVisitToTheOptionsAndOnToAnotherSlot) {
    Boot();
    ToModeSelect();
    Step(Device::Gamepad, {0, -1});
    Step(Device::Gamepad, {1, 0});
    ASSERT_EQ(GlobalSettings::instance()->GameDifficulty(), GameDifficulties::Hard);
    // The cursor is on Difficulty, so two steps down reach Next and one left Options;
    // LeaveModeSelectFor would step down once more.
    Step(Device::Gamepad, {0, -1});
    Step(Device::Gamepad, {0, -1});
    Step(Device::Gamepad, {-1, 0});
    Accept(Device::Gamepad);
    ASSERT_TRUE(ReachScreen("Options"));
    Back(Device::Gamepad);
    ASSERT_TRUE(ReachScreen("Mode"));
    LeaveModeSelectFor("File");
    Step(Device::Gamepad, {1, 0});
    Accept(Device::Gamepad);
    ASSERT_TRUE(ReachScreen("Character"));
    EXPECT_EQ(PersistentData::Instance()->CurrentFileSlot(), 1);
    EXPECT_EQ(GlobalSettings::instance()->GameDifficulty(), GameDifficulties::Hard);
}

TEST_F(FrontEndTest, AVolumeSliderLightsUpWhileItsRowIsSelected) {
    Boot();
    ToOptions();
    SceneObject& rows = Menu().GetNextScreen("Options")->GetObject();
    // Answers from the knob's shadow, and on the way checks that the fill has the highlight colour
    // exactly when the shadow is on. A row with only one of the two changed fails, whichever
    // answer the caller expects.
    const auto lit = [&](std::string_view row) {
        const Color fill = rows.FindChild(fmt::format("Rows/{}/Volume/Fill", row))->GetComponent<Image>()->GetColor();
        const bool shadow =
            rows.FindChild(fmt::format("Rows/{}/Volume/Knob", row))->GetComponent<Shadow>()->IsEnabled();
        EXPECT_EQ(fill == *Color::Parse("#19c2b0"), shadow) << row;
        return shadow;
    };
    EXPECT_TRUE(lit("Music"));
    EXPECT_FALSE(lit("Effects"));
    Step(Device::Gamepad, {0, -1});
    EXPECT_FALSE(lit("Music"));
    EXPECT_TRUE(lit("Effects"));
    EXPECT_NEAR(rows.FindChild("Rows/Music/Volume")->GetComponent<Slider>()->NormalizedValue(),
                GlobalSettings::instance()->Volumes().Music, 1e-4f)
        << "the slider keeps the volume's own range";
}

TEST_F(FrontEndTest, ASwipeAcrossAModeRowFlipsItOnceAndAShortOneNothing) {
    Boot();
    ToModeSelect();
    SceneObject& row = *Menu().GetNextScreen("Mode")->GetObject().FindChild("Rows/FriendlyFire");
    RectTransform& rect = RectTransform::Of(row);
    const Vec2 middle = rect.LocalToScreen(rect.Area().Center());
    // Four moves of equal length, one frame apart, then the lift: a swipe of -200 goes 50 at a
    // time. Dividing by 4.0f keeps the quarters; whole numbers would stay at zero until the last
    // step. A row that flipped again on the lift would show up as unchanged.
    const auto swipe = [&](Vec2 by) {
        VirtualFinger finger;
        finger.Touch(middle);
        RunFrames(2);
        for (int step = 1; step <= 4; ++step) {
            finger.MoveTo(middle + by * (step / 4.0f));
            RunFrames(1);
        }
        finger.Lift();
        RunFrames(3);
    };
    const bool before = GlobalSettings::instance()->FriendlyFire();
    swipe({30, 0});
    EXPECT_EQ(GlobalSettings::instance()->FriendlyFire(), before) << "too short to count";
    // The sideways part counts; a drift of 10 across it does not spoil the swipe. With two choices
    // either direction flips the row, so the swipe back to the right restores the first value.
    swipe({-200, 10});
    EXPECT_NE(GlobalSettings::instance()->FriendlyFire(), before) << "once, not again on the lift";
    swipe({200, 0});
    EXPECT_EQ(GlobalSettings::instance()->FriendlyFire(), before);

    const auto& pictures = row.FindChild("Pictures")->GetComponent<UI_ModeSelectSubOption>()->ChoiceImages();
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(&pictures[1]->GetObject(), row.FindChild("Pictures/Second").Get());
}

TEST_F(FrontEndTest, ThePromptLineSpeaksTheLanguageJustChosen) {
    Boot();
    ToOptions();
    for (int row = 0; row < 3; ++row) Step(Device::Gamepad, {0, -1});
    Step(Device::Gamepad, {1, 0});
    ASSERT_EQ(GlobalSettings::instance()->SubtitleLanguage(), LocalizationLanguages::French);
    const std::string prompt =
        Menu().GetNextScreen("Options")->GetObject().FindChild("Prompts")->GetComponent<TextField>()->GetText();
    // The expected words come from the localizer after the change, so they are already French. The
    // search is for a part, so other text and glyphs in the line do not matter.
    EXPECT_NE(prompt.find(Localizer::instance()->GetTranslatedKey("LBL_EDIT_OR_SELECT")), std::string::npos) << prompt;
}

TEST_F(FrontEndTest, TheCharacterScreensPromptLineFollowsALanguageChange) {
    Boot();
    ToCharacterSelect();
    // The language is set in code and OnRelocalize follows, with the screen left open, so the line
    // must renew itself; nothing is entered or opened again.
    GlobalSettings::instance()->SetSubtitleLanguage(LocalizationLanguages::German);
    Localizer::instance()->OnRelocalize();
    RunFrames(2);
    const std::string prompt =
        Menu().GetNextScreen("Character")->GetObject().FindChild("Prompts")->GetComponent<TextField>()->GetText();
    EXPECT_NE(prompt.find(Localizer::instance()->GetTranslatedKey("LBL_CONFIRM_CHARACTER_OR_JOIN")), std::string::npos)
        << prompt;
}

TEST_F(FrontEndTest, OptionsHoldTheirLanguageAndVolumesAfterARestart) {
    PlayEarlierRun([this] {
        ToOptions();
        // A held direction moves the music volume a step at each repeat.
        Pad().Move({-1, 0});
        // Long enough for several repeats. The volume must have moved below 0.95 yet stay above
        // 0.5, so a press that does nothing and a slide that runs away both fail.
        RunSeconds(1.5f);
        Pad().Move({});
        RunFrames(3);
        const float music = GlobalSettings::instance()->Volumes().Music;
        EXPECT_LT(music, 0.95f);
        EXPECT_GT(music, 0.5f);
        for (int row = 0; row < 3; ++row) Step(Device::Gamepad, {0, -1});
        Step(Device::Gamepad, {1, 0});
        EXPECT_EQ(GlobalSettings::instance()->SubtitleLanguage(), LocalizationLanguages::French);
        Back(Device::Gamepad);
        ASSERT_TRUE(ReachScreen("Mode"));
        RunSeconds(0.5f);
    });
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    EXPECT_EQ(GlobalSettings::instance()->SubtitleLanguage(), LocalizationLanguages::French);
    EXPECT_LT(GlobalSettings::instance()->Volumes().Music, 0.95f);
}

TEST_F(FrontEndTest, BackRetracesTheScreensAndANewVisitClosesALeftoverQuestion) {
    Boot();
    ToFileSelect();
    UI_ScreenFileSelect& files = ScreenOf<UI_ScreenFileSelect>("File");
    // The depth shows how the way back works: Back must take one entry off. Opening Mode as a new
    // visit would show the same screen but leave the stack one deeper.
    const int depth = Menu().BackStackDepth();
    RunSeconds(0.3f);
    Back(Device::Gamepad);
    ASSERT_TRUE(ReachScreen("Mode"));
    EXPECT_EQ(Menu().BackStackDepth(), depth - 1);

    // A question left open, as new game plus leaves its own when the screen moves on.
    Ref<UI_Confirm> question = files.GetObject().FindChild("ConfirmNewGame")->GetComponent<UI_Confirm>();
    LeaveModeSelectFor("File");
    EXPECT_FALSE(question->IsShown());
    EXPECT_FALSE(files.CurrentConfirm());
}

TEST_F(FrontEndTest, TheIntroMoviesShowOverTheMenuAndUnderTheirSkipHint) {
    Boot();
    // The movie camera draws over the main camera's view; a menu drawn over every camera would hide it behind
    // the intro's black cover.
    const Ref<Camera> movie = Scenes::FindObject("VideoCamera")->GetComponent<Camera>();
    const Ref<Canvas> menu = Scenes::FindObject("Menu")->GetComponent<Canvas>();
    ASSERT_TRUE(menu->GetCamera());
    EXPECT_EQ(menu->GetCamera(), Camera::Main());
    EXPECT_LT(menu->GetCamera()->depth, movie->depth);
    // The skip hint has a canvas of its own over every camera, so it shows over the last clip.
    ASSERT_TRUE(SkipHint());
    SceneObject& hint = *SkipHint();
    const Ref<Canvas> hintCanvas = hint.GetComponent<Canvas>();
    ASSERT_TRUE(hintCanvas);
    EXPECT_TRUE(hintCanvas->IsRoot());
    EXPECT_FALSE(hintCanvas->GetCamera());
    ASSERT_TRUE(ReachScreen("Title"));
    EXPECT_FALSE(hint.ActiveSelf()) << "the hint leaves with the movies";
}

TEST_F(FrontEndTest, TheLastClipIsSkippedByItsHintAloneAndTheTitleNamesTheButtonOfTheDeviceInUse) {
    Boot();
    ASSERT_TRUE(SkipHint());
    SceneObject& hint = *SkipHint();
    // The hint comes on with the last clip, which is the state the rest of the test needs; before
    // that the start button still skips.
    ASSERT_TRUE(RunUntil([&] { return hint.ActiveSelf(); }, 30));
    const std::string skip = Localizer::instance()->GetTranslatedKey("LBL_SKIP");
    EXPECT_EQ(hint.FindChild("Picture/Hint/TouchLabel")->GetComponent<TextField>()->GetText(), skip);
    // The start button no longer skips once every clip has been started, on a pad or on the keys.
    for (const Device device : {Device::Gamepad, Device::Keyboard}) {
        Start(device);
        RunFrames(10);
        EXPECT_EQ(Screen(), "Intro");
        EXPECT_TRUE(hint.ActiveSelf());
    }
    // On a screen of another shape the movie has black bars beside it or above and below: the button stays on the
    // picture, not across its edge.
    RectTransform& button = RectTransform::Of(*hint.FindChild("Picture/Hint"));
    const Vec2i usualSize = Screen::Size();
    for (const Vec2i& size : {Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(1560, 720)}) {
        Screen::SetResolution(size.x, size.y, false);
        RunFrames(2);
        // Fits the largest 16:9 picture into the screen and centres it. At 1024x768 the scale is
        // min(64, 85.3) = 64: a picture of 1024x576 with bars of 96 above and below. At 1560x720
        // it is min(97.5, 80) = 80: 1280x720 with bars of 140 at each side.
        const float scale = std::min(size.x / 16.0f, size.y / 9.0f);
        const Rect picture =
            Rect::FromCorners((Vec2(size) - Vec2(16, 9) * scale) / 2.0f, (Vec2(size) + Vec2(16, 9) * scale) / 2.0f);
        for (const Vec2& corner : {button.Area().Min(), button.Area().Max()}) {
            const Vec2 onScreen = button.LocalToScreen(corner);
            EXPECT_GE(onScreen.x, picture.x - 1) << size.x << "x" << size.y;
            EXPECT_GE(onScreen.y, picture.y - 1) << size.x << "x" << size.y;
            EXPECT_LE(onScreen.x, picture.Max().x + 1) << size.x << "x" << size.y;
            EXPECT_LE(onScreen.y, picture.Max().y + 1) << size.x << "x" << size.y;
        }
    }
    Screen::SetResolution(usualSize.x, usualSize.y, false);
    RunFrames(2);
    Tap(*hint.FindChild("Picture/Hint"));
    EXPECT_TRUE(ReachScreen("Title", 3)) << "the clip is longer than this";
    EXPECT_FALSE(hint.ActiveSelf());

    const TextField& startLine =
        *Menu().GetNextScreen("Title")->GetObject().FindChild("Start/Line")->GetComponent<TextField>();
    // A push and release of the stick makes the pad the device in use, and a key press then the
    // keyboard. The line swaps its sprite asset each time, so the asset tells which device's
    // buttons it draws.
    Pad().Move({1, 0});
    RunFrames(2);
    Pad().Move({});
    RunFrames(2);
    EXPECT_EQ(startLine.GetSpriteAsset(), Assets::Load<SpriteAsset>("ui/glyphs/Gamepad"));
    VirtualKeys::Press(Key::A);
    RunFrames(2);
    EXPECT_EQ(startLine.GetSpriteAsset(), Assets::Load<SpriteAsset>("ui/glyphs/KeysLeft"));
}

/// Every text of each screen, and of the hidden HUD behind them, after a language change made while it shows.
TEST_F(FrontEndTest, EveryScreenFollowsALanguageChangedWhileItShows) {
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    for (const std::string screen : {"Title", "Mode", "File", "Character", "Options", "Keyboard"}) {
        // Jumps to each screen by name and leaves no entry on the back stack, so no route of
        // presses is needed and the order of the list is free.
        Menu().GotoScreenNoRecord(screen, kAuthoredFadeTime);
        ASSERT_TRUE(ReachScreen(screen));
        for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
            GlobalSettings::instance()->SetSubtitleLanguage(language);
            // The event is raised by hand after the setter, and two frames run before the texts
            // are searched. The screen stays open through the whole round of languages, so a text
            // set only on opening would be caught.
            GlobalSettings::instance()->OnSettingsChanged.Invoke();
            RunFrames(2);
            EXPECT_THAT(FindTextsInAnotherLanguage(), testing::IsEmpty()) << screen << " in " << EnumName(language);
            EXPECT_THAT(FindTextFaults(), testing::IsEmpty()) << screen << " in " << EnumName(language);
        }
    }
}

TEST_F(FrontEndTest, PairedWordsShareOneSizeInEveryLanguage) {
    // An empty popUp means that both paths start at the screen; otherwise they start inside the
    // pop-up of that name.
    struct Pair {
        std::string_view screen, popUp, first, second;
    };
    // The ends of the text speed row, and the answers to the new game plus offer.
    constexpr Pair kPairs[] = {{"Options", "", "Rows/TextSpeed/Slow", "Rows/TextSpeed/Fast"},
                               {"File", "ConfirmNewGame", "Card/Yes/Label", "Card/No/Label"}};
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    for (const Pair& pair : kPairs) {
        Menu().GotoScreenNoRecord(std::string(pair.screen), kAuthoredFadeTime);
        ASSERT_TRUE(ReachScreen(std::string(pair.screen)));
        SceneObject* holder = &Menu().GetNextScreen(std::string(pair.screen))->GetObject();
        if (!pair.popUp.empty()) {
            holder = holder->FindChild(pair.popUp).Get();
            holder->GetComponent<UI_Confirm>()->DisplayPopUp();
        }
        TextField& first = *holder->FindChild(pair.first)->GetComponent<TextField>();
        TextField& second = *holder->FindChild(pair.second)->GetComponent<TextField>();
        for (const LocalizationLanguages language : GlobalSettings::instance()->GetSupportedLanguageArray()) {
            GlobalSettings::instance()->SetSubtitleLanguage(language);
            GlobalSettings::instance()->OnSettingsChanged.Invoke();
            RunFrames(2);
            // A long word shrinks to fit its box, and its partner must shrink with it. If a
            // language fits the first word only at 30 and the second at 36, both still have to
            // come out the same.
            EXPECT_EQ(first.FittedFontSize(), second.FittedFontSize())
                << "'" << first.GetText() << "' and '" << second.GetText() << "' in " << EnumName(language);
        }
        if (!pair.popUp.empty()) holder->GetComponent<UI_Confirm>()->DismissPopUp();
    }
}

TEST_F(FrontEndTest, SilenceOnTheTitleHandsBackToTheIntroOnce) {
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    const int depth = Menu().BackStackDepth();
    int switches = 0;
    Menu().OnScreenChanged.Add([&] { ++switches; });
    MusicManager::instance()->StopLevelMusic(0);
    ASSERT_TRUE(RunUntil([&] { return switches > 0; }, 5));
    // The way to the intro is recorded like an ordinary switch, so the title now lies on the
    // stack.
    EXPECT_EQ(Menu().BackStackDepth(), depth + 1);
    // The intro replays its last clip, which cannot play here, and hands over to the title again.
    ASSERT_TRUE(ReachScreen("Title"));
    EXPECT_EQ(switches, 2) << "once to the intro and once back";
}

TEST_F(FrontEndTest, AScreenSwitchRunsOncePerRequest) {
    Boot();
    ToModeSelect();
    int switches = 0;
    Menu().OnScreenChanged.Add([&] { ++switches; });
    // The name matches without regard to case. The count rises at the moment of cover, so the
    // fade-in is still to come when the next fade is asked for.
    Menu().GotoScreen("FILE", kAuthoredFadeTime);
    ASSERT_TRUE(RunUntil([&] { return switches == 1; }));
    EXPECT_EQ(Screen(), "File");
    // Another covering fade while the screen fades in, such as a scene load's, must not switch again.
    Menu().Transitioner()->FadeToColor(kBlack, kAuthoredFadeTime, false);
    RunSeconds(1);
    EXPECT_EQ(switches, 1);
}

TEST_F(FrontEndTest, DismissingAQuestionEndsItsNotice) {
    Boot();
    ToFileSelect();
    UI_Confirm& question =
        *ScreenOf<UI_ScreenFileSelect>("File").GetObject().FindChild("ConfirmDelete")->GetComponent<UI_Confirm>();
    // No frames run between the notice and the dismissal, so it cannot have run out by itself;
    // only DismissPopUp can have ended it.
    question.DisplayPopUp();
    question.FlashNotificationLoc("LBL_FILE_DELETED", 2);
    EXPECT_TRUE(question.DisplayingNotice());
    question.DismissPopUp();
    EXPECT_FALSE(question.DisplayingNotice());
}

TEST_F(FrontEndTest, ATouchScreenLightsEveryChoiceWithoutACursorUntilAPadIsUsed) {
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    Tap(*Menu().GetNextScreen("Title")->GetObject().FindChild("TapCatcher"));
    ASSERT_TRUE(ReachScreen("Mode"));
    SceneObject& screen = Menu().GetNextScreen("Mode")->GetObject();
    // The highlight and the glove are told apart: Cursor itself is on when an item is lit, and the
    // glove below it is on only when something points. Its state is read through the hierarchy,
    // since a hidden Cursor hides it too.
    const auto gloveShows = [&](std::string_view item) {
        return screen.FindChild(std::string(item) + "/Cursor/Glove")->ActiveInHierarchy();
    };
    for (const std::string_view item : {"Back", "Options", "Next", "Rows/Players", "Rows/Difficulty"}) {
        EXPECT_TRUE(screen.FindChild(item)->FindChild("Cursor")->ActiveSelf()) << item << " is lit";
        EXPECT_FALSE(gloveShows(item)) << item;
    }
    // The step only has to wake the pad; which item gets the cursor is left open, and the check
    // follows whichever it is.
    Step(Device::Gamepad, {0, -1});
    ASSERT_TRUE(Cursor());
    EXPECT_TRUE(Cursor()->GetObject().FindChild("Cursor/Glove")->ActiveInHierarchy()) << Cursor()->Name();
}

TEST_F(FrontEndTest, APadTakingOverFromTouchOnTheCharacterScreenShowsItsCursorAndItsButtons) {
    Boot();
    ASSERT_TRUE(ReachScreen("Title"));
    Tap(*Menu().GetNextScreen("Title")->GetObject().FindChild("TapCatcher"));
    ASSERT_TRUE(ReachScreen("Mode"));
    Tap(*Menu().GetNextScreen("Mode")->GetObject().FindChild("Next"));
    ASSERT_TRUE(ReachScreen("File"));
    Tap(*Menu().GetNextScreen("File")->GetObject().FindChild("Cards/One/Select"));
    ASSERT_TRUE(ReachScreen("Character"));
    SceneObject& screen = Menu().GetNextScreen("Character")->GetObject();
    SceneObject& cast = *screen.FindChild("Cast");
    const TextField& prompts = *screen.FindChild("Prompts")->GetComponent<TextField>();
    const auto look = [&](std::string_view name) {
        SceneObject& column = *cast.FindChild(name);
        return std::pair{column.FindChild("CursorOne")->ActiveSelf(), column.FindChild("NameTag")->ActiveSelf()};
    };
    // The prompt line takes the glyphs of the device in use along with the portraits.
    const auto expectLooks = [&](std::string_view when, bool cursorOnRidoze, bool zodirLit, std::string_view glyphs) {
        EXPECT_EQ(look("Ridoze"), std::pair(cursorOnRidoze, true)) << when;
        EXPECT_EQ(look("Zodir"), std::pair(false, zodirLit)) << when;
        EXPECT_EQ(prompts.GetSpriteAsset(), Assets::Load<SpriteAsset>(glyphs)) << when;
    };
    expectLooks("by touch", false, true, "ui/glyphs/Touch");

    // Up leads nowhere, so the cursor stays where the screen put it.
    Step(Device::Gamepad, {0, 1});
    ASSERT_EQ(Cursor()->GetObject().Parent()->Name(), "Ridoze");
    expectLooks("with the pad", true, false, "ui/glyphs/Gamepad");

    // A finger anywhere hands the screen back to touch.
    Tap(*screen.FindChild("OnePlayerTag"));
    expectLooks("by touch again", false, true, "ui/glyphs/Touch");
}

TEST_F(FrontEndTest, AMenuButtonLightsUpUnderTheCursorAndDimsWhenItLeaves) {
    Boot();
    ToModeSelect();
    SceneObject& screen = Menu().GetNextScreen("Mode")->GetObject();
    SceneObject& next = *screen.FindChild("Next");
    const Image& plate = *next.GetComponent<Image>();
    const Graphic& caption = *next.FindChild("Label")->GetComponent<Graphic>();
    SceneObject& cursor = *next.FindChild("Cursor");
    const Image& glove = *cursor.FindChild("Glove")->GetComponent<Image>();
    const Color cream = *Color::Parse("#fff6df");

    for (int row = 0; row < 3; ++row) Step(Device::Gamepad, {0, -1});
    ASSERT_EQ(Cursor()->Name(), "Next");
    EXPECT_EQ(plate.GetSprite(), Assets::Load<Sprite>("art/ui/widgets/ButtonSelected"));
    EXPECT_EQ(caption.GetColor(), kWhite);
    // The material's tint changes with the sprite: white under the cursor, cream without it. The
    // caption gets the same two colours directly and keeps the default material.
    EXPECT_EQ(plate.GetMaterial()->color, kWhite);
    EXPECT_TRUE(cursor.ActiveSelf());

    Step(Device::Gamepad, {-1, 0});
    ASSERT_EQ(Cursor()->Name(), "Options");
    EXPECT_EQ(plate.GetSprite(), Assets::Load<Sprite>("art/ui/widgets/ButtonNormal"));
    EXPECT_EQ(caption.GetColor(), cream);
    EXPECT_EQ(plate.GetMaterial()->color, cream);
    // The cursor keeps its own look through both.
    EXPECT_EQ(glove.GetMaterial(), Material::Default());
    EXPECT_EQ(next.FindChild("Label")->GetComponent<Graphic>()->GetMaterial(), Material::Default())
        << "a caption takes the colour, not the material";

    // One hovered as its screen opens is asked before its first frame.
    const Ref<SceneObject> fresh = Spawn("extends: ui/menus/MenuButton");
    // No frame runs between the spawn and the hover, so the button must find its caption at that
    // moment; one that waited for its first frame would leave the old colour.
    fresh->GetComponent<UI_InputSelectable>()->OnHover.Invoke();
    EXPECT_EQ(fresh->FindChild("Label")->GetComponent<Graphic>()->GetColor(), kWhite);
}

} // namespace
} // namespace TVX

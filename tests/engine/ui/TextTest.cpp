/*
 * Checks how text is broken into lines, fitted, painted and typed out, and how faults in texts and
 * fonts are reported. Most tests show one label through ShowText, change its text and read back
 * its lines, its faults or the pixels on screen. FindTextFaults lists texts that do not fit or
 * cannot be drawn, while font files that fail to load arrive through TakeErrors. Tests that need
 * their own assets write them before showing the label that loads them.
 */
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class TextTest : public UiTest {
protected:
    Text& ShowText(std::string_view fields, Vec2 size = {120, 60}) {
        // Doubled braces are literal in fmt; the single ones take the size and the fields.
        Show(fmt::format("Label: {{RectTransform: {{size: [{}, {}]}}, Text: {{{}}}}}", size.x, size.y, fields));
        return *Get<Text>("Label");
    }
};

// The last two: a paragraph's last line does not hold a word, or a character of a script without spaces, alone.
TEST_F(TextTest, BreaksLinesAsEachLanguageDoes) {
    // In a width of 42 at size 10, four full-width characters fit on a line. A full stop may not
    // start a line, so it pulls the character before it down: あいう, then え。お. Lines gives a sprite
    // as 〓, an unknown tag such as <b> stays as text, and a stray closing colour tag vanishes.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"one two three", {"one two", "three"}},
        {"a\n\nb", {"a", "", "b"}},
        {"lève-toi vite", {"lève-toi", "vite"}},
        {"Schul-Hofes", {"Schul-", "Hofes"}},
        {"ah, oui !!!!!", {"ah,", "oui !!!!!"}},
        {"il dit « oui »", {"il dit", "« oui »"}},
        {"ну и звонок", {"ну и", "звонок"}},
        {"あいうえ。お", {"あいう", "え。お"}},
        {"あいう「えお」", {"あいう", "「えお」"}},
        {"あいうちょっと", {"あいう", "ちょっと"}},
        {"お昼は長すぎる", {"お昼は", "長すぎる"}},
        {"あいう午後です", {"あいう", "午後です"}},
        {"あいうマップに", {"あいう", "マップに"}},
        {"ab 2Pはい", {"ab", "2Pはい"}},
        {"下课铃响，走", {"下课铃", "响，走"}},
        {"종이 울리자", {"종이", "울리자"}},
        {"あい<sprite=0>うえ", {"あい", "〓うえ"}},
        {"ab <sprite=0> cd", {"ab", "〓 cd"}},
        {"1<2 <b></color>", {"1<2 <b>"}},
        {"a b c d e", {"a b c", "d e"}},
        {"あいうえおかきくけ。", {"あいうえ", "おかき", "くけ。"}},
    };
    Text& text = ShowText("fontSize: 10, spriteAsset: Glyphs", {42, 60});
    for (const auto& [written, lines] : cases) {
        text.SetText(written);
        EXPECT_EQ(text.Lines(), lines);
    }
}

TEST_F(TextTest, ShrinksToFitAndReportsWhatStillDoesNot) {
    Text& text = ShowText("text: Hi, fontSize: 20, minFontSize: 10", {80, 30});
    // Text that fits keeps its full size; minFontSize is only the lower limit for shrinking.
    EXPECT_EQ(text.FittedFontSize(), 20);
    text.SetText("Einstellungen");
    // The word is shrunk rather than split.
    EXPECT_THAT(text.Lines(), ElementsAre("Einstellungen"));
    EXPECT_GT(text.FittedFontSize(), 11);
    EXPECT_THAT(FindTextFaults(), IsEmpty());

    // These fail even at the smallest size of 10. Three lines of 12, for example, need 36 and the
    // label is 30 high.
    const std::pair<const char*, const char*> faults[] = {
        {"Schulhofstreitigkeiten", "wider than a line"},
        {"a\nb\nc", "takes"},
        {"שלום", "lacks 'שלום'"},
        {"<sprite=4>", "no sprite 4"},
    };
    for (const auto& [written, fault] : faults) {
        text.SetText(written);
        EXPECT_THAT(FindTextFaults(), ElementsAre(::testing::AllOf(HasSubstr("Screen/Label"), HasSubstr(fault))));
    }
}

TEST_F(TextTest, PaintsColourTagsSpritesAndOutlines) {
    Write("Inked.yaml", "{type: FontMaterial, outlineWidth: 0.1, outlineColor: [0, 0, 1]}");
    Text& text = ShowText(
        "text: '<color=red>I</color>I', font: fonts/Heading, fontMaterial: Inked, fontSize: 50, spriteAsset: Glyphs");
    std::vector<Color32> colors = Row(Look(), 0, 30, 120);
    // Blended edge pixels and the background match none of the pure colours and are dropped.
    std::erase_if(colors, [](Color32 color) { return color != kRed && color != kBlue && color != kLit; });
    // Collapses runs of one colour, so the row reads as outline, red letter, outline, white
    // letter, outline, whatever the widths.
    colors.erase(std::unique(colors.begin(), colors.end()), colors.end());
    EXPECT_THAT(colors, ElementsAre(kBlue, kRed, kBlue, kLit, kBlue));

    text.SetText("<sprite=0>");
    EXPECT_EQ(Look().At(70, 40), kGreen);
}

// A stop after the picture stays as close as a stop after a word.
TEST_F(TextTest, AButtonsPictureStandsClearOfTheWordThatItLabels) {
    constexpr int kFontSize = 50;
    // A fifth of the font size, here 10 pixels.
    constexpr int kClear = kFontSize / 5;
    const std::pair<const char*, bool> cases[] = {{"I", true}, {".", false}};
    Text& text = ShowText(fmt::format("font: fonts/Heading, fontSize: {}, spriteAsset: Glyphs", kFontSize));
    for (const auto& [after, clear] : cases) {
        // Cyan is none of the picture's four colours, so letter and picture can be told apart by
        // pixel.
        text.SetText(fmt::format("<sprite=0><color=#00ffff>{}</color>", after));
        const Screenshot shot = Look();
        int pictureEnd = -1;
        // Both bounds start outside the picture, so the first match replaces them.
        int letterStart = shot.size.x;
        for (int y = 0; y < shot.size.y; ++y) {
            for (int x = 0; x < shot.size.x; ++x) {
                const Color32 color = shot.At(x, y);
                if (color == kRed || color == kGreen || color == kBlue || color == kLit)
                    pictureEnd = std::max(pictureEnd, x);
                // The loose limits also take the letter's dimmer edge pixels, so the gap is
                // measured from where it first shows.
                if (color.r < 16 && color.g > 32 && color.b > 32) letterStart = std::min(letterStart, x);
            }
        }
        ASSERT_GE(pictureEnd, 0) << after;
        // The pixels strictly between the two: an end at 49 and a start at 60 leave 10, which is
        // just clear.
        EXPECT_EQ(letterStart - pictureEnd - 1 >= kClear, clear)
            << "'" << after << "' starts " << letterStart - pictureEnd - 1 << " px after the picture";
    }
}

TEST_F(TextTest, WorldTextIsSortedAmongSprites) {
    LoadScene(R"(
        Damage: {position: [60, 30], WorldText: {text: I, font: fonts/Heading, fontSize: 50, sortingOrder: 1}}
        Under: {position: [59, 30], SpriteRenderer: {sprite: art/Dot_0}}
        Over: {position: [60, 30], SpriteRenderer: {sprite: art/Dot_1, sortingOrder: 2}})");
    // The letter covers the red dot of order 0 at 59, and the green dot of order 2 covers the
    // letter at 60.
    EXPECT_THAT(Row(Look(), 59, 30, 2), ElementsAre(kLit, kGreen));
    Get<TextField>("Damage")->SetAlpha(0);
    EXPECT_EQ(Look().At(59, 30), kRed);
}

TEST_F(TextTest, AMissingOrDamagedFontIsOneClearError) {
    // Starts with the OpenType signature, so the file looks like a font until its tables are read.
    Write("broken.otf", "OTTO and no more");
    Write("Broken.yaml", "{type: Font, file: broken.otf}");
    ShowText("text: Hi, font: Broken");
    RunFrames(3);
    // Exactly one error after three frames: the failure is not reported again with each frame.
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::AllOf(HasSubstr("Broken.yaml:1"), HasSubstr("damaged"))));

    Write("Absent.yaml", "{type: Font, file: ../absent.otf}");
    EXPECT_FALSE(Assets::Load<Font>("Absent"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("no font file")));
}

TEST_F(TextTest, ATruncatedFontIsReportedWhereverItIsCut) {
    for (const std::string file : {"ComicNeue-Bold.otf", "OpenSans-Bold.ttf"}) {
        const std::string whole = ReadFile(EngineOptions::ShippedData() / "art/type" / file);
        for (const size_t percent : {0, 1, 30, 60, 90, 99}) {
            // The file's first letter and the percentage give each cut its own asset name, such as
            // CutC30, so no case meets a font loaded by another.
            const std::string name = fmt::format("Cut{}{}", file.front(), percent);
            // Multiplies before dividing, since percent / 100 alone would be 0 in whole numbers.
            // At 0 percent the file is empty.
            Write(name + ".font", whole.substr(0, whole.size() * percent / 100));
            Write(name + ".yaml", fmt::format("{{type: Font, file: {}.font}}", name));
            ShowText("text: Hi, font: " + name);
            RunFrames(2);
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged"))) << name;
        }
    }
}

TEST_F(TextTest, TheTypewriterTypesLettersNotTagsInRealTime) {
    Show("Label: {Text: {}, Typewriter: {endText: '<color=red>ab</color>語d', duration: 1}}");
    Text& text = *Get<Text>("Label");
    Typewriter& typewriter = *Get<Typewriter>("Label");
    // Typing must go on although game time stands still.
    Time::SetScale(0);
    typewriter.Restart();
    EXPECT_THAT(Look().pixels, Not(Contains(kRed)));
    RunSeconds(0.5f);
    // Half of the second shows two of the four letters; tags are not counted.
    EXPECT_EQ(text.VisibleLetters(), 2);
    const Screenshot half = Look();
    // Only the red a and b are visible, so the colour applies before its closing tag is reached.
    EXPECT_THAT(half.pixels, ::testing::AllOf(Contains(kRed), Not(Contains(kLit))));

    typewriter.Pause();
    RunSeconds(1);
    // The second spent paused does not count towards the duration.
    EXPECT_EQ(text.VisibleLetters(), 2);
    typewriter.Play();
    RunSeconds(0.5f);
    EXPECT_EQ(text.VisibleLetters(), 4);
    EXPECT_FALSE(typewriter.IsPlaying());

    typewriter.Rewind();
    typewriter.Kill();
    // Has no effect after Kill, so the text stays as Rewind left it.
    typewriter.Complete();
    EXPECT_EQ(text.GetText(), "");

    // With no duration a single frame shows all four letters, with no division by zero in the way.
    typewriter.duration = 0;
    typewriter.Restart();
    RunFrames();
    EXPECT_EQ(text.VisibleLetters(), 4);
}

TEST_F(TextTest, EveryScriptFitsAtEveryWindowSizeInFewDrawCalls) {
    // The first scene is chosen in the options, so it must be set before the engine starts.
    options.firstScene = "Sampler";
    StartEngine();
    // A 16:9, a 4:3 and a much wider window, so that both width and height become the tight side.
    for (const Vec2i& size : {Vec2i(1920, 1080), Vec2i(1024, 768), Vec2i(780, 360)}) {
        Screen::SetResolution(size.x, size.y, false);
        RunFrames();
        EXPECT_THAT(FindTextFaults(), IsEmpty());
        // DrawNow returns the number of draw calls, which must stay at 16 or fewer at each size.
        EXPECT_LE(Rendering::DrawNow(), 16);
    }
}

} // namespace
} // namespace engine

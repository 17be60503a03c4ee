/*
 * Checks canvas layout and drawing by loading small scenes, then comparing screen rectangles or
 * single pixels with values worked out by hand. The screen is 120 by 60 with its origin at the
 * bottom left, unless a test sets another resolution. Show places its objects under a canvas
 * object named Screen, while LoadScene and Spawn describe the canvas themselves. Look takes the
 * picture from which Row and At read colours, so a change must be made before the Look that should
 * show it.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

namespace engine {
namespace {

using CanvasTest = UiTest;
using ::testing::ElementsAre;

TEST_F(CanvasTest, AnchorsRectanglesAndFollowsTheParentAtOnce) {
    Show(R"(Panel: {RectTransform: {anchor: Fill, margins: [10, 5, 20, 15]}, children: {
              Corner: {RectTransform: {anchor: TopRight, at: [-2, -3], size: [8, 4]}},
              Folder: {children: {Edge: {RectTransform: {anchor: BottomEdge, size: [-10, 6]}}}},
              Bare: {Image: {}}}})");
    // Margins run left, bottom, right, top: 120 - 10 - 20 = 90 wide and 60 - 5 - 15 = 40 high.
    EXPECT_EQ(OnScreen("Panel"), (Rect{10, 5, 90, 40}));
    EXPECT_EQ(OnScreen("Corner"), (Rect{90, 38, 8, 4}));
    // A size along a stretched axis is added to the parent's: 90 - 10 = 80, centred from x = 15.
    // Folder has no rectangle of its own and passes Panel's on.
    EXPECT_EQ(OnScreen("Edge"), (Rect{15, 5, 80, 6}));
    EXPECT_EQ(OnScreen("Bare"), OnScreen("Panel"));

    // No frame runs in between, so Corner must already give its new place: the panel's corner
    // (120, 60) plus (-2, -3).
    Get<RectTransform>("Panel")->SetOffsetMax({0, 0});
    EXPECT_EQ(Vec2(Scenes::FindObject("Corner")->Position()), Vec2(118, 57));

    Scenes::FindObject("Corner")->Translate({-10, 0, 0});
    EXPECT_EQ(Get<RectTransform>("Corner")->AnchoredPosition(), Vec2(-12, -3));
}

TEST_F(CanvasTest, CopiesKeepTheirAnchoring) {
    Write("Badge.yaml", "RectTransform: {anchor: RightEdge, at: [-5, 0], size: [10, -20]}");
    Show("Panel: {RectTransform: {anchor: BottomLeft, size: [50, 40]}}");
    const Ref<SceneObject> badge = Instantiate(Assets::Load<Template>("Badge"), Scenes::FindObject("Panel"));
    // The right side lies at 50 - 5 = 45, so x is 35; the height is 40 - 20 = 20.
    EXPECT_EQ(OnScreen(badge->Name()), (Rect{35, 10, 10, 20}));
    badge->SetParent(Scenes::FindObject("Screen"), Keep::LocalPlacement);
    // The same anchoring against the 120 by 60 screen gives x = 120 - 5 - 10 = 105 and height 60 -
    // 20 = 40.
    EXPECT_EQ(OnScreen(badge->Name()), (Rect{105, 10, 10, 40}));
}

TEST_F(CanvasTest, ScalesFromTheReferenceSizeAndGrowsToOtherShapes) {
    LoadScene("Screen: {Canvas: {}, children: {Box: {RectTransform: {anchor: TopRight, size: [960, 540]}}}}");
    // The scale is 0.5 in all three windows, set by the tighter side; extra width or height only
    // adds room. At 1200 wide the box starts at 1200 - 480 = 720.
    const std::pair<Vec2i, Rect> cases[] = {
        {{960, 540}, {480, 270, 480, 270}}, {{960, 720}, {480, 450, 480, 270}}, {{1200, 540}, {720, 270, 480, 270}}};
    for (const auto& [size, box] : cases) {
        Screen::SetResolution(size.x, size.y, false);
        RunFrames();
        EXPECT_EQ(OnScreen("Box"), box);
    }
}

TEST_F(CanvasTest, ACameraCanvasFollowsItsCameraAndSortsAmongSprites) {
    LoadScene(R"(
        Screen:
          Canvas: {mode: Camera, scaled: false, sortingLayer: Default, sortingOrder: 1}
          children: {Box: {RectTransform: {anchor: BottomLeft, size: [3, 1]}, Image: {color: [0, 0, 1]}}}
        Under: {position: [500, 0], SpriteRenderer: {sprite: art/Dot_0}}
        Over: {position: [501, 0], SpriteRenderer: {sprite: art/Dot_1, sortingOrder: 2}})");
    AddCamera()->GetObject().Translate({500, 0, 0});
    // Blue covers the red dot of order 0 at the first pixel, and the green dot of order 2 covers
    // blue at the second.
    EXPECT_THAT(Row(Look(), 0, 0, 4), ElementsAre(kBlue, kGreen, kBlue, kDark));
    EXPECT_EQ(Vec2(Scenes::FindObject("Box")->Position()), Vec2(500, 0));
}

TEST_F(CanvasTest, RenderersInsideAreDrawnInTheirPlace) {
    Show(R"(Back: {Image: {}}, Spark: {position: [-60, -30], scale: [2, 1, 1], SpriteRenderer: {sprite: art/Dot_0}},
            Front: {RectTransform: {anchor: BottomLeft, size: [1, 1]}, Image: {color: [0, 0, 1]}})");
    // Spark starts at the centre (60, 30) less (60, 30), so it covers pixels 0 and 1. It hides
    // Back, and Front hides its first pixel.
    EXPECT_THAT(Row(Look(), 0, 0, 3), ElementsAre(kBlue, kRed, kLit));
    Scenes::FindObject("Spark")->SetParent(nullptr);
    Scenes::FindObject("Screen")->Destroy();
    // Out of the canvas, Spark survives Screen's end and is drawn as an ordinary sprite in the
    // same place.
    EXPECT_THAT(Row(Look(), 0, 0, 3), ElementsAre(kRed, kRed, kDark));
}

TEST_F(CanvasTest, AWorldCanvasStaysWhereItsObjectIs) {
    Spawn("{Canvas: {mode: World}, RectTransform: {at: [11, 1], size: [4, 4]}, scale: [0.5, 0.5, 1], Image: {}}");
    // Size 4 at scale 0.5 is 2 wide, centred on 11: pixels 10 and 11.
    EXPECT_THAT(Row(Look(), 9, 0, 4), ElementsAre(kDark, kLit, kLit, kDark));
    // Only the view moves, and the picture moves the other way across the screen.
    Camera::Main()->GetObject().Translate({2, 0, 0});
    EXPECT_THAT(Row(Look(), 7, 0, 4), ElementsAre(kDark, kLit, kLit, kDark));
}

TEST_F(CanvasTest, DrawsInSiblingOrderAndFollowsEveryChange) {
    Show(R"(Red: {Image: {color: [1, 0, 0]}}, Group: {CanvasGroup: {}, Canvas: {}, children: {
              Inner: {CanvasGroup: {}, Image: {color: [0, 0, 1]}}}})");
    EXPECT_EQ(Look().At(5, 5), kBlue);
    Get<CanvasGroup>("Group")->SetAlpha(0.5f);
    Get<CanvasGroup>("Inner")->SetAlpha(0.5f);
    // Nested alphas multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(Look().At(5, 5).b, 64, 1);
    Get<Canvas>("Group")->SetEnabled(false);
    EXPECT_EQ(Look().At(5, 5), kRed);
    Get<Canvas>("Group")->SetEnabled(true);
    // Red now comes after Group and is drawn over it.
    Scenes::FindObject("Red")->SetSiblingIndex(1);
    Get<Image>("Red")->SetColor({0, 1, 0});
    EXPECT_EQ(Look().At(5, 5), kGreen);
    Scenes::FindObject("Red")->Destroy();
    EXPECT_EQ(Look().At(5, 5).g, 0);
}

TEST_F(CanvasTest, FillsImagesInEveryDirection) {
    // The quarters of the picture, clockwise from the top right.
    const std::tuple<const char*, float, std::vector<Color32>> cases[] = {
        {"Right", 0.5f, {kDark, kDark, kBlue, kRed}},
        {"Left", 0.5f, {kGreen, kLit, kDark, kDark}},
        {"Up", 0.5f, {kDark, kLit, kBlue, kDark}},
        {"Down", 0.5f, {kGreen, kDark, kDark, kRed}},
        {"Clockwise", 0.25f, {kGreen, kDark, kDark, kDark}},
        {"Clockwise", 0.75f, {kGreen, kLit, kBlue, kDark}},
        {"Anticlockwise", 0.5f, {kDark, kDark, kBlue, kRed}},
    };
    for (const auto& [direction, amount, colors] : cases) {
        Show(fmt::format("Dial: {{Image: {{sprite: art/Quarters, fillDirection: {}, fillAmount: {}}}}}", direction,
                         amount));
        const Screenshot shot = Look();
        // One sample from the middle of each quarter. Right names the direction of growth, so half
        // of it shows the left side; the turning fills start at the top.
        EXPECT_EQ((std::vector{shot.At(90, 45), shot.At(90, 15), shot.At(30, 15), shot.At(30, 45)}), colors)
            << direction;
    }
}

TEST_F(CanvasTest, MasksCutByShapeAndByRectangleAndShadowsLieBehind) {
    Show(
        R"(Shape: {RectTransform: {anchor: BottomLeft, size: [8, 1]}, Image: {fillAmount: 0.5}, Mask: {showGraphic: false}, children: {
              Clip: {RectTransform: {anchor: Fill, margins: [2, 0, 0, 0]}, Mask: {}, children: {
                Wide: {RectTransform: {size: [50, 50]}, Image: {color: [0, 1, 0]}}}}}},
            Dot: {RectTransform: {anchor: BottomLeft, at: [5, 0], size: [2, 1]}, Image: {}, Shadow: {shadowColor: [1, 0, 0], offset: [1, 0]}})");
    // Shape fills pixels 0 to 3 and Clip starts at 2, so green is left at 2 and 3 only. Shape's
    // own picture is hidden, which keeps pixel 1 dark. Dot covers 5 and 6, and its shadow, moved
    // by one, shows only at 7.
    EXPECT_THAT(Row(Look(), 1, 0, 7), ElementsAre(kDark, kGreen, kGreen, kDark, kLit, kLit, kRed));
    Get<Shadow>("Dot")->SetEnabled(false);
    EXPECT_EQ(Look().At(7, 0), kDark);
}

TEST_F(CanvasTest, ATiltedMaskCutsAlongItsOwnSides) {
    Show(R"(Card: {RectTransform: {size: [40, 40]}, rotation: [0, 0, 45], Mask: {}, children: {
              Wide: {RectTransform: {size: [200, 200]}, Image: {}}}})");
    const Screenshot shot = Look();
    // Turned by 45 degrees, the card reaches 20 * 1.414 = 28.3 from the centre (60, 30) along the
    // axes. The first two points are 24 away and inside, though an upright card would miss them.
    // The third is 18 + 18 = 36 off and outside, though an upright card would hold it.
    EXPECT_THAT((std::vector{shot.At(36, 30), shot.At(60, 54), shot.At(78, 48)}), ElementsAre(kLit, kLit, kDark));
}

TEST_F(CanvasTest, AClipReshapesAnImageThatIsAlreadyDrawn) {
    Show(R"(Bar: {Image: {fillAmount: 0.5},
                  Animator: {controller: {states: {Flip: {.fillDirection: {0: Right, 10: Left}}}}}})");
    EXPECT_EQ(Look().At(5, 5), kLit);
    // Twelve frames pass the key at 10; the fill then covers the right half and leaves x = 5 dark.
    RunFrames(12);
    EXPECT_EQ(Look().At(5, 5), kDark);
}

TEST_F(CanvasTest, GroupsLineUpTheirActiveChildren) {
    Show(R"(Column: {RectTransform: {anchor: TopLeft, size: [40, 0]}, ContentSizeFitter: {fitHeight: true},
              VerticalLayoutGroup: {padding: [1, 2, 3, 4], spacing: 5, stretchChildren: true}, children: {
              First: {RectTransform: {size: [0, 10]}},
              Second: {RectTransform: {size: [0, 20]}, HorizontalLayoutGroup: {alignment: Right}, children: {
                Icon: {RectTransform: {size: [6, 6]}}}}}})");
    // Height is the padding 2 + 4, the rows 10 + 20 and one spacing of 5: 41, hung from the top at
    // 60.
    EXPECT_EQ(OnScreen("Column"), (Rect{0, 19, 40, 41}));
    EXPECT_EQ(OnScreen("First"), (Rect{1, 46, 36, 10}));
    // Second spans x 1 to 37 and y 21 to 41, so the icon sits at 37 - 6 = 31 and, centred in
    // height, at 21 + 7 = 28.
    EXPECT_EQ(OnScreen("Icon"), (Rect{31, 28, 6, 6}));
    Scenes::FindObject("First")->SetActive(false);
    RunFrames();
    // A hidden child gives up its spacing too: 60 - 4 - 20 = 36.
    EXPECT_EQ(OnScreen("Second"), (Rect{1, 36, 36, 20}));
}

TEST_F(CanvasTest, ABubbleGrowsWithItsTextUntilItIsFrozen) {
    Show(R"(Bubble: {ContentSizeFitter: {fitWidth: true, fitHeight: true, maxWidth: 60},
              VerticalLayoutGroup: {padding: [2, 2, 2, 2], fitChildren: true, stretchChildren: true}, children: {
              Line: {Text: {text: Hi, fontSize: 10}}}})");
    EXPECT_LT(OnScreen("Bubble").width, 20);
    EXPECT_EQ(OnScreen("Bubble").height, 16);

    Get<Text>("Line")->SetText("Standard Medium message");
    Get<RectTransform>("Bubble")->RebuildLayout();
    // Width stops at maxWidth, which wraps the text into three lines of 12: 36 + 4 of padding =
    // 40.
    EXPECT_EQ(OnScreen("Bubble").Size(), Vec2(60, 40));
    EXPECT_THAT(FindTextFaults(), ::testing::IsEmpty());

    Get<ContentSizeFitter>("Bubble")->SetEnabled(false);
    Get<Text>("Line")->SetText("Hi");
    RunFrames();
    // With the fitter off, the shorter text no longer changes the size.
    EXPECT_EQ(OnScreen("Bubble").Size(), Vec2(60, 40));
}

} // namespace
} // namespace engine

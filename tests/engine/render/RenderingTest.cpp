/*
 * Draws small scenes from pictures of a few pixels and compares the captured screen with colours
 * worked out by hand. Look adds the usual camera if there is no main one, runs a frame and reads
 * it back, and Row takes a strip of it from left to right. Rows of the screen count upwards, while
 * a sprite's rect counts down from the top of its sheet, so red and green are the upper row of
 * `art/Quarters`. Drawing handlers are added once the engine runs and stay for the frames that
 * follow.
 */
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/DataFolder.h"
#include "engine/platform/Screen.h"
#include "engine/render/PictureTest.h"
#include "engine/render/SpriteAnchor.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using RenderingTest = PictureTest;

// Adds a plain rectangle given as x, y, width and height. Without a colour it comes out white.
void Fill(DrawList& list, const Rect& area, Color32 color = {}) {
    list.AddPatch({}, {area, {}}, {}, color);
}

TEST_F(RenderingTest, SpritesStandUprightAndMirror) {
    LoadScene(R"(
        Plain: {position: [10, 10], SpriteRenderer: {sprite: art/Quarters}}
        Turned: {position: [20, 10], rotation: [0, 180, 0], SpriteRenderer: {sprite: art/Quarters}}
        Flipped: {position: [30, 10], SpriteRenderer: {sprite: art/Quarters, flipY: true}}
        Tiled: {position: [40, 10], SpriteRenderer: {sprite: art/Quarters, drawMode: Tiled, size: [3, 0]}}
        Faint: {position: [50, 10], SpriteRenderer: {sprite: art/White, color: [1, 0, 0, 0.4]}})");
    const Screenshot shot = Look();
    EXPECT_THAT(Row(shot, 9, 11, 4), ElementsAre(kDark, kRed, kGreen, kDark));
    EXPECT_THAT(Row(shot, 10, 10, 2), ElementsAre(kBlue, kLit));
    // The pivot is the left edge at x 20, so the turned sprite covers 18 and 19 with its colours
    // swapped.
    EXPECT_THAT(Row(shot, 18, 11, 2), ElementsAre(kGreen, kRed));
    // Flipping about the lower edge puts the sprite at y 8 and 9, with its upper row now at the
    // bottom.
    EXPECT_THAT(Row(shot, 30, 8, 2), ElementsAre(kRed, kGreen));
    // The third pixel begins a second tile and is cut off there. The height of 0 still draws the
    // sprite's own rows.
    EXPECT_THAT(Row(shot, 40, 11, 4), ElementsAre(kRed, kGreen, kRed, kDark));
    // An opacity of 0.4 over black leaves 0.4 of the red.
    EXPECT_EQ(shot.At(50, 10), Color32(Color{0.4f, 0, 0}));
}

TEST_F(RenderingTest, SlicingKeepsTheBorders) {
    Write("Frame.yaml", "{type: Sprite, texture: art/Cold, pixelsPerUnit: 1, pivot: [0, 0], border: [1, 0, 1, 0]}");
    Spawn("SpriteRenderer: {sprite: Frame, drawMode: Sliced, size: [5, 1]}");
    // The borders keep their one pixel on either side, and the blue middle is stretched over the 3
    // that are left of 5.
    EXPECT_THAT(Row(Look(), 0, 0, 6), ElementsAre(kLit, kBlue, kBlue, kBlue, kGreen, kDark));
}

TEST_F(RenderingTest, LayerThenOrderThenDepthDecidesWhatIsOnTop) {
    // All four start at x 0 and are 1 to 4 pixels wide, so each pixel shows the topmost of those
    // that reach it. A wins by its layer despite order -5, B by its order despite being farthest
    // away, and C over D by being nearer.
    LoadScene(R"(
        A: {SpriteRenderer: {sprite: art/Dot_0, sortingLayer: Foreground, sortingOrder: -5}}
        B: {scale: [2, 1, 1], position: [0, 0, 9], SpriteRenderer: {sprite: art/Dot_1, sortingOrder: 1}}
        C: {scale: [3, 1, 1], SpriteRenderer: {sprite: art/White}}
        D: {scale: [4, 1, 1], position: [0, 0, 1], SpriteRenderer: {sprite: art/Dot_0}})");
    EXPECT_THAT(Row(Look(), 0, 0, 4), ElementsAre(kRed, kGreen, kLit, kRed));
}

TEST_F(RenderingTest, PalettesAndSpritesThatDoNotOverlapShareDrawCalls) {
    Write("Cold.yaml", "{type: Material, _PaletteTex: art/Cold}");
    for (int i = 0; i < 6; ++i) {
        Spawn(fmt::format("{{position: [{}, 0], SpriteRenderer: {{sprite: art/Fighter, material: {}}}}}", i * 4,
                          i % 2 ? "Cold" : "~"));
        Spawn(fmt::format("{{position: [{}, 0], SpriteRenderer: {{sprite: art/Dot_1}}}}", i * 4 + 3));
    }
    // Both palettes begin with white, yet pixels 0 and 4 are dark, as index 0 is see-through. The
    // second fighter shows the colours of Cold.
    EXPECT_THAT(Row(Look(), 0, 0, 7), ElementsAre(kDark, kRed, kLit, kGreen, kDark, kBlue, kGreen));
    // Fighters and dots take turns, but as none overlap they can be drawn in two groups, one for
    // each texture.
    EXPECT_EQ(Rendering::DrawNow(), 2);

    // This fighter covers x 2 to 4 and so lies over the dot at 3. It can't join the first group
    // without slipping under that dot, which costs a third call.
    Spawn("{position: [2, 0], SpriteRenderer: {sprite: art/Fighter}}");
    EXPECT_EQ(Look().At(3, 0), kRed);
    EXPECT_EQ(Rendering::DrawNow(), 3);
}

TEST_F(RenderingTest, MaterialsFillScrollAddAndShade) {
    Write("looks.yaml", R"(
        defaults: {type: Material}
        assets:
          Fill: {shader: Custom/PartTransparency, _TVXDoorFill: 0.3, _Rect: [0.5, 0, 1, 0.5]}
          Scrolled: {mainTextureOffset: [0.5, 0]}
          Strip: {type: Sprite, texture: art/Colors, rect: [0, 0, 2, 1], pixelsPerUnit: 1, pivot: [0, 0]}
          Glow: {blend: Additive, _Color: "#00ff00"}
          Grey: {shader: Custom/Greyscale}
          Blob: {shader: Custom/BlobShadow, _WorldSpaceOrigin: [60, 4, 6, 0], blobRadius: [8, 4]})");
    LoadScene(R"(
        Door: {scale: [1, 10, 1], SpriteRenderer: {sprite: art/White, material: looks/Fill}}
        Water: {position: [10, 1], SpriteRenderer: {sprite: looks/Strip, material: looks/Scrolled}}
        Under: {position: [20, 0], SpriteRenderer: {sprite: art/Dot_0}}
        Glow: {position: [20, 0], SpriteRenderer: {sprite: art/White, material: looks/Glow}}
        Grey: {position: [30, 0], SpriteRenderer: {sprite: art/Dot_0, material: looks/Grey}}
        Blob: {position: [50, 0], scale: [20, 20, 1], SpriteRenderer: {sprite: art/Dot_0, material: looks/Blob}})");
    const Screenshot shot = Look();
    EXPECT_EQ(shot.At(0, 2), kLit);
    // The door is 10 pixels high and filled to 0.3, so pixels 0 to 2 are full. Pixel 3 is the
    // first dimmed one, at 0.35 of 255, which is about 89.
    EXPECT_NEAR(shot.At(0, 3).r, 89, 1);
    // Half the width of a texture of 2 pixels is one pixel, so red and green trade places, with
    // the texture's repeat bringing red back in.
    EXPECT_THAT(Row(shot, 10, 1, 2), ElementsAre(kGreen, kRed));
    EXPECT_EQ(shot.At(20, 0), Color32(Color{1, 1, 0}));
    EXPECT_EQ(shot.At(30, 0), Color32(Color{0.299f, 0.299f, 0.299f}));
    // The blob comes out white although its sprite is red, and the next pixel is dark although the
    // sprite covers it.
    EXPECT_EQ(shot.At(63, 10), kLit);
    EXPECT_EQ(shot.At(60, 15), kDark);
}

TEST_F(RenderingTest, ARenderersOwnMaterialLeavesOthersAlone) {
    Write("Tint.yaml", "{type: Material, shader: Custom/PartTransparency, _Color: red}");
    LoadScene(R"(
        A: {SpriteRenderer: {sprite: art/White, material: Tint}}
        B: {position: [1, 0], SpriteRenderer: {sprite: art/White, material: Tint}})");
    const auto a = Get<SpriteRenderer>("A");
    // Gives A a copy to change, so that B, which uses the same asset, stays red.
    a->OwnMaterial().color = kBlue.ToColor();
    // Setting the material that the copy was made from keeps the copy and its blue, as the name
    // below shows.
    a->SetMaterial(Assets::Load<Material>("Tint"));
    EXPECT_EQ(a->GetMaterial()->Name(), "Tint (Instance)");
    EXPECT_EQ(a->GetMaterial()->shader, Shader::PartTransparency);
    EXPECT_THAT(Row(Look(), 0, 0, 2), ElementsAre(kBlue, kRed));
    a->SetMaterial(nullptr);
    EXPECT_EQ(Look().At(0, 0), kLit);
}

TEST_F(RenderingTest, SpriteMasksShowAndHide) {
    LoadScene(R"(
        In: {scale: [3, 1, 1], SpriteRenderer: {sprite: art/Dot_0, maskInteraction: VisibleInsideMask}}
        Out: {scale: [3, 1, 1], SpriteRenderer: {sprite: art/Dot_1, maskInteraction: VisibleOutsideMask}}
        Mask: {SpriteMask: {sprite: art/Fighter}})");
    // The mask's first pixel has index 0 and is see-through, so the mask covers x 1 and 2 alone.
    EXPECT_THAT(Row(Look(), 0, 0, 3), ElementsAre(kGreen, kRed, kRed));
}

TEST_F(RenderingTest, MasksAndClipsNestInTheOverlay) {
    StartEngine();
    Rendering::OnDrawOverlay().Add([](DrawList& list) {
        // What is drawn between the two calls becomes the mask's shape and is not seen itself.
        // Each use needs an EndMask later.
        const auto beginMask = [&](const Rect& area) {
            list.BeginMaskShape();
            Fill(list, area);
            list.BeginMasked();
        };
        beginMask({1, 0, 3, 4});
        beginMask({2, 0, 9, 4});
        // Here both masks hold, x 1 to 3 and x 2 to 10, which leaves 2 and 3. After one EndMask
        // the outer one alone gives 1 to 3.
        Fill(list, {0, 0, 9, 1}, kRed);
        list.EndMask();
        Fill(list, {0, 1, 9, 1}, kGreen);
        list.EndMask();
        list.PushClip({1, 0, 3, 4});
        list.PushClip({3, 0, 9, 4});
        // The clips share just x 3, so the inner one narrows the outer and does not replace it.
        Fill(list, {0, 2, 9, 1}, kBlue);
        list.PopClip();
        list.PopClip();
        // Lies outside the first mask and the first clip, so it shows that they have all been
        // taken off again.
        Fill(list, {4, 3, 1, 1});
    });
    const Screenshot shot = Look();
    EXPECT_THAT(Row(shot, 0, 0, 5), ElementsAre(kDark, kDark, kRed, kRed, kDark));
    EXPECT_THAT(Row(shot, 0, 1, 5), ElementsAre(kDark, kGreen, kGreen, kGreen, kDark));
    EXPECT_THAT(Row(shot, 0, 2, 5), ElementsAre(kDark, kDark, kDark, kBlue, kDark));
    EXPECT_EQ(shot.At(4, 3), kLit);
}

TEST_F(RenderingTest, AGlyphHasAFaceAndAnOutline) {
    auto ramp = Texture::Create({2, 1}, TextureFormat::Distance);
    ramp->Edit()[1] = 255;
    StartEngine();
    Rendering::OnDrawOverlay().Add([&](DrawList& list) {
        const auto corner = [](float x, float y) {
            // The quad is 4 pixels wide and runs from the middle of one texel to the middle of the
            // other, so the pixels read distances of 0.125, 0.375, 0.625 and 0.875. With the face
            // from 0.75 and the outline from 0.25, that gives one dark, two blue and one red.
            return Vertex{{x * 4, y}, {0.25f + x / 2, y}, kRed, kBlue, {0.75f, 0.25f}};
        };
        list.AddQuads({ramp.get()}, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
    });
    const Screenshot shot = Look();
    const auto near = [&](int x, Color32 color) {
        return std::abs(shot.At(x, 0).r - color.r) + std::abs(shot.At(x, 0).b - color.b) < 10;
    };
    EXPECT_TRUE(near(0, kDark) && near(1, kBlue) && near(2, kBlue) && near(3, kRed));
}

TEST_F(RenderingTest, AScreenGroupSortsBetweenStretchedSprites) {
    LoadScene(R"(
        Back: {position: [-50, -50], scale: [100, 100, 1], SpriteRenderer: {sprite: art/Dot_0, sortingOrder: 1}}
        Front: {position: [0, -50], scale: [100, 100, 1], SpriteRenderer: {sprite: art/Dot_1, sortingOrder: 3}}
        Camera: {tag: MainCamera, Camera: {orthographicSize: 0.35}})");
    Rendering::OnDrawCamera().Add([](Camera&, DrawList& list) {
        // Order 2 falls between the sprites' 1 and 3. The line is given in screen pixels, so it
        // stays one pixel high although the camera magnifies the world more than 80 times.
        list.BeginScreen({.order = 2});
        Fill(list, {0, 1, 120, 1}, kBlue);
    });
    const Screenshot shot = Look();
    // Front begins at the middle of the screen, so at x 99 it hides the line that is seen at x 9.
    EXPECT_THAT((std::array{shot.At(9, 0), shot.At(9, 1), shot.At(9, 2), shot.At(99, 1)}),
                ElementsAre(kRed, kBlue, kRed, kGreen));
}

TEST_F(RenderingTest, CamerasStackByDepthWithTheirOwnViewportAndLayers) {
    Write("settings/layers.yaml", "names: [Default, Inset]");
    LoadScene(R"(
        Inset:
          Camera: {depth: 1, viewport: [0.5, 0, 0.5, 1], orthographicSize: 30, backgroundColor: blue,
                   cullingMask: [Inset]}
        Common: {SpriteRenderer: {sprite: art/Dot_0}}
        Special: {layer: Inset, position: [1, 0], SpriteRenderer: {sprite: art/Dot_1}})");
    std::vector<int> culled;
    Rendering::OnPreCull().Add([&](Camera& camera) { culled.push_back(camera.depth); });
    const Screenshot shot = Look();
    EXPECT_THAT(culled, ElementsAre(0, 1));
    EXPECT_THAT(Row(shot, 0, 0, 2), ElementsAre(kRed, kGreen));
    // The inset's view is 60 by 60 pixels with the world's origin in its middle, at (90, 30).
    // Common is not on its layer, so the blue background shows there, and Special is one pixel to
    // the right.
    EXPECT_THAT(Row(shot, 90, 30, 2), ElementsAre(kBlue, kGreen));
    EXPECT_THAT(Row(shot, 59, 5, 2), ElementsAre(kDark, kBlue));
    // The point is 15 right of and above the origin, which gives 90 + 15 and 30 + 15.
    EXPECT_EQ(Get<Camera>("Inset")->WorldToScreenPoint({15, 15, 0}), Vec3(105, 45, 0));

    // A camera that changes depth changes places in the next frame.
    culled.clear();
    Get<Camera>("Inset")->depth = -1;
    Look();
    EXPECT_THAT(culled, ElementsAre(-1, 0));
}

TEST_F(RenderingTest, AMovieFrameIsFittedUpdatedAndMayVanish) {
    Spawn("SpriteRenderer: {sprite: art/White}");
    auto frame = Texture::Create({1, 1}, TextureFormat::Opaque);
    AddCamera()->nearPlaneTexture = frame.get();
    std::ranges::copy(std::array{255, 0, 0, 255}, frame->Edit().begin());
    // The square frame is fitted to the height of 60 and centred, so it begins at x 30. What lies
    // beside it is dark, not the scene.
    EXPECT_THAT(Row(Look(), 29, 0, 2), ElementsAre(kDark, kRed));
    std::ranges::copy(std::array{0, 0, 255, 255}, frame->Edit().begin());
    EXPECT_EQ(Look().At(60, 30), kBlue);
    // The camera still has the texture set when it goes. The screen keeps its last picture until
    // the next frame, which must do without the movie and show the sprite again.
    frame.reset();
    EXPECT_EQ(Rendering::Capture().At(0, 0), kDark);
    EXPECT_EQ(Look().At(0, 0), kLit);
}

TEST_F(RenderingTest, PixelsStayEvenAndTilesSeamlessAtAnySizeWhileTheCameraGlides) {
    Write("Stripes.yaml", "{type: Sprite, texture: art/Colors, rect: [0, 0, 2, 1], pivot: [1, 0]}");
    for (int i = -40; i < 40; ++i) {
        Spawn(fmt::format("{{position: [{}, -1], scale: [1, 64, 1], SpriteRenderer: {{sprite: Stripes}}}}",
                          50 + i / 16.0));
    }
    const auto camera = AddCamera();
    // The stripes hold red and green alone, so any blue in the row is background seen through a
    // seam.
    camera->backgroundColor = kBlue.ToColor();
    camera->orthographicSize = 15 / Camera::kArtPixelsPerUnit;
    // The view is 30 art pixels high, so one takes 1.33, 2.67, 3 or 3.57 screen pixels. Just one
    // of these is whole, and the others must come out even all the same.
    for (const int height : {40, 80, 90, 107}) {
        Screen::SetResolution(160, height, false);
        for (int step = 0; step < 12; ++step) {
            // Twelve steps of 1/384 make 1/32, half the distance between tiles, so the camera
            // glides across the width of one stripe.
            camera->SetPosition({50 + static_cast<float>(step) / 384, 0, -10});
            const std::vector<Color32> row = Row(Look(), 0, height / 2, 160);
            // A stripe's width is all the red between two pixels where there is least of it.
            std::vector<float> widths{0};
            for (size_t x = 1; x < row.size(); ++x) {
                ASSERT_EQ(row[x].b, 0) << "a seam at height " << height;
                if (row[x].r > 0 && row[x - 1].r == 0) widths.push_back(0);
                // A pixel that is half red adds 0.5, so a blended edge counts for the part that it
                // covers.
                widths.back() += static_cast<float>(row[x].r) / 255;
            }
            // Below two screen pixels, stripes are not always parted by a pure green one.
            if (height < 60) continue;
            ASSERT_GT(widths.size(), 10);
            // The first and last widths are left out, as the edge of the screen may cut through
            // those stripes.
            for (size_t i = 1; i + 1 < widths.size(); ++i) ASSERT_NEAR(widths[i], height / 30.0, 0.05) << height;
        }
    }
}

TEST_F(RenderingTest, AnAnchorFollowsTheSpriteAndItsFacing) {
    LoadScene(R"(
        Body:
          position: [10, 0, 3]
          SpriteRenderer: {sprite: art/Quarters}
          children: {Hand: {SpriteAnchor: {anchor: hand}}})");
    const auto hand = Get<SpriteAnchor>("Hand");
    // The anchor is at (2, 1) in a sprite with one pixel to the unit, so it is added to the body's
    // place as it is.
    EXPECT_EQ(hand->Position(), Vec3(12, 1, 3));
    // The anchor's 30 degrees give a cosine of √0.75 and a sine of 0.5.
    EXPECT_TRUE(Approximately(hand->GetObject().Right(), {std::sqrt(0.75f), 0.5f, 0}));

    Get<SpriteRenderer>("Body")->flipX = true;
    RunFrames();
    // Mirrored about the pivot at x 10, the hand goes from 2 right of it to 2 left, and its
    // direction turns along with it.
    EXPECT_EQ(hand->Position(), Vec3(8, 1, 3));
    EXPECT_TRUE(Approximately(hand->GetObject().Right(), {-std::sqrt(0.75f), 0.5f, 0}));

    Get<SpriteRenderer>("Body")->sprite = Assets::Load<Sprite>("art/White");
    RunFrames();
    // This sprite has no anchor called hand.
    EXPECT_FALSE(hand->IsAnchored());
}

TEST_F(RenderingTest, ASpriteDrawnAgainShowsEveryChangeSinceItsLastFrame) {
    const auto camera = AddCamera();
    const Ref<SceneObject> holder = Spawn(R"(
        position: [10, 10]
        children: {Body: {SpriteRenderer: {sprite: art/Quarters}}})");
    const auto body = holder->FindChild("Body")->GetComponent<SpriteRenderer>();
    // The two rows of the 2 x 2 pixels from (x, y), the upper first.
    const auto square = [](const Screenshot& shot, int x, int y) {
        std::vector<Color32> pixels = Row(shot, x, y + 1, 2);
        for (const Color32 pixel : Row(shot, x, y, 2)) pixels.push_back(pixel);
        return pixels;
    };
    // The extra frame lets the sprite be drawn once before, so what follows tests a sprite that is
    // drawn again.
    Look();
    ASSERT_THAT(square(Look(), 10, 10), ElementsAre(kRed, kGreen, kBlue, kLit));

    // Each change in turn, kept for those that follow, and where the square is seen in the next frame.
    body->SetPosition({14, 10, 0});
    EXPECT_THAT(square(Look(), 14, 10), ElementsAre(kRed, kGreen, kBlue, kLit)) << "moved";
    holder->SetPosition({10, 20, 0});
    // Only the parent has moved here, and the child must still be drawn in its new place.
    EXPECT_THAT(square(Look(), 14, 20), ElementsAre(kRed, kGreen, kBlue, kLit)) << "carried";
    body->flipX = true;
    // The pivot stays at x 14, so the flipped sprite covers 12 and 13.
    EXPECT_THAT(square(Look(), 12, 20), ElementsAre(kGreen, kRed, kLit, kBlue)) << "flipped";
    body->color = Color{1, 0, 0};
    // The tint multiplies, so red and white come out red, and green and blue come out black.
    EXPECT_THAT(square(Look(), 12, 20), ElementsAre(kDark, kRed, kRed, kDark)) << "tinted";
    camera->SetPosition({62, 30, -10});
    // The camera went 2 to the right, so the sprite is seen 2 farther left.
    EXPECT_THAT(square(Look(), 10, 20), ElementsAre(kDark, kRed, kRed, kDark)) << "seen from elsewhere";
    body->OwnMaterial().SetTexture("_MainTex", Assets::Load<Texture>("art/Cold"));
    // The 3 pixels of Cold are spread over 2, which pick up its outer ones. Flipped and tinted,
    // green turns dark on the left and white turns red on the right, in both rows.
    EXPECT_THAT(square(Look(), 10, 20), ElementsAre(kDark, kRed, kDark, kRed)) << "shown whole";
    // With no texture of its own, the material goes back to the one of the sprite.
    body->OwnMaterial().mainTexture = nullptr;
    body->sprite = Assets::Load<Sprite>("art/White");
    // A single white pixel, flipped to the left of the pivot and tinted red, fills just the lower
    // right of the square.
    EXPECT_THAT(square(Look(), 10, 20), ElementsAre(kDark, kDark, kDark, kRed)) << "another sprite";
}

TEST_F(RenderingTest, BadPicturesAreNamedAndDrawNothing) {
    constexpr size_t kHeaderBytes = 45;
    Write("cut.png", "");
    Write("junk.png", "no picture");
    Write("bad.yaml", R"(
        assets:
          Absent: {type: Texture, image: ../colors.png}
          Junk: {type: Texture, image: junk.png}
          Cut: {type: Sprite, texture: {image: cut.png}, pixelsPerUnit: 1}
          Outside: {type: Sprite, texture: art/Colors, rect: [1, 1, 2, 2]}
          Shiny: {type: Material, shader: Shiny})");
    StartEngine();
    const DataFolder& data = DataFolder::Get();
    // The file starts as a real picture does and then breaks off, unlike junk.png, which is no
    // picture from its first byte.
    WriteFileAtomically(data.Locate("cut.png"), data.Read("colors.png").substr(0, kHeaderBytes));
    Spawn("SpriteRenderer: {sprite: bad/Cut}");
    EXPECT_EQ(Look().At(0, 0), kDark);
    Look();
    // Two frames have tried to draw the sprite, but the damage is reported once.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'cut.png' is damaged")));

    ContentCheck::Run();
    // The check also finds faults in assets that no scene has used. The order of its errors is
    // left open.
    EXPECT_THAT(TakeErrors(),
                UnorderedElementsAre(HasSubstr("no picture '../colors.png'"), HasSubstr("not a picture"),
                                     HasSubstr("damaged"), HasSubstr("outside its texture"), HasSubstr("Shiny")));
}

} // namespace
} // namespace engine

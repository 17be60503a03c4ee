/*
 * Spawns small objects from inline YAML into a scene that holds just a camera, lets game time run,
 * and reads back what their renderers show. The cases cover sprite sequences, palette swapping and
 * two kinds of ground shadow. Each change needs frames or seconds to run before the check, since
 * the components do their work while the game updates.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameTest.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/space/sprites/SpriteSequence.h"

namespace TVX {
namespace {

class SpriteDressingTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        LoadScene("Camera: {tag: MainCamera, Camera: {}}");
    }
};

TEST_F(SpriteDressingTest, ASequenceShowsEachFrameAndThenItsPreview) {
    const auto object = Spawn(R"(
        SpriteComponent: {sprite: art/props/street/Cone}
        SpriteComponentSequence:
          _playOnStart: false
          _sprites: [art/props/street/Lamp, art/props/street/Bench, art/props/street/Crate]
    )");
    const auto sequence = object->GetComponent<SpriteSequence>();
    const auto shown = [&] { return object->GetComponent<SpriteComponent>()->sprite->Name(); };
    int ends = 0;
    SceneEvent countEnds;
    countEnds.Add([&] { ++ends; });

    sequence->Begin(countEnds);
    RunFrames();
    // Samples at about 0, 0.1, 0.2 and 0.3 s, so three frames of a tenth each are followed by
    // Cone, the sprite the component had before the run.
    for (const char* name : {"Lamp", "Bench", "Crate", "Cone"}) {
        EXPECT_EQ(shown(), name);
        RunSeconds(0.1f);
    }
    EXPECT_EQ(ends, 1);

    sequence->IsLooping = true;
    sequence->Begin(countEnds);
    // Three frames take 0.3 s, so at 0.35 s the loop is back on its first frame. Wrapping round
    // must not count as an end, or the count below would exceed 2.
    RunSeconds(0.35f);
    EXPECT_EQ(shown(), "Lamp");
    sequence->Begin(countEnds);
    EXPECT_EQ(ends, 2) << "beginning again ends the run before";
    sequence->End(true);
    EXPECT_EQ(ends, 2);
}

TEST_F(SpriteDressingTest, ASequenceWithoutAPreviewHidesItsRendererAtTheEnd) {
    const auto renderer = Spawn("{SpriteRenderer: {}, SpriteRendererSequence: {_sprites: [art/props/street/Lamp]}}")
                              ->GetComponent<SpriteRenderer>();
    RunFrames();
    EXPECT_TRUE(renderer->IsEnabled() && renderer->sprite);
    RunSeconds(0.2f);
    EXPECT_FALSE(renderer->IsEnabled());
}

TEST_F(SpriteDressingTest, PalettesTakeTurnsOnOneRendererAlone) {
    const auto renderer = Spawn(R"(
        SpriteRenderer: {}
        PaletteSwapper:
          textures: [art/fighters/Ridoze/Variation1, art/fighters/Ridoze/Variation2, art/fighters/Zodir/Variation1]
    )")
                              ->GetComponent<Renderer>();
    for (const char* name : {"Ridoze/Variation2", "Zodir/Variation1", "Ridoze/Variation1"}) {
        RunSeconds(2.6f);
        EXPECT_EQ(renderer->GetMaterial()->palette, Assets::Load<Texture>(std::string("art/fighters/") + name));
    }
    // The swapper must give its renderer a material of its own; a palette written into the shared
    // default would recolour other renderers.
    EXPECT_FALSE(Material::Default()->palette);
}

TEST_F(SpriteDressingTest, ADropShadowLiesOnWhatIsBelowAndVanishesOverAPit) {
    Spawn("extends: rooms/Gym");
    const auto ball =
        Spawn("{position: [3, 6, -1], BoxCollider: {}, children: {Shadow: {extends: rooms/scenery/DropShadow}}}");
    const auto shadow = ball->GetComponentInChildren<SpriteComponent>();
    RunFrames();
    EXPECT_EQ(shadow->Position(), Vec3(3, 1.25f, -1));
    EXPECT_EQ(shadow->color, kWhite);
    ball->SetPosition({12, 6, -3.5f});
    RunFrames();
    EXPECT_EQ(shadow->color, kClear);
}

TEST_F(SpriteDressingTest, AFlyingPincushionCastsASoftShadowOnWhatIsBelowIt) {
    Spawn("extends: rooms/Gym");
    const auto pincushion = Spawn("{extends: hazards/Pincushion, position: [3, 4, -3]}");
    const auto blob = pincushion->FindChild("Shadow")->FindChild("Blob");
    const auto origin = [&] { return Vec3(blob->GetComponent<Renderer>()->GetMaterial()->worldSpaceOrigin); };
    RunFrames(2);
    EXPECT_EQ(blob->GetComponent<Renderer>()->GetMaterial()->shader, Shader::BlobShadow);
    // The origin folds depth into height: floor 0 plus z -3 gives y -3, and below, mats at 1.25
    // plus z -1 give 0.25.
    EXPECT_EQ(origin(), Vec3(3, -3, 0)) << "the floor below, where the screen shows it";
    pincushion->SetPosition({3, 4, -1});
    RunFrames(2);
    EXPECT_EQ(origin(), Vec3(3, 0.25f, 0)) << "on the mats";
}

} // namespace
} // namespace TVX

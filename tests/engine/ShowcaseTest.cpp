/*
 * Drives one scene by keyboard, gamepad and finger in turn, and judges physics, navigation,
 * particles and the list by where things end up. Play turns the input axes into walker speed, aims
 * the chaser and runs the frames. The stages build on each other: the gamepad walk starts where
 * the keyboard walk stopped.
 */
#include "engine/input/Input.h"
#include "engine/input/SdlFixture.h"
#include "engine/input/VirtualDevices.h"
#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Rendering.h"
#include "engine/ui/text/TextField.h"

namespace engine {
namespace {

/// Plays tests/fixtures/showcase, and leaves its picture as showcase.png beside the test program.
class ShowcaseTest : public SdlFixture {
protected:
    ShowcaseTest() {
        options.dataFolders = {EngineOptions::ShippedData(), Fixture("showcase")};
        options.firstScene = "Showcase";
    }

    /// Stands in for a game: steers the walker, sends the chaser after it, and draws both at (x, y + z).
    void Play(float seconds) {
        const Ref<RigidBody> walker = Get<RigidBody>("Walker");
        const Ref<NavAgent> chaser = Get<NavAgent>("Chaser");
        for (int frame = RoundToInt(seconds * kFramesPerSecond); frame > 0; --frame) {
            walker->SetVelocity(
                4.0f * Vec3(Input::Player(0).Axis("MoveHorizontal"), 0, Input::Player(0).Axis("MoveVertical")));
            // The goal lies 1.5 beside the walker, so a walker at -2.9 leaves the chaser at -4.4,
            // as the test expects.
            chaser->SetDestination(walker->Position() - 1.5f * kRight);
            for (SceneObject* figure : {&walker->GetObject(), &chaser->GetObject()}) {
                figure->Child(0)->SetLocalPosition(kUp * figure->Position().z);
            }
            RunFrames();
            // Measured from the line z = -2.5, to either side, and kept across calls of Play.
            widestDetour = std::max(widestDetour, std::abs(chaser->Position().z + 2.5f));
        }
    }

    float widestDetour = 0;
};

TEST_F(ShowcaseTest, EveryFacilityWorksInOneScene) {
    RunFrames();
    const Ref<SceneObject> walker = Scenes::FindObject("Walker");
    VirtualKeys::Hold(Key::D);
    Play(2);
    VirtualKeys::Release(Key::D);
    EXPECT_NEAR(walker->Position().x, -0.9f, 0.02f) << "The keyboard walks it into the robot";

    SDL_Joystick* gamepad = PlugInGamepad();
    SDL_JoystickSetVirtualAxis(gamepad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    Play(0.5f);
    // Half a second at speed 4 covers 2 units, from -0.9 to -2.9. The two seconds after unplugging
    // show that the axis falls back to zero, and let the chaser arrive.
    UnplugGamepad();
    Play(2);
    EXPECT_NEAR(walker->Position().x, -2.9f, 0.1f) << "The gamepad walks it back";
    EXPECT_NEAR(Scenes::FindObject("Chaser")->Position().x, -4.4f, 0.2f);
    EXPECT_GT(widestDetour, 0.5f) << "The chaser goes round the robot";
    EXPECT_GT(Get<ParticleSystem>("Stars")->ParticleCount(), 0);

    const float listTop = Scenes::FindObject("Rows")->Position().y;
    VirtualFinger finger;
    finger.Touch({1000, 500});
    // The finger travels 60 in steps of 5, a frame for each, so the list sees a drag and not a
    // jump.
    for (float y = 500; y <= 560; y += 5) {
        finger.MoveTo({1000, y});
        RunFrames();
    }
    EXPECT_GT(Scenes::FindObject("Rows")->Position().y, listTop + 30);
    EXPECT_THAT(FindTextFaults(), ::testing::IsEmpty());
    Rendering::Capture().SavePng(EngineOptions::ShippedData().parent_path() / "showcase.png");
}

} // namespace
} // namespace engine

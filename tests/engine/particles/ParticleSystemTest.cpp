/*
 * Spawns particle systems from short field lists, runs them for a known number of frames or
 * seconds, and checks particle counts, positions or the pixels of a screenshot. Speeds are chosen
 * so that a frame's stride is a whole number: 60 units a second is 1 unit a frame, and 300 is 5. A
 * particle does not move in the frame that emits it, so positions lag the frame count by one.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/PictureTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class ParticleSystemTest : public PictureTest {
protected:
    // The fields go into the system's braces as they are, so a caller can set several, separated
    // by commas. Doubled braces are literal ones to fmt.
    Ref<ParticleSystem> Emitter(std::string_view fields) {
        return Spawn(fmt::format("{{position: [20, 20], ParticleSystem: {{{}}}}}", fields))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsByBurstsAndRates) {
    // Counts after 1.5 seconds. The burst at 1.6 is still to come, so the first case gives 3 + 4;
    // a loop of 0.4 bursts at 0, 0.4, 0.8 and 1.2, giving 12. A rate of 10.5 gives 15 whole
    // particles of 15.75 when looping, and 5 of 5.25 after a delay of 1.
    const std::vector<std::pair<std::string_view, int>> cases{
        {"bursts: [3, [0.5, 4], [1.6, 9]]", 7},
        {"bursts: [3], looping: true, duration: 0.4", 12},
        {"rateOverTime: 10.5", 10},
        {"rateOverTime: 10.5, looping: true", 15},
        {"rateOverTime: 10.5, looping: true, startDelay: 1", 5},
        {"rateOverTime: 1e30, maxParticles: 20", 20},
        {"bursts: [3], emissionEnabled: false", 0},
        {"bursts: [3], playOnAwake: false", 0},
    };
    for (const auto& [fields, count] : cases) {
        // A lifetime of 9 outlasts the run, so the particles alive are all those emitted.
        const auto system = Emitter(fmt::format("startLifetime: 9, {}", fields));
        RunSeconds(1.5f);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, IsAliveFromPlayUntilTheLastParticleBelowItDies) {
    LoadScene(R"(
        Hit:
          ParticleSystem: {playOnAwake: false, bursts: [1], startLifetime: 0.1}
          children: {Smoke: {ParticleSystem: {playOnAwake: false, looping: true, rateOverTime: 30}}})");
    const auto hit = Get<ParticleSystem>("Hit");
    EXPECT_FALSE(hit->IsAlive());
    hit->Play();
    EXPECT_TRUE(hit->IsAlive(Children::Skip));
    RunSeconds(0.2f);
    EXPECT_FALSE(hit->IsAlive(Children::Skip));

    // The child loops, so it would never end by itself. Stopping the parent ends its emission too
    // but leaves its particles to live out: some remain after 0.2 seconds, none after 0.6.
    hit->Stop();
    RunSeconds(0.2f);
    EXPECT_TRUE(hit->IsAlive());
    RunSeconds(0.4f);
    EXPECT_FALSE(hit->IsAlive());

    hit->Play();
    RunFrames();
    hit->GetObject().SetActive(false);
    // Playing while the object is inactive must not start anything, and the particle from before
    // is gone as well.
    hit->Play();
    EXPECT_FALSE(hit->IsAlive());
}

TEST_F(ParticleSystemTest, StandsStillWhilePausedOrWhileTimeDoes) {
    constexpr std::string_view kFlying = "bursts: [1], startSpeed: 60, direction: 0, startLifetime: 9";
    const auto paused = Emitter(kFlying);
    const auto inGame = Emitter(kFlying);
    const auto inMenu = Emitter(fmt::format("{}, realTime: true", kFlying));
    RunFrames();
    paused->Pause();
    RunFrames(2);
    paused->Play();
    RunFrames();
    Time::SetScale(0);
    RunFrames(4);
    ASSERT_EQ(paused->ParticleCount(), 1);
    // Of the eight frames, the paused system runs in two, the one in the game in four and the one
    // on real time in all eight; less the emitting frame, that makes 1, 3 and 7.
    EXPECT_FLOAT_EQ(paused->Particles()[0].position.x, 1);
    EXPECT_FLOAT_EQ(inGame->Particles()[0].position.x, 3);
    EXPECT_FLOAT_EQ(inMenu->Particles()[0].position.x, 7);
}

TEST_F(ParticleSystemTest, FallsSlowsAndLeavesTheGamesRandomNumbersAlone) {
    const auto system = Emitter(
        "bursts: [9], shape: {kind: Ring, radius: 2}, startSpeed: 4, radial: true, "
        "direction: 0, drag: 2, startLifetime: [8, 9]");
    const auto falling = Emitter("bursts: [1], gravity: 10, startLifetime: 9");
    // A copy, which would yield the same next bits as the original unless the simulation draws
    // from the game's stream.
    RandomStream untouched = Random;
    system->Simulate(5);
    falling->Simulate(1);
    ASSERT_EQ(system->ParticleCount(), 9);
    // Drag 2 uses up a speed of 4 within 4 / 2 = 2 units, and five seconds are ample for that; the
    // ring's radius adds the other 2.
    for (const auto& particle : system->Particles()) EXPECT_NEAR(glm::length(particle.position), 4, 0.05);
    // Half of 10 times one second squared is a fall of 5.
    EXPECT_NEAR(falling->Particles()[0].position.y, -5, 0.1);
    EXPECT_EQ(Random.Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, DrawsItsFramesMirroredWithItsObjectOrLeftBehind) {
    constexpr std::string_view kFlying = "bursts: [1], startSpeed: 60, direction: 0, frames: art/Dot";
    const auto local = Emitter(fmt::format("{}, startLifetime: 0.1", kFlying));
    const auto world = Emitter(fmt::format("{}, startLifetime: 9, space: World", kFlying));
    RunFrames(4);
    for (const auto& system : {local, world}) {
        system->GetObject().SetLocalRotation({0, 180, 0});
        system->SetPosition({50, 20, 0});
    }
    const Screenshot shot = Look();
    // The short-lived particle has already changed to its green frame and, turned by 180 degrees,
    // flies left from 50. The other is still on its first, red frame and stays near 24, where it
    // flew before its object moved.
    EXPECT_THAT(Row(shot, 44, 20, 3), ElementsAre(kDark, kGreen, kDark));
    EXPECT_THAT(Row(shot, 23, 20, 3), ElementsAre(kDark, kRed, kDark));
}

TEST_F(ParticleSystemTest, InACanvasItIsDrawnOnlyWhereTheCanvasPutsIt) {
    const auto system = Emitter("bursts: [1], frames: art/Dot_0");
    system->drawnByCanvas = true;
    Rendering::OnDrawOverlay().Add([&](DrawList& list) {
        list.BeginScreen({}, {10, 0}, 2);
        system->Draw(list);
    });
    const Screenshot shot = Look();
    // The canvas doubles and shifts by 10: x becomes 20 * 2 + 10 = 50 and y becomes 40, and the
    // dot of one pixel covers two.
    EXPECT_THAT(Row(shot, 49, 40, 4), ElementsAre(kDark, kRed, kRed, kDark));
    EXPECT_EQ(shot.At(20, 20), kDark);
}

TEST_F(ParticleSystemTest, TrailsFollowAndFade) {
    const auto comet = Spawn("{position: [10, 40], TrailRenderer: {time: 0.09, width: 4}}");
    Emitter(
        "bursts: [1], startSpeed: 300, direction: 0, startLifetime: 9, "
        "trail: {time: 0.09, width: 2, colorOverLife: [[0, red]]}");
    for (int i = 0; i < 10; ++i) {
        RunFrames();
        comet->Translate({5, 0, 0});
    }
    const Screenshot shot = Look();
    // A trail of 0.09 seconds holds five whole frames of 5 units. The comet has come to 10 + 50 =
    // 60, so its tail starts at 35.
    EXPECT_THAT(Row(shot, 34, 41, 2), ElementsAre(kDark, kLit));
    EXPECT_THAT(Row(shot, 59, 38, 2), ElementsAre(kLit, kDark));
    // The particle keeps the comet's pace from x = 20, so its own tail starts at 20 + 50 - 25 =
    // 45.
    EXPECT_THAT(Row(shot, 44, 20, 2), ElementsAre(kDark, kRed));
    // Longer than the trail's time, so nothing is left behind an object that has stopped.
    RunSeconds(0.1f);
    EXPECT_EQ(Look().At(59, 40), kDark);
}

} // namespace
} // namespace engine

/*
 * Plays effects and movies through the components that scene data attaches to objects, and checks
 * when they start and end. Effects are counted by their SortProxy, so most checks compare that
 * count at set times after an object is switched, changes state or runs out of time. The movie
 * test counts end callbacks instead.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "game/GameTest.h"
#include "game/space/movies/MoviePlayer.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EffectComponentsTest : public GameTest {
protected:
    void SetUp() override {
        // Added before Boot, so the game starts with the extra data folder in place.
        options.dataFolders.push_back(BakedFixtures());
        Boot();
        LoadScene("Camera: {extends: camera/Rig}");
    }

    // Counts the live sort proxies in the whole scene, so effects left by an earlier step would be
    // counted too.
    static size_t Playing() { return Scenes::FindAll<SortProxy>().size(); }
};

TEST_F(EffectComponentsTest, AClipsEffectSortsWithTheActorAndEndsWithItsState) {
    const auto actor = Spawn(R"(
        position: [1, 0, -2]
        VfxAttachmentPlayerTVX: {}
        Animator:
          controller:
            states:
              Groggy: {length: 20, loop: true, events: {0: VfxAttachment2DTVX(effects/attachments/Dizzy)}}
              Idle: {length: 20}
        children:
          Sprite: {SpriteComponent: {sprite: art/fighters/Zodir/Idle_0}})");
    // Long enough for the looping clip to pass its event at 0 again, which must not stack a second
    // effect.
    RunSeconds(2);
    ASSERT_EQ(Playing(), 1) << "Each later pass of the clip is refused";
    const Ref<SortProxy> stars = Scenes::Find<SortProxy>();
    // One step above the actor's sprite, so the effect draws in front of it.
    EXPECT_EQ(stars->sortPriority(), actor->GetComponentInChildren<SpriteComponent>()->sortPriority() + 1);
    EXPECT_NEAR(stars->target->Position().y, 0.3f, 1e-4f);
    actor->GetComponent<Animator>()->Play("Idle");
    RunSeconds(1);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(EffectComponentsTest, SwitchingAnObjectStartsStopsOrKillsItsEffect) {
    // The counts are taken five frames after switching on and one frame after switching off. 1
    // then 1 is an effect that stops but lingers, 1 then 0 one that is killed at once, and 0 then
    // 1 one that starts on switching off.
    const struct {
        const char* settings;
        size_t whileOn;
        size_t justAfterOff;
    } cases[] = {
        {"_PlayMode: StartEnableStopDisable", 1, 1},
        {"killOnDisable: true", 1, 0},
        {"_PlayMode: OnDisableOneTime", 0, 1},
        {"_PlayMode: OnEnableOneTime, bInharetPosition: false", 1, 1},
        {"_PlayMode: NoAutoPlay", 0, 0},
    };
    for (const auto& [settings, whileOn, justAfterOff] : cases) {
        // Doubled braces come out of fmt as single ones, so the row's settings end up inside the
        // component's map.
        const auto host =
            Spawn(fmt::format("VfxPlayOnEnableDisable: {{mTemplate_VFX: effects/fight/Dizzy, {}}}", settings));
        RunFrames(5);
        EXPECT_EQ(Playing(), whileOn) << settings;
        host->SetActive(false);
        RunFrames();
        EXPECT_EQ(Playing(), justAfterOff) << settings;
        RunSeconds(1);
        // The hosts stay in the scene, so a count of 0 here also keeps the next row's numbers
        // right.
        EXPECT_EQ(Playing(), 0) << settings;
    }
}

TEST_F(EffectComponentsTest, QuickPlayFillsAPoolAndAFaderServesOneUse) {
    Write("Fading.yaml", "{extends: effects/fight/Dizzy, VfxFader: {}}");
    const auto host = Spawn("VFXQuickPlay: {_VfxToPlay: Fading, _WhenToKillAll: 0.5}");
    RunSeconds(0.4f);
    EXPECT_EQ(Playing(), 10);
    const Ref<ParticleSystem> particles = Scenes::Find<SortProxy>()->GetComponentInChildren<ParticleSystem>();
    // The alpha drops from 1 by about 0.4 in the first 0.4 seconds.
    EXPECT_NEAR(particles->startColor.a, 0.6f, 0.05f);
    RunSeconds(0.2f);
    EXPECT_FALSE(host->ActiveSelf());
    EXPECT_EQ(Playing(), 0);
    // The copies are kept in the pool, which is why the particle system can still be read below.
    // Its alpha must be back at 1, or the next use would start half faded.
    EXPECT_EQ(Scenes::FindObject("Fading Pool")->ChildCount(), 10);
    EXPECT_EQ(particles->startColor.a, 1);
}

TEST_F(EffectComponentsTest, EveryMovieReportsOneEndEvenIfItCannotBePlayed) {
    const auto player = Spawn("MoviePlayer: {m_playOnStart: true, m_playOnStartVideoName: Movies/test.mp4}")
                            ->GetComponent<MoviePlayer>();
    int ends = 0;
    player->OnMovieCompleted.Add([&] { ++ends; });
    RunSeconds(1);
    player->Pause(true);
    // The pause lasts as long as the wait after it, which is enough for the movie to finish, so a
    // pause that did nothing would show as an early end.
    RunSeconds(3);
    EXPECT_EQ(ends, 0);
    player->Pause(false);
    RunSeconds(3);
    EXPECT_EQ(ends, 1);

    player->Play("Movies/absent.mp4");
    RunSeconds(1);
    // A movie that cannot be opened still reports its end, so whoever waits for the callback is
    // not left waiting.
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("absent.mp4")));
}

} // namespace
} // namespace TVX

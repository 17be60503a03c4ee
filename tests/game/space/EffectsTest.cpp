/*
 * Plays one small smoke effect on an actor and checks the handles the effect manager returns. The
 * flags given to Play decide which events end the effect and whether it follows its parent. Ended
 * copies go back to a pool and are used again, so an old handle must have no power over the copy's
 * next use.
 */
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "game/space/effects/VfxManager.h"
#include "support/EngineTest.h"

namespace TVX {
namespace {

using enum VfxManager::Flags;
using kqExternals::VfxFrameOffset;

class EffectsTest : public EngineTest {
protected:
    // The puffs live just 0.2 seconds, so once emission stops the effect is over well within the
    // one-second waits of the tests.
    void SetUp() override {
        Write("Smoke.yaml",
              "children: {Puffs: {ParticleSystem: {looping: true, duration: 0.2, rateOverTime: 30, startLifetime: "
              "0.2}}}");
        LoadScene(
            "Actor: {position: [5, 0, 0], Animator: {controller: {states: {Idle: {length: 60, loop: true}, Jab: "
            "{length: 60}}}}}");
        actor = Scenes::FindObject("Actor");
        smoke = Assets::Load<Template>("Smoke");
        effects = VfxManager::Get();
    }

    VfxObject PlayFlat(VfxManager::Flags flags, std::vector<VfxFrameOffset> offsets = {}) {
        return effects->Play(smoke, *actor, flags, offsets, {});
    }

    Ref<SceneObject> actor;
    Ref<Template> smoke;
    Ref<VfxManager> effects;
};

TEST_F(EffectsTest, FlagsDecideWhatEndsALoopingEffect) {
    const auto deactivate = [this] { actor->SetActive(false); };
    const auto changeState = [this] { actor->GetComponent<Animator>()->Play("Jab"); };
    const struct {
        VfxManager::Flags flags;
        std::function<void()> then;
        bool survives;
    } cases[] = {
        {None, [] {}, false},
        {InheritParentPosition, deactivate, true},
        {FireAndForget, changeState, true},
        {FireAndForget, deactivate, false},
        {PlayWhileInAnimationState, [] {}, true},
        {PlayWhileInAnimationState, changeState, false},
        {NoAutoKill | FireAndForget, deactivate, true},
    };
    for (const auto& [flags, then, survives] : cases) {
        // Earlier rows may have left the actor switched off or in Jab, so both are reset first.
        actor->SetActive(true);
        actor->GetComponent<Animator>()->Play("Idle");
        const VfxObject effect = PlayFlat(flags);
        RunFrames(2);
        then();
        RunSeconds(1);
        // A handle turns false once its effect has ended.
        EXPECT_EQ(static_cast<bool>(effect), survives) << static_cast<int>(flags);
        // Survivors must be killed here to free the copy; otherwise the next row would need a
        // second one and the pool count below would fail.
        effects->KillVfxObject(effect);
    }
    EXPECT_EQ(Scenes::FindObject("Smoke Pool")->ChildCount(), 1) << "One copy serves them all";
}

TEST_F(EffectsTest, AStaleHandleLeavesTheReusedCopyAlone) {
    const VfxObject first = PlayFlat(FireAndForget);
    const Ref<SceneObject> copy = first.Vfx();
    effects->KillVfxObject(first);
    const VfxObject second = PlayFlat(FireAndForget);
    // Both calls go through the old handle while the second effect uses the same copy, and neither
    // may reach it.
    first.StopEmitting();
    effects->KillVfxObject(first);
    RunSeconds(1);
    EXPECT_EQ(second.Vfx(), copy);
    EXPECT_FALSE(PlayFlat(PlayWhileInAnimationState)) << "The parent has this effect already";

    // A paused effect cannot run out by itself, so what ends it below is the loading of another
    // scene, even an additive one.
    second.PauseVfx();
    Write("scenes/Extra.yaml", "objects: {}");
    Scenes::Load("Extra", LoadMode::Additive);
    RunFrames();
    EXPECT_FALSE(second);
}

TEST_F(EffectsTest, AFlatEffectFollowsItsKeysAndMirrorsWithItsParent) {
    const std::vector<VfxFrameOffset> keys{{0.2f, {1, 1, 0}}, {0.8f, {1, 3, 0}}};
    // Between the keys 0.5 is halfway, so the height is 2. Outside them the track wraps: from 0.8
    // round to 0.2 is 0.4 long and falls from 3 to 1, so 0.9 is a quarter through at 2.5 and 0.1
    // three quarters at 1.5.
    for (const auto& [time, height] : {std::pair(0.5f, 2.0f), {0.9f, 2.5f}, {0.1f, 1.5f}}) {
        EXPECT_NEAR(VfxFrameOffset::Interpolate(keys, time).y, height, 1e-5f);
    }
    const VfxObject effect = PlayFlat(InheritParentPosition | InheritParentRotation, keys);
    RunFrames();
    // Both keys have x 1, so the effect is at 5 + 1 whatever the time. After the half turn the
    // offset is mirrored, 5 - 1.
    EXPECT_EQ(effect.Vfx()->Position().x, 6);
    actor->SetRotation({0, 180, 0});
    RunFrames();
    EXPECT_EQ(effect.Vfx()->Position().x, 4);
    EXPECT_EQ(effect.Vfx()->FindChild("Puffs")->Right().x, -1);
}

} // namespace
} // namespace TVX

/*
 * Checks that a stopped game clock holds back an ordinary tween but not a real time one.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

TEST(Tween, OnlyARealTimeOneCompletesWhilePaused) {
    Engine engine({});
    const auto target = SceneObject::Create("Target");
    float real = 1;
    float game = 1;
    int completions = 0;
    Time::SetScale(0);
    Tween::Start(target, 1, 0, 0.1f, [&](float value) { real = value; }).InRealTime().OnComplete([&] {
        ++completions;
    });
    const Tween frozen = Tween::Start(target, 1, 0, 0.1f, [&](float value) { game = value; });
    // Ten frames have to outlast the 0.1 seconds of the real time tween.
    for (int i = 0; i < 10; ++i) engine.RunFrame();
    EXPECT_EQ(real, 0);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(frozen.IsPlaying());
    // A tween ends with its target, even when frozen at its start.
    target->DestroyNow();
    EXPECT_FALSE(frozen.IsPlaying());
}

} // namespace
} // namespace engine

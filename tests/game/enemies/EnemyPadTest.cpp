/*
 * Checks the input pad through which an enemy's brain drives its body: timed presses, toggled
 * buttons, the lock, and a jump held while the body rises. FlagWatcher samples a flag from inside
 * the frame's update, because a look between frames could miss what the body states saw. The last
 * test turns to the tuning that brains read, its defaults and a boss's choice of retaliation.
 */
#include "engine/assets/Assets.h"
#include "engine/types/Type.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/enemies/BrainTest.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {

/// Notes a flag in each frame's update, where the body states read the pad.
class FlagWatcher : public Component {
public:
    void Update() override {
        // Without a flag nothing is noted, so the list starts with the first update after Watch
        // has set one.
        if (flag) seen.push_back(*flag);
    }

    // Not owned: the flag must outlive the watcher, which Watch ensures by destroying the watcher
    // before it returns.
    const bool* flag = nullptr;
    std::vector<bool> seen;
};

REGISTER_TYPE(FlagWatcher);

namespace {

using ::testing::ElementsAre;
using Button = EnemyInput::typeOfInput;

class EnemyPadTest : public BrainTest {
protected:
    /// The flag as the updates of the next few frames see it.
    std::vector<bool> Watch(const bool& flag, int frames) {
        const Ref<FlagWatcher> watcher = SceneObject::Create("Watcher")->AddComponent<FlagWatcher>();
        watcher->flag = &flag;
        RunFrames(frames);
        // Copied first, because the list belongs to the watcher destroyed next.
        std::vector<bool> seen = watcher->seen;
        watcher->GetObject().DestroyNow();
        return seen;
    }
};

// Durations of 0 and 5 must give the same two frames, with the callback run once. On a locked pad
// the callback is dropped along with the press, so code that waits for it gets no answer.
TEST_F(EnemyPadTest, APressLastsTwoFramesWhateverItsDurationAndALockedPadDropsIt) {
    EnemyInput& pad = PadOf(*Enter({4, 0, -3}));
    for (const float duration : {0.0f, 5.0f}) {
        int finished = 0;
        pad.DoInput(Button::Heavy, duration, [&] { ++finished; });
        EXPECT_THAT(Watch(pad.Heavy, 4), ElementsAre(true, true, false, false)) << duration;
        EXPECT_EQ(finished, 1);
    }

    pad.LockStandardButtonPress = true;
    bool called = false;
    pad.DoInput(Button::Quick, 0, [&] { called = true; });
    EXPECT_THAT(Watch(pad.Quick, 3), ElementsAre(false, false, false));
    EXPECT_FALSE(called);
}

TEST_F(EnemyPadTest, ALockedPadLetsOnlyRunThroughAndQuickBecomesInteractionInReach) {
    EnemyInput& pad = PadOf(*Enter({4, 0, -3}));
    pad.LockStandardButtonPress = true;
    pad.ToggleInput(Button::Run, true);
    pad.ToggleInput(Button::Block, true);
    pad.ToggleInput(Button::Jump, true);
    EXPECT_TRUE(pad.Run);
    EXPECT_FALSE(pad.Block || pad.Jump);

    pad.LockStandardButtonPress = false;
    pad.InInteractRange = true;
    pad.ToggleInput(Button::Quick, true);
    EXPECT_TRUE(pad.InteractQuick);
    EXPECT_FALSE(pad.Quick);
    // Set by hand so that both flags are up, which shows that one release clears the plain and the
    // interaction button together.
    pad.Quick = true;
    pad.ToggleInput(Button::Quick, false);
    EXPECT_FALSE(pad.Quick || pad.InteractQuick);
}

// Jump_Max is called twice to show that a repeated request still ends in a single release.
TEST_F(EnemyPadTest, AHeldJumpIsLetGoAsSoonAsTheBodyIsNoLongerRising) {
    const Ref<EnemyEnitity> enemy = Enter({4, 0, -3});
    EnemyInput& pad = PadOf(*enemy);
    pad.Jump_Max();
    pad.Jump_Max();
    int heldWhileRising = 0;
    int releases = 0;
    // The first frame runs regardless, since the hold may not have begun yet. The cap of 120
    // frames ends the loop if the jump is not let go.
    for (int frame = 0; frame < 120 && (pad.IsHoldingJump() || frame == 0); ++frame) {
        RunFrames();
        if (pad.Jump && enemy->Fsm->IsCurrentState<EnemyJump>()) ++heldWhileRising;
        if (pad.JumpRelease) ++releases;
        EXPECT_FALSE(pad.Jump && pad.JumpRelease);
    }
    EXPECT_GT(heldWhileRising, 5);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(pad.Jump || pad.JumpRelease);
}

// The file is written before the engine starts, and its assets are then loaded by the file's path
// plus their key, as in "brain/Veduzo/Forms".
TEST_F(EnemyPadTest, TuningStartsFromItsDefaultsAndABossRetaliatesWithTheMoveOfItsForm) {
    Write("brain/Veduzo.yaml", R"(
        assets:
          Rabbit: {type: MoveDescription}
          Fish: {type: MoveDescription}
          Forms: {type: AISetting_Veduzo, Retaliate_Special: [Rabbit, Fish], Retaliate_AntiInfinite: Rabbit}
          NoForms: {type: AISetting_Veduzo}
    )");
    StartEngine();
    const AISetting& tuning = Tuning();
    EXPECT_EQ(tuning.InRangeVar_Outside_Min, 5);
    EXPECT_EQ(tuning.AIAttackDetails_Special.RangeX_Max, 1.5f);
    EXPECT_EQ(tuning.AIAttackDetails_RunQuickAttack.RangeWhenToAttack, 1);
    EXPECT_EQ(tuning.AIAttackDetails_RunQuickAttack.RangeX_Max, 6);
    EXPECT_EQ(tuning.ChasingAttack_WhatToUse, EnemyAttackType::None);

    const Ref<AISetting> forms = Assets::Load<AISetting>("brain/Veduzo/Forms");
    const Ref<MoveDescription> fish = Assets::Load<MoveDescription>("brain/Veduzo/Fish");
    const Ref<MoveDescription> rabbit = Assets::Load<MoveDescription>("brain/Veduzo/Rabbit");
    EXPECT_EQ(forms->GetRetaliate_AntiInfinite(1), fish);
    // Form 1 picks the second entry, Fish. With two entries, 5 and -1 lie outside the list and
    // give Rabbit instead of failing.
    EXPECT_EQ(forms->GetRetaliate_AntiInfinite(5), rabbit);
    EXPECT_EQ(forms->GetRetaliate_AntiInfinite(-1), rabbit);

    // An empty list yields no move and logs one error, even for form 0.
    EXPECT_FALSE(Assets::Load<AISetting>("brain/Veduzo/NoForms")->GetRetaliate_AntiInfinite(0));
    EXPECT_THAT(TakeErrors(), ElementsAre(::testing::HasSubstr("Retaliate_Special is empty")));
}

} // namespace
} // namespace TVX

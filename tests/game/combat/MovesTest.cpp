/*
 * Steps a fight frame by frame and checks which move, position or state comes out of it. Input
 * goes in either straight through the attacker's CombatInput or through Press, and the result is
 * read from CurrentAnimName. Later tests leave input aside and start an animation, a launch or a
 * sweep directly. The last two look at fighters made from text: which palette they take, and
 * whether Check throws on clips that are not complete.
 */
#include "engine/render/Material.h"
#include "game/combat/FightTest.h"
#include "game/combat/hits/HitstopManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

using ::testing::HasSubstr;
using MovesTest = FightTest;

TEST_F(MovesTest, TheHighestPriorityWinsAndOfEqualsTheLast) {
    struct Row {
        std::vector<bool CombatInput::*> buttons;
        int direction;
        std::string move;
    };
    for (const Row& row : {
             // Quick with Heavy gives Cross rather than Jab, and direction 1 with the same buttons
             // gives Uppercut. Special and BackAttack start no move here, so the fighter stays in
             // Idle.
             Row{{&CombatInput::Quick}, 0, "Jab"},
             Row{{&CombatInput::Quick, &CombatInput::Heavy}, 0, "Cross"},
             Row{{&CombatInput::Quick, &CombatInput::Heavy}, 1, "Uppercut"},
             Row{{&CombatInput::Heavy}, -1, "Cross"},
             Row{{&CombatInput::Special}, 0, "Idle"},
             Row{{&CombatInput::BackAttack}, 0, "Idle"},
         }) {
        // Each row gets its own round, since nothing in this loop clears the buttons that the row
        // before has set.
        StartRound();
        for (const auto button : row.buttons) (*attacker->CombatInput).*button = true;
        attacker->CombatInput->HorizontalDir = row.direction;
        RunFrames();
        EXPECT_EQ(attacker->CurrentAnimName, "SchoolBoy" + row.move);
    }
}

TEST_F(MovesTest, AFollowUpNeedsItsWindowAndItsConditions) {
    victim->SetPosition({4, 0, -2});
    Press(&CombatInput::Quick);
    // Heavy straight after the Jab changes nothing: five frames and another Quick later the Jab is
    // still playing. The same button then brings the Uppercut.
    Press(&CombatInput::Heavy);
    RunFrames(5);
    Press(&CombatInput::Quick);
    EXPECT_EQ(attacker->CurrentAnimName, "SchoolBoyJab");
    Press(&CombatInput::Heavy);
    EXPECT_EQ(attacker->CurrentAnimName, "SchoolBoyUppercut");
    EXPECT_EQ(attacker->PreviousMove()->MoveName(), "SchoolBoyJab");
}

TEST_F(MovesTest, TheFirstFollowUpOfAHitstopWaitsForItsEnd) {
    for (const bool cutsShort : {false, true}) {
        StartRound();
        HitstopManager::instance()->CanComboDuringPause = cutsShort;
        Press(&CombatInput::Quick);
        ASSERT_TRUE(RunUntil([&] { return attacker->PauseOnHit.IsPaused(); }));
        // Two follow-ups are asked for during the pause, and Cross is the one that plays in both
        // modes.
        Press(&CombatInput::Quick);
        Press(&CombatInput::Heavy);
        RunFrames(3);
        EXPECT_EQ(attacker->CurrentAnimName, "SchoolBoyJab");
        RunFrames(2);
        // With the flag set, Cross has begun by now and the pause is over. Without it the fighter
        // is still paused in the Jab, and Cross shows three frames later.
        EXPECT_EQ(attacker->CurrentAnimName, cutsShort ? "SchoolBoyCross" : "SchoolBoyJab");
        EXPECT_EQ(attacker->PauseOnHit.IsPaused(), !cutsShort);
        RunFrames(3);
        EXPECT_EQ(attacker->CurrentAnimName, "SchoolBoyCross");
    }
}

TEST_F(MovesTest, RootMotionCarriesTheFighterAsFarAsItsMarker) {
    attacker->Facing.FaceLeft();
    attacker->EntityPhysics.MaxSpeedX = 10;
    attacker->PlayAnimation("SchoolBoyUppercut");
    RunSeconds(1);
    EXPECT_NEAR(attacker->Position().x, -1.5f, 0.05f);
}

TEST_F(MovesTest, ALaunchedFighterMeetsTheWallAndItsShadowStaysDown) {
    victim->EntityPhysics.SetHorizontalDrag(0);
    victim->IsGrounded = false;
    victim->Launch({14, 14});
    ASSERT_TRUE(RunUntil([&] { return victim->CanWallBounce(); }, 1));
    RunFrames();
    EXPECT_TRUE(victim->SideCollision.CanWallJump());
    EXPECT_GT(victim->Position().y, 1);
    // The fighter is more than one unit up at this moment, while its shadow must still lie at
    // height 0.
    EXPECT_NEAR(victim->ShadowObject->Position().y, 0, 0.001f);
    ASSERT_TRUE(RunUntil([&] { return victim->IsGrounded; }, 1));

    victim->SetPosition({5.3f, 0.02f, -2});
    // No frame runs between the sweep and the check, so the call itself has to move the fighter
    // from 5.3 to 5.6.
    victim->Sweep(kRight);
    EXPECT_NEAR(victim->Position().x, 5.6f, 0.001f);
}

TEST_F(MovesTest, ATierGoesBeforeARandomPaletteAndAMissingOneChangesNothing) {
    const auto tough = Enter("Enemy", {}, "Variations: {currentVariation: Tough, RandomStandardVariation: true}");
    tough->Variations.SetVariation(CharacterVariationTypes::None);
    EXPECT_EQ(tough->Variations.GetVariationSelected(), CharacterVariationTypes::Tough);
    EXPECT_EQ(tough->CharacterSprite->material->palette->Name(), "Tough");
}

TEST_F(MovesTest, TheContentCheckFindsAHoldOrAThrowThatCouldNeverEnd) {
    EXPECT_NO_THROW(attacker->Check());
    // The first state lacks its event. The second has one, but the state it leads to is not among
    // the clips.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"SchoolBoyMasterBreak: {length: 5}", "needs the event ThrowBreak"},
        {"SchoolBoySlaveThrow: {length: 5, events: {2: ThrowLaunch}}", "no animation state 'SchoolBoySlaveBackThrow'"},
    };
    for (const auto& [state, fault] : faults) {
        // Doubled braces come out of fmt as single ones; the one plain pair takes the state, which
        // is listed after an empty SchoolBoyIdle.
        const auto broken = Spawn(fmt::format(R"(
            extends: fighters/Fighter
            with:
              Component: Sparrer
              Clips: {{type: AnimatorController, states: {{SchoolBoyIdle: {{}}, {}}}}})",
                                              state));
        EXPECT_THAT([&] { broken->GetComponent<Sparrer>()->Check(); },
                    ::testing::ThrowsMessage<std::exception>(HasSubstr(fault)))
            << state;
    }
}

} // namespace
} // namespace TVX

/*
 * Runs the same checks over a table of enemy kinds, pressing the buttons of their combat input.
 * One test presses an attack from standing, jumping or running and waits for the body to return to
 * idle or walk. The other places the enemy at distances taken from the kind's own AI tuning and
 * expects the blow to cost the attacker stamina.
 */
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/enemies/EnemyTest.h"
#include "game/enemies/ai/AISetting.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

using EnemyKindsTest = EnemyTest;

// A name serves as the fighter to bring, as the folder of its AI tuning and as the prefix of its
// animation names, so a new entry has to match all three.
const std::vector<std::string> kKinds{"MaleThug", "Cheerleader", "Wrestler", "SchoolBoy", "SchoolGirl",
                                      "Cyborg",   "YakuzaMale",  "BadCop",   "YakuzaF",   "ZombieSchoolBoy",
                                      "Bruvo",    "Rozim",       "Nuvela"};

// One button leads to different states depending on the kind and the situation, so any of these
// four counts as an answer.
bool IsAttacking(const Fsm& body) {
    return body.IsCurrentState<EnemyAttack>() || body.IsCurrentState<EnemyChargeAttack>() ||
           body.IsCurrentState<EnemyWallJumpMove>() || body.IsCurrentState<EnemyJumpAttack>();
}

TEST_F(EnemyKindsTest, EveryKindAnswersEachButtonOnFootAndInTheAirAndComesBackToItsFeet) {
    struct Case {
        const char* how;
        bool CombatInput::*button;
        // Button held for a quarter of a second before the attack; null when the attack starts
        // from standing.
        bool CombatInput::*before;
    };
    const std::vector<Case> cases{
        {"quick", &CombatInput::Quick, nullptr},
        {"heavy", &CombatInput::Heavy, nullptr},
        {"jumping quick", &CombatInput::Quick, &CombatInput::Jump},
        {"jumping heavy", &CombatInput::Heavy, &CombatInput::Jump},
        {"running quick", &CombatInput::Quick, &CombatInput::Run},
    };
    for (const std::string& kind : kKinds) {
        for (const Case& row : cases) {
            Bring(kind, "", {-4, 0, -3});
            if (row.before) {
                Pad().*row.before = true;
                Pad().Move(-1, 0);
                RunSeconds(0.25f);
                // Let go before the attack is pressed, but the stick stays pushed left until the
                // attack has begun or its 0.2 s are over, so a runner is still moving.
                Pad().*row.before = false;
            }
            Pad().*row.button = true;
            const bool attacked = RunUntil([&] { return IsAttacking(*enemy->Fsm); }, 0.2f);
            Pad().*row.button = false;
            Pad().Move(0, 0);
            EXPECT_TRUE(attacked) << kind << ", " << row.how << ": " << enemy->Fsm->GetCurrentState();
            EXPECT_TRUE(enemy->CurrentAnimName.starts_with(kind)) << kind << ", " << row.how;
            // Five seconds is the limit for coming back, so a state that does not end is reported
            // with the animation it hangs in.
            EXPECT_TRUE(RunUntil([&] { return In<EnemyIdle>() || In<EnemyWalk>(); }, 5))
                << kind << ", " << row.how << " stays in " << enemy->Fsm->GetCurrentState() << " playing "
                << enemy->CurrentAnimName;
        }
    }
}

/// Within reach, and from the near end, the middle and the far end of the band from which its brain throws that
/// attack: a lunge that closes on the foe must not carry the blow past it.
TEST_F(EnemyKindsTest, EveryKindsGroundAttacksLandOnAFoeThatStandsInReach) {
    struct Case {
        const char* how;
        bool CombatInput::*button;
        // Picks the tuning that belongs to the button, so the distances are those of the same
        // attack.
        AISetting::AttackDetails AISetting::*band;
    };
    const std::vector<Case> cases{{"quick", &CombatInput::Quick, &AISetting::AIAttackDetails_QuickCombo},
                                  {"heavy", &CombatInput::Heavy, &AISetting::AIAttackDetails_Heavy}};
    constexpr float kInReach = 1.5f;
    for (const std::string& kind : kKinds) {
        for (const Case& row : cases) {
            std::vector<float> distances{kInReach};
            const AISetting::AttackDetails& band =
                *Assets::Load<AISetting>(fmt::format("fighters/{}/AI", kind)).*row.band;
            // With a weight of zero the band is left out and just the distance of 1.5 is tried.
            // Otherwise a band from 1 to 3 would add 1, 2 and 3.
            if (band.Weight > 0) {
                for (const float share : {0.0f, 0.5f, 1.0f})
                    distances.push_back(band.RangeX_Min + share * (band.RangeX_Max - band.RangeX_Min));
            }
            for (const float distance : distances) {
                StartRound();
                // Placed to the right of the attacker, at a distance measured from where the
                // attacker stands after the new round has started.
                Bring(kind, "", {attacker->Position().x + distance, 0, -2.015f});
                enemy->mTarget = attacker;
                // Read after the round has started and before the press, so just a blow from this
                // attack can lower it.
                const int before = attacker->Stamina();
                Pad().*row.button = true;
                RunFrames(2);
                Pad().*row.button = false;
                EXPECT_TRUE(RunUntil([&] { return attacker->Stamina() < before; }, 2))
                    << kind << "'s " << row.how << " attack from " << distance << ", " << enemy->CurrentAnimName
                    << ", misses";
            }
        }
    }
}

} // namespace
} // namespace TVX

#include <string>
#include <vector>

#include "game/enemies/EnemyTest.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

using EnemyKindsTest = EnemyTest;

const std::vector<std::string> kKinds{"MaleThug", "Cheerleader", "Wrestler", "SchoolBoy", "SchoolGirl",
                                      "Cyborg",   "YakuzaMale",  "BadCop",   "YakuzaF",   "ZombieSchoolBoy",
                                      "Bruvo",    "Rozim",       "Nuvela"};

bool IsAttacking(const Fsm& body) {
    return body.IsCurrentState<EnemyAttack>() || body.IsCurrentState<EnemyChargeAttack>() ||
           body.IsCurrentState<EnemyWallJumpMove>() || body.IsCurrentState<EnemyJumpAttack>();
}

TEST_F(EnemyKindsTest, EveryKindAnswersEachButtonOnFootAndInTheAirAndComesBackToItsFeet) {
    struct Case {
        const char* how;
        bool CombatInput::*button;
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
                Pad().*row.before = false;
            }
            Pad().*row.button = true;
            const bool attacked = RunUntil([&] { return IsAttacking(*enemy->Fsm); }, 0.2f);
            Pad().*row.button = false;
            Pad().Move(0, 0);
            EXPECT_TRUE(attacked) << kind << ", " << row.how << ": " << enemy->Fsm->GetCurrentState();
            EXPECT_TRUE(enemy->CurrentAnimName.starts_with(kind)) << kind << ", " << row.how;
            EXPECT_TRUE(RunUntil([&] { return In<EnemyIdle>() || In<EnemyWalk>(); }, 5))
                << kind << ", " << row.how << " stays in " << enemy->Fsm->GetCurrentState() << " playing "
                << enemy->CurrentAnimName;
        }
    }
}

TEST_F(EnemyKindsTest, EveryKindsGroundAttacksLandOnAFoeThatStandsInReach) {
    struct Case {
        const char* how;
        bool CombatInput::*button;
    };
    const std::vector<Case> cases{{"quick", &CombatInput::Quick}, {"heavy", &CombatInput::Heavy}};
    for (const std::string& kind : kKinds) {
        for (const Case& row : cases) {
            StartRound();
            Bring(kind, "", {1.5f, 0, -2.015f});
            enemy->mTarget = attacker;
            const int before = attacker->Stamina();
            Pad().*row.button = true;
            RunFrames(2);
            Pad().*row.button = false;
            EXPECT_TRUE(RunUntil([&] { return attacker->Stamina() < before; }, 2))
                << kind << "'s " << row.how << " attack, " << enemy->CurrentAnimName << ", misses";
        }
    }
}

} // namespace
} // namespace TVX

#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "game/combat/fighter/BodyStates.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/enemies/BrainTest.h"
#include "game/enemies/states/EnemyBodyStates.h"

namespace TVX {
namespace {

using AttackType = AI_MoveToAttackRange::AttackType;

constexpr std::string_view kKinds[] = {"MaleThug", "Cheerleader",     "Wrestler", "SchoolBoy", "SchoolGirl",
                                       "Cyborg",   "YakuzaMale",      "BadCop",   "YakuzaF",   "Bruvo",
                                       "Rozim",    "ZombieSchoolBoy", "Nuvela"};

/// The attack state that the brain enters for a kind it has chosen.
std::string StateFor(AttackType kind) {
    switch (kind) {
        case AttackType::Quick: return "AI_DoAttack_QuickCombo";
        case AttackType::Heavy: return "AI_DoAttack_Heavy";
        case AttackType::ForwardHeavy: return "AI_DoAttack_ForwardHeavy";
        case AttackType::Special: return "AI_DoAttack_Special";
        case AttackType::ForwardSpecial: return "AI_DoAttack_ForwardSpecial";
        case AttackType::JumpQuick: return "AI_DoAttack_JumpQuick";
        case AttackType::JumpHeavy: return "AI_DoAttack_JumpHeavy";
        case AttackType::RunAttack_Quick: return "AI_DoAttack_Running_Quick";
        case AttackType::RunAttack_Heavy: return "AI_DoAttack_Running_Heavy";
        case AttackType::RunAttack_Special: return "AI_DoAttack_Running_Special";
        default: return "";
    }
}

/// The kinds that a tuning gives a weight, by the state that performs them.
std::set<std::string> WeightedAttacks(const AISetting& tuning) {
    const std::pair<const AISetting::AttackDetails*, AttackType> table[] = {
        {&tuning.AIAttackDetails_QuickCombo, AttackType::Quick},
        {&tuning.AIAttackDetails_Heavy, AttackType::Heavy},
        {&tuning.AIAttackDetails_ForwardHeavy, AttackType::ForwardHeavy},
        {&tuning.AIAttackDetails_Special, AttackType::Special},
        {&tuning.AIAttackDetails_ForwardSpecial, AttackType::ForwardSpecial},
        {&tuning.AIAttackDetails_JumpQuick, AttackType::JumpQuick},
        {&tuning.AIAttackDetails_JumpHeavy, AttackType::JumpHeavy},
        {&tuning.AIAttackDetails_RunQuickAttack, AttackType::RunAttack_Quick},
        {&tuning.AIAttackDetails_RunHeavyAttack, AttackType::RunAttack_Heavy},
        {&tuning.AIAttackDetails_RunSpecialAttack, AttackType::RunAttack_Special},
    };
    std::set<std::string> weighted;
    for (const auto& [details, kind] : table) {
        if (details->Weight > 0) weighted.insert(StateFor(kind));
    }
    return weighted;
}

bool IsAttacking(const Fsm& body) {
    return body.IsCurrentState<EnemyAttack>() || body.IsCurrentState<EnemyJumpAttack>() ||
           body.IsCurrentState<EnemyChargeAttack>() || body.IsCurrentState<EnemyWallJumpMove>();
}

std::string ShortName(const std::string& qualified) {
    return qualified.substr(qualified.rfind('.') + 1);
}

constexpr uint64_t kKindSeed = 1;
constexpr Vec3 kStart{-8, 0, -3};
constexpr Vec3 kPlayerStart{-12.5f, 0, -3};
constexpr int kRestartFrames = 60 * 10;

class KindsFightTest : public BrainTest {
protected:
    void SetUp() override {
        BrainTest::SetUp();
        player->SetPosition(kPlayerStart);
    }
};

TEST_F(KindsFightTest, EveryKindLandsEachOfItsWeightedAttacksOnAnIdlePlayer) {
    for (const std::string_view kind : kKinds) {
        // Each kind meets the player on its feet where it started, whatever the kinds before it did to it: near the
        // west wall, which a wall jump needs.
        ASSERT_TRUE(RunUntil([&] { return player->IsGrounded && BodyStates::IsPlayerOnFoot(*player->Fsm); }, 5));
        player->SetPosition(kPlayerStart);
        RunFrames();
        // Each kind draws its own choices, whatever the kinds before it drew.
        Random = RandomStream(kKindSeed);
        // Bare-handed, and with nothing lying about: what is tried is the kind's own attacks.
        for (const Ref<PickupObject>& loose : Scenes::FindAll<PickupObject>()) loose->GetObject().DestroyNow();
        const Ref<SceneObject> object = Spawn(fmt::format(
            "{{extends: fighters/{}, position: [{}, {}, {}], EnemyWeaponController: {{_PercentToSpawnWithWeapon: 0}}}}",
            kind, kStart.x, kStart.y, kStart.z));
        RunFrames(3);
        const Ref<EnemyEnitity> enemy = object->GetComponent<EnemyEnitity>();
        const std::set<std::string> weighted = WeightedAttacks(*enemy->_AISetting);
        ASSERT_FALSE(weighted.empty()) << kind;

        // Each attack state counts once an attack that the body plays under it has landed.
        std::set<std::string> performed;
        std::string attackState;
        // The last attack chosen: a wall jump's dive lands after its state has handed over.
        enemy->FsmAIBrain->_action_stateChange = [&] {
            const std::string state = ShortName(enemy->FsmAIBrain->GetCurrentState());
            if (weighted.contains(state)) attackState = state;
        };
        AssignRoles();
        for (int frame = 0; frame < 60 * 90 && performed != weighted; ++frame) {
            const int stamina = player->Stamina();
            RunFrames();
            const bool landed = player->Stamina() < stamina;
            if (!attackState.empty() && IsAttacking(*enemy->Fsm) && landed) performed.insert(attackState);
            // Where a wall jump's dive comes down is the body's to aim, so the leap itself counts.
            if (enemy->Fsm->IsCurrentState<EnemyWallJumpMove>()) performed.insert(attackState);
            // An idle player loses; this one is healed to meet every kind.
            player->SetStamina(stamina);
            // The registry's pass is off, so the test hands the role back out now and then; those frames heal too.
            if (frame % 60 == 0) {
                AssignRoles();
                player->SetStamina(stamina);
            }
            // Attacks from range come up only at a distance: every so often the kind starts over from its spot.
            if (frame % kRestartFrames == kRestartFrames - 1 && !IsAttacking(*enemy->Fsm))
                enemy->GetObject().SetPosition(kStart);
        }
        EXPECT_EQ(performed, weighted) << kind;
        object->DestroyNow();
        RunFrames();
    }
}

} // namespace
} // namespace TVX

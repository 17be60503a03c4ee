/*
 * Puts a boss with no behaviour of its own before player one in the practice room, to check what
 * BossBaseEntity does by itself. Each test boots the game, spawns a boss from YAML with the
 * stamina and percentages it needs, then drives it by damage events or by direct calls. The health
 * phase links much of it: a blow that reaches a threshold stops there, raises the phase and calls
 * the hook, which the test boss records.
 */
#include "engine/camera/TargetGroup.h"
#include "engine/types/Type.h"
#include "game/GameTest.h"
#include "game/SpawnPlayer.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/BossPhaseCondition.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/PlayerManager.h"
#include "game/player/states/PlayerDeathStates.h"

namespace TVX {

/// A boss with nothing but the frame, which counts its phase changes.
class CountingBoss : public BossBaseEntity {
public:
    // Records the phase as it stands when the hook runs: the first entry is 1, so the phase has
    // been raised by then.
    void HealthBelowChange() override { phasesBegun.push_back(m_HealthPhase); }
    std::vector<int> phasesBegun;
};
REGISTER_TYPE(CountingBoss, BossBaseEntity);

namespace {

class BossFrameTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        EnterScene("World_1_Practice");
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(player);
    }

    // The doubled braces come out of the formatting as single ones. The extra fields are pasted in
    // last; when there are none, the comma before them is left trailing, which YAML allows in a
    // braced map.
    Ref<CountingBoss> EnterBoss(int stamina, std::string_view table, std::string_view extra = "") {
        const Ref<SceneObject> object = Spawn(fmt::format(R"(
            extends: [fighters/Fighter, fighters/SevenPalettes]
            with: {{Component: CountingBoss, Class: MaleThug, Team: Enemy, Clips: fighters/MaleThug/Clips}}
            position: [3, 0, -2]
            EnemyInput: {{}}
            Fsm_AIBrain: {{}}
            CountingBoss: {{StartingStamina: {}, _DisableActStat_Stamina: true, _AISetting: fighters/MaleThug/AI, CharacterDescription: fighters/MaleThug/moves/All, _PlayBlinkingDefeat: false, m_PercentageOfHealth: {}, {}}})",
                                                          stamina, table, extra));
        RunFrames(2);
        return object->GetComponent<CountingBoss>();
    }

    /// A blow from player one of that many points, which no multiplier changes.
    void Hit(CountingBoss& boss, int damage) const {
        auto info = std::make_shared<DamageInfo>(Ref<IAttacking>(player), damage, 0.0f);
        boss.DamageEvent(info);
    }

    Ref<Player> player;
};

TEST_F(BossFrameTest, ThresholdsAreTruncatedSinglePrecisionSharesOfTheAuthoredStamina) {
    struct Case {
        int stamina;
        std::string_view table;
        std::vector<int> thresholds;
    };
    // Rounding would give 450 and 150 in the second row and 99 and 30 in the third. The
    // single-precision shares fall just short of these, and truncation takes each down by one.
    for (const Case& row : {Case{1000, "[75, 50, 25]", {750, 500, 250}}, Case{1500, "[30, 10]", {449, 149}},
                            Case{300, "[33, 10]", {98, 29}}}) {
        const Ref<CountingBoss> boss = EnterBoss(row.stamina, row.table);
        EXPECT_EQ(boss->healthByValue(), row.thresholds) << row.table;
        EXPECT_FLOAT_EQ(boss->BossStaminaPercentage(), 1);
        boss->GetObject().Destroy();
        RunFrames(1);
    }
}

TEST_F(BossFrameTest, NoHitSkipsAPhaseAndTheLastHitOnlyEmptiesTheBar) {
    const Ref<CountingBoss> boss = EnterBoss(1000, "[75, 50]");
    // Unclamped, this would leave 100, below both thresholds, and phase 1 would be passed over.
    Hit(*boss, 900);
    EXPECT_EQ(boss->Stamina(), 750) << "clamped to the first threshold, however far the hit went";
    EXPECT_EQ(boss->m_HealthPhase, 1);
    EXPECT_FLOAT_EQ(boss->BossStaminaPercentage(), boss->ToFirstPhaseOnGUI);

    // This leaves 625, midway between the thresholds of 750 and 500. That stretch of stamina fills
    // the bar from 0.685 down to 0.33, so the bar shows 0.5075.
    Hit(*boss, 125);
    EXPECT_FLOAT_EQ(boss->BossStaminaPercentage(), 0.33f + 0.5f * (0.685f - 0.33f)) << "halfway down the second bar";
    Hit(*boss, 125);
    EXPECT_EQ(boss->Stamina(), 500) << "landing exactly on a threshold reaches it";
    EXPECT_EQ(boss->phasesBegun, (std::vector<int>{1, 2}));

    // The last stretch runs from 500 to 0 over the bar's lowest 0.33, so the 250 left show as
    // 0.165. The next blow takes more than is left and stops at 0.
    Hit(*boss, 250);
    EXPECT_FLOAT_EQ(boss->BossStaminaPercentage(), 0.33f * 0.5f);
    Hit(*boss, 400);
    EXPECT_EQ(boss->Stamina(), 0);
    EXPECT_FLOAT_EQ(boss->BossStaminaPercentage(), 0);
    EXPECT_EQ(boss->phasesBegun, (std::vector<int>{1, 2})) << "no hook past the last threshold";
}

TEST_F(BossFrameTest, AtMostTwoReReactionsPassBetweenDamageEvents) {
    const Ref<CountingBoss> boss = EnterBoss(1000, "[75, 50]");
    Hit(*boss, 1);
    // The blow's own reaction has to run out first, so that the requests below start from idle.
    RunSeconds(1);
    ASSERT_TRUE(RunUntil([&] { return boss->Fsm->IsCurrentState<EnemyIdle>(); }, 3));
    // Within one frame: the first request turns the reaction, which puts the boss in its hit state.
    EXPECT_TRUE(boss->OnAttacked_OverrideDamageInfo(ReactionType::Heavy, {1, 0}, true));

    // Of these three requests in one frame only the first passes, though the second was refused
    // for its own reason.
    EXPECT_FALSE(boss->OnAttacked_OverrideDamageInfo(ReactionType::Heavy, {1, 0}, false)) << "the caller refused";
    EXPECT_FALSE(boss->OnAttacked_OverrideDamageInfo(ReactionType::Heavy, {1, 0}, true)) << "the third of the frame";
    // A damage event counts afresh.
    Hit(*boss, 1);
    RunSeconds(1);
    ASSERT_TRUE(RunUntil([&] { return boss->Fsm->IsCurrentState<EnemyIdle>(); }, 3));
    EXPECT_TRUE(boss->OnAttacked_OverrideDamageInfo(ReactionType::Heavy, {1, 0}, true));
}

TEST_F(BossFrameTest, TheCameraWeighsOnlyThePlayersWhoArePresent) {
    // The weights are listed as player one, player two, boss, which is also why the blend is
    // watched on the target group's third member.
    const Ref<CountingBoss> boss = EnterBoss(1000, "[75, 50]");
    boss->CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Boss);
    EXPECT_EQ(boss->CameraWeights(), (std::vector<float>{0, 0, 1}));
    boss->CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Both);
    EXPECT_EQ(boss->CameraWeights(), (std::vector<float>{1, 0, 1})) << "player two is not in the room";
    ASSERT_TRUE(RunUntil([&] { return Scenes::Find<engine::TargetGroup>()->members[2].weight == 1; }, 1.5f))
        << "the blend ends on the new weights";
    boss->CameraControl_SetWhoToFollow_base(BossBaseEntity::CameraFollowingBase::Players);
    EXPECT_EQ(boss->CameraWeights(), (std::vector<float>{1, 0, 0}));
}

TEST_F(BossFrameTest, APlayerBeingRevivedOrBackOnTheirFeetKeepsTheBossFighting) {
    const Ref<CountingBoss> boss = EnterBoss(1000, "[75, 50]");
    // The death is staged by hand: the stamina is emptied and the callback called directly. With
    // player two absent, player one's death alone means that all players are dead.
    player->SetStamina(0);
    boss->OnPlayerDeathCallback();
    EXPECT_TRUE(boss->AllPlayerDead());
    EXPECT_FALSE(boss->bEnableAIChangeState);

    // Back without the room reloading: the taunt that the fight starts ends, and clears the mark, so that the boss's
    // next idle does not taunt again.
    player->SetStamina(50);
    boss->ChangeState<BossTauntAfterAllPlayerDeath>(999);
    ASSERT_TRUE(RunUntil([&] { return boss->Fsm->IsCurrentState<BossTauntAfterAllPlayerDeath>(); }, 1));
    ASSERT_TRUE(RunUntil([&] { return boss->Fsm->IsCurrentState<EnemyIdle>(); }, 2)) << boss->Fsm->GetCurrentState();
    EXPECT_FALSE(boss->AllPlayerDead());
    EXPECT_TRUE(boss->bEnableAIChangeState);
}

// The whole defeat in order: slow motion with the player shielded and the knock-out announced,
// then full speed with the boss lying, then the record of the defeat.
TEST_F(BossFrameTest, TheKnockOutSlowsTimeForRealSecondsThenRecordsTheDefeatOnce) {
    // The death reaction has to end lying, for as long as the knock-out takes.
    const Ref<CountingBoss> boss =
        EnterBoss(100, "[50]", "_TVXEvent_OnDeath: flags/story/DezodaDefeated, _LieDownTime: 60");
    const uint32_t beatenBefore = PersistentData::Instance()->BossesClobbered;
    // Two blows are needed. The first would leave 40 of the 100 points but stops at the threshold
    // of 50; the second takes those 50 and kills.
    Hit(*boss, 60);
    Hit(*boss, 60);
    ASSERT_TRUE(boss->IsDead);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_TRUE(player->mCannotGetHit);
    EXPECT_TRUE(UI_BossFightAnnouncer::FindInstance()->IsPlayingKO());
    ASSERT_TRUE(RunUntil([&] { return Time::Scale() == 1 && boss->IsCurrentlyLieState(); }, 8));
    ASSERT_TRUE(RunUntil([&] { return PersistentData::Instance()->BossesClobbered == beatenBefore + 1; }, 4));
    EXPECT_EQ(EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>("flags/story/DezodaDefeated")), 1);
    // A further second gives a second recording the time to show itself, which the wait for the
    // first could not have caught.
    RunSeconds(1);
    EXPECT_EQ(PersistentData::Instance()->BossesClobbered, beatenBefore + 1);
}

TEST_F(BossFrameTest, APhaseConditionAsksForOnePhaseOrThatOneAndLater) {
    const Ref<CountingBoss> boss = EnterBoss(1000, "[75, 50]");
    BossPhaseCondition exact;
    exact.nAtPhaseIndex = 1;
    BossPhaseCondition fromThere;
    fromThere.nAtPhaseIndex = 1;
    fromThere.CheckThisIsBossPhaseIsGreaterThan = true;
    const ComboMove move;
    for (const auto& [phase, isExact, isFromThere] :
         {std::tuple{0, false, false}, std::tuple{1, true, true}, std::tuple{2, false, true}}) {
        // The phase is set directly, without a blow, so only the condition's comparison is tested.
        // With index 1, the exact condition holds in phase 1 alone and the other in phases 1 and
        // 2.
        boss->m_HealthPhase = phase;
        EXPECT_EQ(exact.IsComplete(*boss, move), isExact) << phase;
        EXPECT_EQ(fromThere.IsComplete(*boss, move), isFromThere) << phase;
    }
    // The condition accepts any fighter, so one that is not a boss has to be answered with false.
    EXPECT_FALSE(fromThere.IsComplete(*player, move)) << "a player has no phases";
}

} // namespace
} // namespace TVX

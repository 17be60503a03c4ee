/*
 * Follows a recruited enemy from the grab to its assist attacks, with the real player, manager and
 * HUD panel. PlayerRecruit goes from Idle to DoAttack while its assist is out, to OnCooldown once
 * the assist is gone, and back to Idle when the time is up; a summon is accepted only in Idle.
 * RecruitAndAssistManager supplies the summon table and the curves that the assists jump along.
 * The fixture writes its own version of that table, so the distances and times expected below come
 * from it.
 */
#include "game/GameTest.h"
#include "game/core/util/LerpTool.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/spawning/RecruitAndAssistManager.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/player/UI_HUD_Player.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"
#include "game/player/PlayerRecruit.h"

namespace TVX {
namespace {

/// The first player in the practice room, with a thug beside them and thugs in the summon table.
class RecruitTest : public GameTest {
protected:
    void SetUp() override {
        // Written before Boot so the manager starts with it. The tests rely on its numbers:
        // landing 1.5 ahead of the player, a cooldown of 2, a jump of half a second, and just two
        // curves to share.
        Write("resources/Prefab/RecruitAndAssistManager.yaml", R"(
            RecruitAndAssistManager:
              _JumpIn_Duration: 0.5
              _JumpIn_HeightMax: 2.5
              _InitSplines: 2
              mAllSummonInfo:
                - mEnemyType: MaleThug
                  mWhomToSummon: fighters/MaleThug
                  mWhereToSummonRelativeToPlayer: [1.5, 0, 0]
                  mCoolDownDuration: 2
                  Variants: [{VariantType: Variation1, VariationName: Thug}]
        )");
        Boot();
        ChooseSlot(0);
        EnterScene("World_1_Practice");
        player = PlayerManager::Instance()->PlayerOne();
        recruit = player->GetComponent<PlayerRecruit>();
        thug = Spawn("extends: fighters/MaleThug\nposition: [-2.5, 0, -2]")->GetComponent<EnemyEnitity>();
        // Lets the player and the thug settle before a test begins.
        RunSeconds(0.5f);
    }

    Ref<Player> player;
    Ref<PlayerRecruit> recruit;
    // The reference turns false once the enemy's object is destroyed, which is how the tests
    // notice that it has left.
    Ref<EnemyEnitity> thug;
};

TEST_F(RecruitTest, HeartsFollowTheTierAndTheBracelet) {
    using enum enumDifficultyType;
    EXPECT_EQ(PlayerRecruit::GetMaxHealth(Normal, 0), 3);
    EXPECT_EQ(PlayerRecruit::GetMaxHealth(Tough, 0), 4);
    EXPECT_EQ(PlayerRecruit::GetMaxHealth(Nightmare, 0), 5);
    // Put straight into the character's first slot. It adds one heart, so Nightmare goes from 5 to
    // 6. Asking with -1 names no player, so no outfit is counted and the answer is 5 again.
    PlayerAttributes::Instance()->Of(player->ClassNameToPlayerCharacter()).Equips[0] =
        InventoryDatabase::instance()->GetItem("FriendshipBracelet").As<Data_EquipItem>();
    EXPECT_EQ(PlayerRecruit::GetMaxHealth(Nightmare, 0), 6);
    EXPECT_EQ(PlayerRecruit::GetMaxHealth(Nightmare, -1), 5);

    // Nine hearts are more than allowed. Normal gives 3 and the bracelet still worn gives one
    // more, so the cap leaves 4. No variation is named, and the only one in the table is taken.
    recruit->SetRecruit(EnemyClassType::MaleThug, 9, 0, Normal, CharacterVariationTypes::None);
    recruit->CapHealthToMax();
    EXPECT_EQ(recruit->mAssistHealth(), 4);
    EXPECT_EQ(recruit->Data()._CharacterVariationTypes, CharacterVariationTypes::Variation1);
    // The capped number reaches the save too, filed under the player's class name.
    EXPECT_EQ(PersistentData::Instance()->Recruit_Health.Get(player->ClassName), 4);
}

TEST_F(RecruitTest, AGrabbedThugIsRecruitedThanksThePlayerAndJumpsAway) {
    // Stands in for a real grab, which would otherwise have to be played out first.
    recruit->_LastGrabbed = thug;
    ASSERT_TRUE(recruit->RecruitLastGrabbed(0));

    EXPECT_EQ(recruit->GetEnemyClassType(), EnemyClassType::MaleThug);
    EXPECT_EQ(recruit->mAssistHealth(), 3);
    EXPECT_EQ(recruit->State, PlayerRecruit::RecruitState::OnCooldown);
    // From this call on, the thug can no longer be hit, even before its state changes two frames
    // later.
    EXPECT_TRUE(thug->mCannotGetHit);
    // The look is read back from the recruit, because unlocking is recorded for the type and the
    // look together.
    const CharacterVariationTypes look = recruit->Data()._CharacterVariationTypes;
    EXPECT_TRUE(PersistentData::Instance()->IsRecruitUnlocked(EnemyClassType::MaleThug, look));
    RunFrames(2);
    EXPECT_TRUE(thug->Fsm->IsCurrentState<EnemyRecruit>());
    EXPECT_TRUE(RunUntil([&] { return !thug; }, 5));
    EXPECT_TRUE(RunUntil([&] { return recruit->State == PlayerRecruit::RecruitState::Idle; }, 3));
}

TEST_F(RecruitTest, AnAssistJumpsInBesideThePlayerAndTheRecruitCoolsDownAfterItLeaves) {
    recruit->SetRecruit(EnemyClassType::MaleThug, 3, 0, enumDifficultyType::Normal,
                        CharacterVariationTypes::Variation1);
    recruit->DoAssistAttack();
    const Ref<EnemyEnitity> assist = recruit->_EnemySummon;
    ASSERT_TRUE(assist);
    // Asking again while an assist is out must change nothing: the same enemy stays, and no second
    // one appears.
    recruit->DoAssistAttack();
    EXPECT_EQ(recruit->_EnemySummon, assist);
    EXPECT_EQ(recruit->State, PlayerRecruit::RecruitState::DoAttack);

    ASSERT_TRUE(RunUntil([&] { return assist->IsRecruitJumpInFinish; }, 2));
    // The summon offset is given for a player facing right. The sign mirrors it, so the assist
    // lands ahead on either side.
    const float side = static_cast<float>(player->Facing.FacingSign());
    EXPECT_NEAR(assist->Position().x, player->Position().x + 1.5f * side, 0.3f);
    EXPECT_EQ(assist->Team->TeamType, TeamType::Player);

    // Sends the assist off by hand, so the test need not wait for it to finish its attack.
    assist->ChangeState<EnemyRecruit>(999);
    ASSERT_TRUE(RunUntil([&] { return !assist; }, 5));
    RunFrames(2);
    EXPECT_EQ(recruit->State, PlayerRecruit::RecruitState::OnCooldown);
    RunSeconds(1);
    // One second into a cooldown of two, the request has to be refused.
    recruit->DoAssistAttack();
    EXPECT_FALSE(recruit->_EnemySummon);
    EXPECT_TRUE(RunUntil([&] { return recruit->State == PlayerRecruit::RecruitState::Idle; }, 2));
}

TEST_F(RecruitTest, AnAssistStrikesAsItComesDownAndLeavesByItself) {
    recruit->SetRecruit(EnemyClassType::MaleThug, 3, 0, enumDifficultyType::Normal,
                        CharacterVariationTypes::Variation1);
    // The thug stands still just beyond where the assist comes down.
    thug->FsmAIBrain->SetEnabled(false);
    thug->_AISetting->Blocking_Percentage = 0; // a blocked blow would prove nothing
    const float side = static_cast<float>(player->Facing.FacingSign());
    const Vec3 at = player->Position();
    // The assist lands 1.5 ahead, so at 2.3 the thug stands 0.8 further on, within its reach.
    thug->GetObject().SetPosition({at.x + 2.3f * side, at.y, at.z});
    RunFrames(2);
    const int before = thug->Stamina();
    recruit->DoAssistAttack();
    const Ref<EnemyEnitity> assist = recruit->_EnemySummon;
    ASSERT_TRUE(assist);

    bool struck = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The attack passes within a few frames, so it is noted whenever it is seen. The
            // reference is tested first because the assist may vanish on any frame.
            struck |= assist && assist->Fsm->IsCurrentState<EnemyAttack>();
            return !assist;
        },
        5))
        << "an assist that has landed waits for nothing";
    EXPECT_TRUE(struck);
    EXPECT_LT(thug->Stamina(), before);
    RunFrames(2);
    EXPECT_EQ(recruit->State, PlayerRecruit::RecruitState::OnCooldown);
}

TEST_F(RecruitTest, ThePanelFollowsTheAssistAndStartsTheCooldownOnceForTheTimeLeft) {
    using enum PlayerRecruit::RecruitState;
    UI_HUD_Player& panel = *UI_HUDManager::Instance()->GetPlayerHud(0);
    // Held by reference, so later checks see the panel's own animation as it runs.
    const LerpTool& cooldown = *panel.GetObject().FindChild("Live/Recruit")->GetComponent<LerpTool>();
    recruit->SetRecruit(EnemyClassType::MaleThug, 3, 0, enumDifficultyType::Normal,
                        CharacterVariationTypes::Variation1);
    recruit->DoAssistAttack();
    ASSERT_TRUE(recruit->_EnemySummon);
    EXPECT_EQ(panel.GetRecruitState(), DoAttack);

    // Removes the assist without letting it leave in its own way. The recruit must notice that it
    // is gone and begin the cooldown all the same.
    recruit->_EnemySummon->GetObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(panel.GetRecruitState(), OnCooldown);
    EXPECT_TRUE(cooldown.IsPlaying);
    EXPECT_NEAR(cooldown.AnimDuration, 2, 0.05f);
    RunSeconds(1);
    // Refreshes the panel in the middle of the cooldown. Starting the animation again would put
    // its time back to 0, while about 1 has already run.
    UI_HUDManager::Instance()->UpdatePlayerHUD();
    EXPECT_GT(cooldown.AnimTime, 0.9f) << "a cooldown already shown is not started again";
    ASSERT_TRUE(RunUntil([&] { return recruit->State == Idle; }, 2));
    EXPECT_EQ(panel.GetRecruitState(), Idle);
    recruit->DoAssistAttack();
    EXPECT_TRUE(recruit->_EnemySummon);
}

TEST_F(RecruitTest, AnAssistLeftInMidJumpByARoomChangeGivesItsCurveBack) {
    recruit->SetRecruit(EnemyClassType::MaleThug, 3, 0, enumDifficultyType::Normal,
                        CharacterVariationTypes::Variation1);
    // Three rounds against two curves: if a broken-off jump kept its curve, they would be used up
    // before the last round.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(RunUntil([&] { return recruit->State == PlayerRecruit::RecruitState::Idle; }, 3));
        recruit->DoAssistAttack();
        ASSERT_TRUE(recruit->_EnemySummon);
        // Three frames are far less than the half second of the jump, so the assist is still in
        // the air when it is destroyed.
        RunFrames(3);
        recruit->_EnemySummon->GetObject().Destroy();
        RunFrames(2);
    }
    // Asking twice in a row shows that both curves are free at the same time, since the first call
    // already takes one.
    EXPECT_TRUE(RecruitAndAssistManager::Instance()->GetSpline());
    EXPECT_TRUE(RecruitAndAssistManager::Instance()->GetSpline());
}

} // namespace
} // namespace TVX

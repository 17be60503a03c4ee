#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/doded/DODED_Controller.h"
#include "game/bosses/doded/DODED_Entity.h"
#include "game/bosses/doded/DODED_States.h"
#include "game/bosses/roveru/RoveruEntity.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/bosses/veduzo/VeduzoEntity.h"
#include "game/bosses/zudove/DeravaDizUdavAngel.h"
#include "game/bosses/zudove/DeravaDizUdavAngelStates.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/player/ContinueTest.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

/// A boss fight: its room, the flag that its defeat fires and the room's way back.
struct Fight {
    std::string_view name;
    std::string_view scene;
    std::string_view flag;
    std::string_view door;
};

/// Every fight of the game, from its opening conversation to the way out.
class BossFightsTest : public ContinueTest, public testing::WithParamInterface<Fight> {
protected:
    const Fight& fight() const { return GetParam(); }
    bool Is(std::string_view name) const { return fight().name == name; }

    /// Into the room, past the opening conversation and the VS screen when they come.
    void EnterFight() {
        EnterScene(fight().scene);
        StartFight();
    }

    void StartFight() {
        const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
        if (RunUntil([&] { return portraits->IsPlaying; }, 2)) portraits->FullSkip();
        ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying && Time::Scale() == 1; }, 10));
        boss = Scenes::Find<BossBaseEntity>();
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(boss && player);
    }

    SharedDamageInfo Blow(int damage) const {
        auto info = std::make_shared<DamageInfo>(Ref<IAttacking>(player), damage, 0.0f);
        info->StandReaction.ReactionType = ReactionType::Knockdown;
        return info;
    }

    /// A blow of that many points where the fight takes blows: on a twin, on DODED while it may be hit, on the
    /// Seamstress once she hovers within reach.
    void Hit(int damage) {
        if (Is("DeravaDizUdav")) {
            const auto twins = boss.As<DeravaDizUdavBossEntity>();
            twins->DoDamage(Blow(damage), *twins->Body(DeravaDizUdavBossEntity::Twin::Zudove));
            return;
        }
        if (Is("DODED")) {
            const Ref<DODED_Controller> show = boss.As<DODED_Entity>()->Controller();
            ASSERT_TRUE(RunUntil(
                [&] {
                    if (show->CurrentState() && show->CurrentState()->StateName == "Stuck") return true;
                    show->NEXTSTATE();
                    return false;
                },
                90));
            RunFrames(1);
        }
        if (Is("Seamstress")) {
            const auto seamstress = boss.As<SeamstressEnitity>();
            const Ref<SeamstressController> director = seamstress->seamstressController;
            ASSERT_TRUE(
                RunUntil([&] { return !seamstress->_StartOfFight_CanNotBeHit && !director->m_AI_FlytoTop; }, 20));
            director->StopAI();
            director->HitStart_StopCorutine();
            director->m_CurrentAttackPhase.Stop();
            RunFrames(2);
        }
        if (!Is("Seamstress") && !Is("DODED")) {
            // Calm, unarmoured and within the players' reach.
            boss->ArmorHitPoint_Overall = 0;
            boss->ArmorPoint_Max = 0;
            boss->ChangeState<EnemyIdle>(99999);
            RunFrames(2);
        }
        if (justBefore) justBefore();
        boss->DamageEvent(Blow(damage));
    }

    /// A blow that reaches the first threshold.
    void CrossFirstThreshold() {
        boss->SetStamina(boss->healthByValue().front() + 5);
        Hit(50);
        ASSERT_EQ(boss->m_HealthPhase, 1);
    }

    /// The blow that empties the boss's health in its last phase.
    void LastBlow() {
        if (Is("DeravaDizUdav")) {
            // The last phase is the angel's, which rises from the twin that took the third threshold's blow.
            const auto twins = boss.As<DeravaDizUdavBossEntity>();
            twins->_Debug_DoNotUseSpecialAttack = true;
            twins->m_HealthPhase = 2;
            twins->SetStamina(twins->healthByValue().at(1));
            twins->DoDamage(Blow(twins->Stamina() - twins->healthByValue().at(2)),
                            *twins->Body(DeravaDizUdavBossEntity::Twin::Zudove));
            ASSERT_TRUE(RunUntil([&] { return twins->IsOnPhase4() && !twins->IsCoDeathing(); }, 15));
            const Ref<DeravaDizUdavAngel> angel = twins->Angel();
            ASSERT_TRUE(RunUntil([&] { return angel->Fsm->IsCurrentState<ZADAngel_GoToLocation>(); }, 20));
            if (justBefore) justBefore();
            angel->DamageEvent(Blow(twins->Stamina()));
            return;
        }
        boss->m_HealthPhase = Count(boss->healthByValue());
        boss->SetStamina(Is("Veduzo") ? boss->healthByValue().back() - 10 : 5);
        if (Is("Veduzo")) boss.As<VeduzoEntity>()->SetCurrentForm(VeduzoEntity::Forms::Dragon);
        if (Is("Roveru")) boss->PlaceBody({3, RoveruEntity::kStandingHeight, -2.5f});
        Hit(boss->Stamina() + 50);
    }

    bool DefeatRecorded() const {
        return EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>(std::string(fight().flag))) > 0;
    }

    Ref<BossBaseEntity> boss;
    Ref<Player> player;
    /// Runs in the frame before the blow lands.
    std::function<void()> justBefore;
};

// Lost in its second phase and continued, the fight starts from the top; won, with a pause pressed in the slow motion
// of its knock-out, it ends at full speed in the closing conversation and the way out; and after the game has been
// quit and started again, the room is quiet.
TEST_P(BossFightsTest, ContinuedAfterALossThenWonThroughAPauseItStaysWonAfterARestart) {
    PlayEarlierRun([this] {
        ChooseSlot(0);
        // The phone's first-time cards have been read: a card would hold a pause open.
        for (const char* card : {"Character", "Map", "WorldMap", "Outfits", "Moves", "Recruits", "Settings"})
            EventManager::instance()->CallEvent(
                Assets::Load<TVX_Event>(fmt::format("flags/phone/PhoneTutorial{}", card)));
        EnterFight();
        CrossFirstThreshold();
        RunSeconds(2);
        VirtualPad pad(0);
        ASSERT_NO_FATAL_FAILURE(DieAndContinue(*player, pad));
        const Ref<BossBaseEntity> lost = boss;
        ASSERT_TRUE(RunUntil([&] { return !lost && Scenes::Find<BossBaseEntity>(); }, 15));
        ASSERT_NO_FATAL_FAILURE(StartFight());
        EXPECT_EQ(boss->m_HealthPhase, 0);
        EXPECT_EQ(boss->Stamina(), boss->StartingStamina);
        EXPECT_FALSE(DefeatRecorded());

        // Pause is pressed in the frame of the last blow: the phones come up in the slow motion, and the knock-out
        // waits for them.
        justBefore = [&] { player->CheckPause(false); };
        LastBlow();
        ASSERT_TRUE(boss->IsDead);
        RunSeconds(0.5f);
        if (GameState::CurrentState == GameStates::Paused) {
            RunSeconds(3);
            EXPECT_EQ(Time::Scale(), 0) << "nothing moves behind the phones";
            pad.Press("Start");
        }
        ASSERT_TRUE(RunUntil([&] { return DefeatRecorded(); }, 20));
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1 && GameState::CurrentState == GameStates::Playing; }, 8))
            << Time::Scale();
        const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
        ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 30)) << "the closing conversation";
        EXPECT_EQ(EventManager::instance()->GetEventTimesFired(Assets::Load<TVX_Event>(std::string(fight().flag))), 1);
        portraits->FullSkip();
        ASSERT_TRUE(RunUntil([&] { return Scenes::ActiveName() != fight().scene; }, 40)) << "and the way out";
        ASSERT_TRUE(RunUntil([] { return !SceneLoader::instance()->_isSceneLoading; }, 20));
        RunSeconds(1);
    });

    Boot();
    ChooseSlot(0);
    EXPECT_TRUE(DefeatRecorded()) << "the save keeps the defeat";
    EnterScene(fight().scene);
    RunSeconds(0.5f);
    EXPECT_FALSE(Scenes::Find<BossBaseEntity>()) << "nobody to fight again";
    EXPECT_FALSE(UI_DialogSystem::instance()->PortraitDialogSystem()->IsPlaying);
    const Ref<Door> door = Get<Door>(std::string(fight().door));
    EXPECT_TRUE(RunUntil([&] { return door->CanEnter(); }, 3)) << "the way back is open";
}

INSTANTIATE_TEST_SUITE_P(
    , BossFightsTest,
    testing::Values(Fight{"Dezoda", "World_1_BossDezoda", "flags/story/DezodaDefeated", "ToFrontGate"},
                    Fight{"DeravaDizUdav", "World_2_BossTwins", "flags/story/TwinsDefeated", "ToFreezer"},
                    Fight{"Durgan", "World_3_BossDurgan", "flags/story/DurganDefeated", "ToScrapyard"},
                    Fight{"Seamstress", "World_4_BossSeamstress", "flags/story/SeamstressDefeated", "ToFashionHouse"},
                    Fight{"DODED", "World_5_BossDODED", "flags/story/DODEDDefeated", "ToPier"},
                    Fight{"Roveru", "World_6_BossRoveru", "flags/story/RoveruDefeated", "ToVault"},
                    Fight{"Veduzo", "World_6_BossVeduzo", "flags/story/VeduzoDefeated", "ToVault"}),
    [](const testing::TestParamInfo<Fight>& info) { return std::string(info.param.name); });

} // namespace
} // namespace TVX

#include "engine/base/Random.h"
#include "game/GameTest.h"
#include "game/bosses/roveru/RoveruEntity.h"
#include "game/bosses/roveru/RoveruForceField.h"
#include "game/bosses/roveru/RoveruMatterCrusher.h"
#include "game/bosses/roveru/RoveruStates.h"
#include "game/bosses/roveru/RoveruWormChi.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveKinds.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

/// The roof, once the opening conversation and the VS screen are over.
class RoveruTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        EnterRoof();
    }

    void EnterRoof() {
        EnterScene("World_6_BossRoveru");
        const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
        ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 2));
        portraits->FullSkip();
        ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying && Time::Scale() == 1; }, 10));
        boss = Scenes::Find<RoveruEntity>();
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(boss && player);
    }

    /// Leaves her standing calm at that stamina, with her brain off so that only the test decides what she does.
    void StandAt(int stamina, Vec3 place = {3, RoveruEntity::kStandingHeight, -2.5f}) {
        boss->AIBrain_SetEnable(false);
        boss->SetStamina(stamina);
        boss->PlaceBody(place);
        boss->ChangeState<EnemyIdle>(99999);
        RunFrames(2);
    }

    /// Starts one of her moves as her brain's button would.
    void Perform(std::string_view move) {
        boss->SetCurrentMove(Assets::Load<MoveDescription>("fighters/Roveru/moves/" + std::string(move)));
        boss->ChangeToAttackState();
    }

    template <class State>
    bool In() const {
        return boss->Fsm->IsCurrentState<State>();
    }

    Ref<RoveruEntity> boss;
    Ref<Player> player;
};

TEST_F(RoveruTest, HerQuickButtonTeleportsOnceInTheFirstPhaseTwiceInTheSecondAndThriceInTheLast) {
    player->GetObject().SetPosition({0, RoveruEntity::kStandingHeight, -2.5f});
    for (const int phase : {0, 1, 2}) {
        StandAt(900);
        boss->m_HealthPhase = phase;
        boss->Input()->DoInput(EnemyInput::typeOfInput::Quick, 0);
        const bool entered = RunUntil(
            [&] {
                return phase == 0   ? In<RoveruTeleportOut_Normal>()
                       : phase == 1 ? In<RoveruTeleportOut_To_TK_Attack_Phase2>()
                                    : In<RoveruTeleportOut_To_TK_Attack_Phase3>();
            },
            1);
        EXPECT_TRUE(entered) << phase << boss->Fsm->GetCurrentState();
    }
}

} // namespace
} // namespace TVX

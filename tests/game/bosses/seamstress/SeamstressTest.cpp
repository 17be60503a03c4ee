#include "engine/input/VirtualDevices.h"
#include "game/GameTest.h"
#include "game/bosses/seamstress/SeamstressController.h"
#include "game/bosses/seamstress/SeamstressEntity.h"
#include "game/bosses/seamstress/SeamstressStates.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

/// The atelier, once its opening conversation and the VS screen are over and she has flown up.
class SeamstressTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        EnterAtelier();
    }

    void EnterAtelier() {
        EnterScene("World_4_BossSeamstress");
        const Ref<UI_PortraitDialogSystem> portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
        ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 2));
        portraits->FullSkip();
        ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying && Time::Scale() == 1; }, 10));
        boss = Scenes::Find<SeamstressEnitity>();
        fight = boss ? boss->seamstressController : nullptr;
        player = PlayerManager::FindInstance()->PlayerOne();
        ASSERT_TRUE(boss && fight && player);
    }

    template <class State>
    bool In() const {
        return boss->Fsm->IsCurrentState<State>();
    }

    Ref<SeamstressEnitity> boss;
    Ref<SeamstressController> fight;
    Ref<Player> player;
};

TEST_F(SeamstressTest, APlayerReachesHerFromAJump) {
    ASSERT_TRUE(RunUntil([&] { return !boss->_StartOfFight_CanNotBeHit && !fight->m_AI_FlytoTop; }, 10));
    fight->StopAI();
    RunFrames(2);
    const Vec3 at = boss->Position();
    player->GetObject().SetPosition({at.x - 1, 0, at.z});
    player->Facing.FaceRight();
    RunFrames(5);
    VirtualPad pad(0);
    const int before = boss->Stamina();
    pad.Press("Jump");
    float top = 0;
    for (int frame = 0; frame < 40 && boss->Stamina() == before; ++frame) {
        RunFrames(1);
        top = std::max(top, player->Position().y);
        if (frame % 6 == 5) pad.Press("QuickAttack");
    }
    EXPECT_LT(boss->Stamina(), before) << "she hovers at " << at.y << "; the player rose to " << top << " "
                                       << fight->m_hurtBox_WhenUnattackable->GetObject().ActiveInHierarchy() << " "
                                       << player->Fsm->GetCurrentState() << boss->CanGetHit();
}

} // namespace
} // namespace TVX

#include "game/GameTest.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"

namespace TVX {
namespace {

using Twin = DeravaDizUdavBossEntity::Twin;

/// The conversations that open and close the twins' fight in the tank room.
class SceneConversationTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    void EnterTankRoom() {
        EnterScene("World_2_BossTwins");
        portraits = UI_DialogSystem::instance()->PortraitDialogSystem();
        twins = Scenes::Find<DeravaDizUdavBossEntity>();
        ASSERT_TRUE(twins);
    }

    bool MayAct(Twin twin) const { return twins->Body(twin)->bEnableAIChangeState; }

    Ref<UI_PortraitDialogSystem> portraits;
    Ref<DeravaDizUdavBossEntity> twins;
};

TEST_F(SceneConversationTest, BothTwinsHoldStillUntilTheOpeningTalkEnds) {
    EnterTankRoom();
    EXPECT_FALSE(MayAct(Twin::Zudove) || MayAct(Twin::Duza)) << "before the talk";
    ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 2));
    EXPECT_FALSE(MayAct(Twin::Zudove) || MayAct(Twin::Duza)) << "during the talk";
    portraits->FullSkip();
    ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying; }, 2));
    EXPECT_TRUE(MayAct(Twin::Zudove) && MayAct(Twin::Duza));
}

} // namespace
} // namespace TVX

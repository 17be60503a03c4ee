/*
 * Checks that the conversations around the twins' fight hold and release the game as they should,
 * even when a closing script is missing. EnterTankRoom loads the room and finds the portraits and
 * the twins, which the tests then watch. Boot is kept apart from it, so that a test can change the
 * dialog database before the room is entered.
 */
#include "game/GameTest.h"
#include "game/bosses/SubBossBaseEntity.h"
#include "game/bosses/zudove/DeravaDizUdavBossEntity.h"
#include "game/hud/PostBossBattleSceneWithPortraits.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/dialog/Data_DialogScript.h"

namespace TVX {
namespace {

using Twin = DeravaDizUdavBossEntity::Twin;
using testing::Contains;
using testing::HasSubstr;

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

    // Reads the flag on one twin's body that lets its AI change state. The tests ask for both
    // twins, since freeing just one would start half a fight.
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

TEST_F(SceneConversationTest, AClosingTalkThatCannotBeFoundStillLeadsThePlayersOut) {
    // A reference to the loaded database's own list, so erasing from it changes what the game
    // finds. A copy would leave the closing scripts in place.
    std::vector<Ref<Data_DialogScript>>& scripts =
        Assets::Load<Data_DialogScriptDatabase>("dialog/Conversations/Database")->DialogList;
    std::erase_if(scripts,
                  [](const Ref<Data_DialogScript>& script) { return script->Name().starts_with("Twins_Close"); });
    EnterTankRoom();
    ASSERT_TRUE(RunUntil([&] { return portraits->IsPlaying; }, 2));
    portraits->FullSkip();
    ASSERT_TRUE(RunUntil([&] { return !portraits->IsPlaying && Time::Scale() == 1; }, 10));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Twins_Close_Ridoze does not exist")));

    // Starts the closing scene without fighting the twins. With no script to play, it must still
    // go on to the next room.
    Scenes::Find<PostBossBattleSceneWithPortraits>()->ForcePlay();
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "World_2_Freezer"; }, 15))
        << "the iris and the door follow as if the talk had ended";
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("has no lines to play")));
    EXPECT_FALSE(portraits->IsPlaying);
}

} // namespace
} // namespace TVX

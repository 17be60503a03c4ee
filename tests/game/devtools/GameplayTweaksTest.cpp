#include "engine/assets/Template.h"
#include "engine/camera/VirtualCamera.h"
#include "game/GameTest.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/save/SaveManager_Main.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

class GameplayTweaksTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        tweaks = GameplayTweaks::instance();
    }

    Ref<GameplayTweaks> tweaks;
};

TEST_F(GameplayTweaksTest, DeletingTheSavesHappensOnEachChangeOnly) {
    const std::string& file = SaveManager_Main::kDefaultDataFile;
    struct Case {
        bool value;
        bool deletes;
    };
    for (const auto [value, deletes] : {Case{false, false}, Case{true, true}, Case{true, false}, Case{false, true}}) {
        SaveManager_Main::SaveObject("Probe", 1, file);
        tweaks->SetPropertyValue("_ResetSaveData", ValueOf(value));
        EXPECT_NE(SaveManager_Main::HasData("Probe", file), deletes) << "set to " << value;
    }
}

TEST_F(GameplayTweaksTest, NumbersByNameBecomeFloatsAndMoneyIsGivenNotKept) {
    const auto money = [](PlayerCharacters who) { return PlayerGlobalInventory::instance()->Of(who).Money; };
    const float ridoze = money(PlayerCharacters::Ridoze);
    const float zodir = money(PlayerCharacters::Zodir);
    tweaks->SetPropertyValue("AddMoney", ValueOf(100));
    EXPECT_FLOAT_EQ(money(PlayerCharacters::Ridoze), ridoze + 100);
    EXPECT_FLOAT_EQ(money(PlayerCharacters::Zodir), zodir + 100);
    EXPECT_FLOAT_EQ(*tweaks->GetPropertyValue("AddMoney").As<float>(), 0);

    tweaks->SetPropertyValue("RevivalAmount", ValueOf(1));
    EXPECT_FLOAT_EQ(tweaks->RevivalAmount, 1.0f);
    EXPECT_FALSE(*tweaks->GetPropertyValue("DebugStunAll").As<bool>());
}

TEST_F(GameplayTweaksTest, ZoomChangesTheCameraOnlyWhenSet) {
    LoadScene("Camera: {extends: camera/Rig}");
    VirtualCamera& view = *GameplayCamera::instance()->GetComponentInChildren<VirtualCamera>(Inactive::Include);
    const float usual = view.orthographicSize;
    RunFrames(2);
    EXPECT_FLOAT_EQ(view.orthographicSize, usual) << "zoom 0 leaves it alone";
    tweaks->SetPropertyValue("CameraZoom", ValueOf(2.0f));
    RunFrames(2);
    EXPECT_FLOAT_EQ(view.orthographicSize, 8.4375f);
}

TEST_F(GameplayTweaksTest, StunningAllStunsEveryEnemyAndSettingFalseDoesNothing) {
    SkipOpeningConversation();
    EnterScene("World_1_Detention");
    const Ref<EnemyEnitity> enemy =
        Instantiate(Assets::Load<Template>("fighters/MaleThug"), Vec3(2, 0, -2))->GetComponent<EnemyEnitity>();
    RunFrames(2);
    tweaks->SetPropertyValue("DebugStunAll", ValueOf(false));
    EXPECT_FALSE(enemy->Stun.IsForced());
    tweaks->SetPropertyValue("DebugStunAll", ValueOf(true));
    EXPECT_TRUE(enemy->Stun.IsForced());
}

} // namespace
} // namespace TVX

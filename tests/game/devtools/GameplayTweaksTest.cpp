/*
 * Tests the developer tweaks, a singleton whose properties can be set by name with loosely typed
 * values. Some properties act once when set, such as deleting saves, giving money or stunning
 * enemies, and are checked straight after the call. Others, such as the zoom and the debug labels,
 * are picked up by the running game, so those tests run frames before looking. Properties keep
 * their state between calls, which makes the order of the steps within a test significant.
 */
#include "engine/assets/Template.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/ui/WorldText.h"
#include "game/GameTest.h"
#include "game/combat/weapons/Weapon.h"
#include "game/devtools/GameplayTweaks.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/Debug_EnemyEntity_Text.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/save/SaveManager_Main.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

class GameplayTweaksTest : public GameTest {
protected:
    // The tweaks can be fetched only after Boot, which brings the game up; the tests then share
    // this one reference.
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
    // The cases build on each other: false to false is no change, true is one, true again is none,
    // and back to false is one more. Reordering them would change the expected results.
    for (const auto [value, deletes] : {Case{false, false}, Case{true, true}, Case{true, false}, Case{false, true}}) {
        // A fresh probe is saved for each case, so a deletion in one case can't be mistaken for
        // one in the next.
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
    // Money is a one-time gift to both characters. Reading the property back gives zero, not 100,
    // and gives it as a float although an integer was passed in.
    EXPECT_FLOAT_EQ(*tweaks->GetPropertyValue("AddMoney").As<float>(), 0);

    tweaks->SetPropertyValue("RevivalAmount", ValueOf(1));
    EXPECT_FLOAT_EQ(tweaks->RevivalAmount, 1.0f);
    EXPECT_FALSE(*tweaks->GetPropertyValue("DebugStunAll").As<bool>());
}

TEST_F(GameplayTweaksTest, ZoomChangesTheCameraOnlyWhenSet) {
    LoadScene("Camera: {extends: camera/Rig}");
    VirtualCamera& view = *GameplayCamera::instance()->GetComponentInChildren<VirtualCamera>(Inactive::Include);
    // Read before any frame runs, so that a change made in the first frame would show up against
    // it.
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
    // False is tried first on purpose: once the enemy has been stunned, a harmless false could no
    // longer be told from one that stuns.
    tweaks->SetPropertyValue("DebugStunAll", ValueOf(false));
    EXPECT_FALSE(enemy->Stun.IsForced());
    tweaks->SetPropertyValue("DebugStunAll", ValueOf(true));
    EXPECT_TRUE(enemy->Stun.IsForced());
}

TEST_F(GameplayTweaksTest, ShowingAllDebugPutsAnUprightLabelOverEveryFighterAndWeapon) {
    EnterScene("World_1_Corridor");
    const Ref<SceneObject> enemy = Instantiate(Assets::Load<Template>("fighters/MaleThug"), Vec3(2, 0, -2.5f));
    const Ref<SceneObject> player = PlayerManager::Instance()->PlayerOne()->GetObject();
    RunFrames(2);
    // Inactive children are searched too, so an empty result means the label doesn't exist, not
    // merely that it is hidden.
    const auto label = [](const Ref<SceneObject>& owner) {
        return owner->GetComponentInChildren<Debug_EnemyEntity_Text>(Inactive::Include);
    };
    ASSERT_FALSE(label(enemy));

    tweaks->ShowAllDebug = true;
    RunFrames(2);
    for (const Ref<SceneObject>& fighter : {enemy, player}) {
        const Ref<Debug_EnemyEntity_Text> shown = label(fighter);
        ASSERT_TRUE(shown) << fighter->Name();
        const SceneObject& text = shown->GetObject();
        // The label's local height grows with the fighter's depth: a fighter at z -2.5 has its
        // label at -2.5 + 5.25 = 2.75.
        EXPECT_EQ(text.LocalPosition(), Vec3(0, fighter->Position().z + 5.25f, 1)) << fighter->Name();
        EXPECT_LT(glm::length(text.Rotation()), 0.01f) << "upright, whichever way " << fighter->Name() << " faces";
    }
    // The bat is made while the switch is already on, so labels can't be handed out just once at
    // the moment of switching.
    const Ref<Weapon> bat =
        Instantiate(Assets::Load<Template>("objects/weapons/BaseballBat"), Vec3(-2, 0, -2.5f))->GetComponent<Weapon>();
    RunFrames(2);
    EXPECT_TRUE(bat->GetObject().GetComponentInChildren<WorldText>()) << "a weapon made meanwhile has its label";

    tweaks->ShowAllDebug = false;
    RunFrames(2);
    EXPECT_FALSE(label(enemy));
    EXPECT_FALSE(label(player));
}

} // namespace
} // namespace TVX

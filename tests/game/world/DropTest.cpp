/*
 * Checks how things lying in a room are taken and what they give: food heals, a quest item waits
 * for its quest, money fills the purse. Most are taken by touch, so a test puts the drop at the
 * player or the player at the drop, runs frames until its object goes inactive, and compares
 * stamina, quests or purse with values read beforehand. The tip jar is used through Interact
 * instead.
 */
#include "engine/assets/Template.h"
#include "engine/scene/Scenes.h"
#include "game/RoomTest.h"
#include "game/persistence/inventory/MoneyObjectPool.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/world/InteractEntity_Drop.h"
#include "game/world/InteractEntity_DropV2.h"
#include "game/world/InteractEntity_HeavyDrop.h"
#include "game/world/InteractEntity_LightDrop.h"

namespace TVX {
namespace {

/// Ridoze in the gym, with food and money dropped at her feet.
class DropTest : public RoomTest {
protected:
    void SetUp() override { BootInto("World_1_Practice"); }

    Ref<InteractEntity_Drop> DropFood(std::string_view kind) {
        const Ref<SceneObject> food =
            Instantiate(Assets::Load<Template>(fmt::format("objects/drops/{}", kind)), player->Position());
        return food->GetComponent<InteractEntity_Drop>();
    }

    // Takes a coin from the pool, lays it half a unit above the player's feet, within reach, and
    // gives it its value before a frame runs. The reference stays usable after the pick-up, which
    // the tests see as the object going inactive.
    Ref<InteractEntity_DropV2> DropCoin(float value) {
        const Ref<SceneObject> coin = MoneyObjectPool::Instance()->GetMoneyObject();
        coin->SetPosition(player->Position() + Vec3(0, 0.5f, 0));
        const Ref<InteractEntity_DropV2> drop = coin->GetComponent<InteractEntity_DropV2>();
        drop->InitMonies(value);
        return drop;
    }

    // Money is kept by character, so this reads the purse of the one being played.
    float Purse() const { return PlayerGlobalInventory::instance()->Of(player->ClassNameToPlayerCharacter()).Money; }
};

TEST_F(DropTest, FoodIsRefusedAtFullStaminaAndOtherwiseHealsItsShareWithoutTheFraction) {
    const Ref<InteractEntity_Drop> apple = DropFood("DroppedItem_Apple");
    ASSERT_TRUE(RunUntil([&] { return !apple->IsMoving(); }, 3)) << "it hops and comes to rest";
    EXPECT_NEAR(apple->GetObject().Position().y, player->Position().y, 0.05f);
    RunSeconds(1.5f);
    EXPECT_TRUE(apple->GetObject().ActiveInHierarchy()) << "nobody at full stamina eats it";

    // 15% of the starting stamina, less what a fraction would add.
    player->SetStamina(player->StartingStamina / 2);
    // From a starting stamina of 90, half is 45 and the share 13.5; the sum of 58.5 is cut to 58.
    // It is worked out before the food is eaten, as it needs the stamina from before.
    const int expected =
        static_cast<int>(0.15f * static_cast<float>(player->StartingStamina) + static_cast<float>(player->Stamina()));
    ASSERT_TRUE(RunUntil([&] { return !apple->GetObject().ActiveInHierarchy(); }, 3));
    EXPECT_EQ(player->Stamina(), expected);
    RunSeconds(1);
    EXPECT_EQ(player->Stamina(), expected) << "eaten once, however long the touch lasts";
}

TEST_F(DropTest, AQuestItemNobodyCanTakeStaysToBeCollectedLater) {
    const Ref<InteractEntity_Drop> snack = DropFood("SnackForDivuz");
    RunSeconds(2);
    EXPECT_TRUE(snack->GetObject().ActiveInHierarchy()) << "nobody is on the snack run";
    EXPECT_FALSE(snack->IsBeingPickedUp());

    const Ref<Data_QuestItem> run = Assets::Load<Data_QuestItem>("items/quests/SnackRun");
    QuestManager::instance()->AddQuestToInventoryDirect(run);
    // Step off and back on, as a player would.
    player->SetPosition(player->Position() + Vec3(3, 0, 0));
    RunSeconds(0.3f);
    // Goes to where the snack lies now, which may differ from where it was dropped.
    player->SetPosition(snack->GetObject().Position());
    ASSERT_TRUE(RunUntil([&] { return !snack->GetObject().ActiveInHierarchy(); }, 3));
    const Ref<Data_QuestItem> taken = QuestManager::instance()->GetQuestActual(run);
    ASSERT_TRUE(taken);
    EXPECT_FALSE(QuestManager::instance()->CheckQuestDone(run)) << "one snack of two";
}

TEST_F(DropTest, MoneyPaysItsValueOnceAndLessOnHard) {
    const float before = Purse();
    const Ref<InteractEntity_DropV2> coin = DropCoin(1);
    ASSERT_TRUE(RunUntil([&] { return !coin->GetObject().ActiveInHierarchy(); }, 3));
    EXPECT_FLOAT_EQ(Purse(), before + 1);

    // Set after the first coin has paid in full. On Hard, 5 pays three quarters, which is 3.75.
    GlobalSettings::instance()->SetGameDifficulty(GameDifficulties::Hard);
    const Ref<InteractEntity_DropV2> bill = DropCoin(5);
    ASSERT_TRUE(RunUntil([&] { return !bill->GetObject().ActiveInHierarchy(); }, 3));
    EXPECT_FLOAT_EQ(Purse(), before + 1 + 3.75f);
}

TEST_F(DropTest, APooledCoinForgetsWhoTouchedItBeforeItWasReturned) {
    // Out of anyone's reach: its touch is armed by hand as the reach would, for a player who then leaves.
    const Ref<InteractEntity_DropV2> coin = DropCoin(0.25f);
    ASSERT_TRUE(RunUntil([&] { return !coin->GetObject().ActiveInHierarchy(); }, 3));
    // Read after the first pick-up, so its 0.25 is already included and a second payment would
    // show.
    const float before = Purse();
    // Armed while the coin is still inactive, so that the old touch has to be forgotten when it
    // comes back. It is moved 6 away before the next frame, which rules out a real touch.
    coin->ToggleInteractSymbol(0, true);
    coin->GetObject().SetActive(true);
    coin->GetObject().SetPosition(player->Position() + Vec3(6, 0.5f, 0));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Purse(), before);
    EXPECT_TRUE(coin->GetObject().ActiveInHierarchy());
}

TEST_F(DropTest, MoneyLyingInARoomIsFoundOnceAndTheTipJarPaysAsItIsLifted) {
    EnterRoom("World_1_Corridor");
    const Ref<SceneObject> lunch = Scenes::FindObject("LunchMoney");
    const float before = Purse();
    player->SetPosition(lunch->Position());
    ASSERT_TRUE(RunUntil([&] { return !lunch->ActiveInHierarchy(); }, 3));
    EXPECT_FLOAT_EQ(Purse(), before + 1) << "worth 1 when nothing set its value";
    EnterScene("World_1_Canteen");
    EnterScene("World_1_Corridor");
    const Ref<SceneObject> again = Scenes::FindObject("LunchMoney");
    // The object may be missing altogether or present but inactive; either counts as found.
    EXPECT_TRUE(!again || !again->ActiveInHierarchy()) << "found once";

    // The canteen's jar: the button lifts it and pays.
    EnterRoom("World_1_Canteen");
    const Ref<InteractEntity_HeavyDrop> jar = Scenes::FindObject("TipJar")->GetComponent<InteractEntity_HeavyDrop>();
    player->SetPosition(jar->Position() + Vec3(-0.3f, 0, 0));
    RunSeconds(0.3f);
    bool used = false;
    // Calls the use directly, without a pad. The lunch money gave 1 and the jar gives 1 more,
    // hence 2 in all; the payment is checked at once, the carrying half a second later.
    jar->Interact(*player, used);
    EXPECT_TRUE(used);
    EXPECT_FLOAT_EQ(Purse(), before + 2);
    RunSeconds(0.5f);
    EXPECT_TRUE(player->IsCarryingPickupObject());
}

} // namespace
} // namespace TVX

/*
 * Checks what the characters own and how it changes: bags, accessories, moves, money and food,
 * along with the coin pool and the copying of move and weapon data. Most tests act through the
 * shared Inventory() and read the outcome there or in State(), while effects, attributes and
 * achievements are read from their own managers. Loading a character's inventory takes some time,
 * so tests that start it run the game on before they look. The last test uses the plain items
 * fixture, because it must boot without entering a slot.
 */
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "game/SpawnPlayer.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/persistence/ItemsFixture.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/inventory/Helper_ApplyItemToPlayer.h"
#include "game/persistence/inventory/MoneyObjectPool.h"
#include "game/persistence/inventory/PlayerUseableEffectManager.h"
#include "game/persistence/items/Data_EquipItem.h"
#include "game/persistence/items/Data_MovesItem.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/persistence/items/PlayerMoves.h"
#include "game/persistence/map/MapDataManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pair;

class InventoryTest : public ItemsFixture {
protected:
    void SetUp() override {
        Boot();
        EnterSlot(0);
    }

    // The order is that of PlayerInventories, with Ridoze first and Zodir second; the expected
    // lists below rely on it.
    static std::vector<float> Purses() {
        std::vector<float> purses;
        for (const PlayerFullInventory& bundle : Inventory().PlayerInventories) purses.push_back(bundle.Money);
        return purses;
    }
};

TEST_F(InventoryTest, SlotsCloseUpAndAFullBagRefusesWithoutATrace) {
    PlayerInventory& bag = *Inventory().Of(Tobiru).UseablesInventory;
    // With three slots, the three items below fill the bag and the fourth must be refused.
    bag.SetInventoryCount(3);
    for (const auto* name : {"ToyGlue", "GripTape", "MachineOil"})
        EXPECT_TRUE(Inventory().ReceiveItem(Tobiru, Item(name)));
    EXPECT_FALSE(Inventory().ReceiveItem(Tobiru, Item("CanteenRoll")));
    // A refused item must not be marked as seen either.
    EXPECT_FALSE(Inventory().HaveYouSeenThis(Item("CanteenRoll")));

    // The effect lasts as long as the grip tape is held: it ends with the removal below, without
    // the item ever being used.
    EXPECT_TRUE(PlayerUseableEffectManager::Instance()->IsInEffectHeld(Tobiru, UseableHeldEffect::SportsNoBreak));
    Inventory().RemoveItem(Tobiru, Item("GripTape"));
    EXPECT_FALSE(PlayerUseableEffectManager::Instance()->IsInEffectHeld(Tobiru, UseableHeldEffect::SportsNoBreak));
    // The gap left in the middle is closed, and the empty slot moves to the end.
    EXPECT_THAT(Names(bag), ElementsAre("ToyGlue", "MachineOil", ""));
    // Shrinking to one slot drops the machine oil for good; growing again adds an empty slot and
    // does not bring it back.
    bag.SetInventoryCount(1);
    bag.SetInventoryCount(2);
    EXPECT_THAT(Names(bag), ElementsAre("ToyGlue", ""));
}

TEST_F(InventoryTest, MisuseIsLoggedAndChangesNothing) {
    EXPECT_FALSE(Inventory().ReceiveItem(Vadi, nullptr));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Item is null!")));
    // Vadi does not hold this item, so the search for it yields index -1, which is what gets
    // logged. Taking the errors after each step keeps the messages of one misuse out of the next
    // check.
    Inventory().RemoveItem(Vadi, Item("ToyGlue"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Sent Index: -1. That ain't allowed!"));
    Inventory().RemoveItem(Vadi, Item("VadiStageDive"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be removed"), "Removeables: Useable Equip QuestItem",
                                          "Sent Item Type: Move"));
    // Names are matched with their capitals: "ToyGlue" exists, "toyglue" does not.
    EXPECT_FALSE(Item("toyglue"));
    EXPECT_THAT(TakeErrors(), ElementsAre("UH OH! We couldn't find toyglue."));
    EXPECT_THAT(*State().PlayerInventory.Get(Vadi), IsEmpty());
}

TEST_F(InventoryTest, EveryEffectHasAnAccessoryAndOneOfEachFitsInAWardrobe) {
    std::set<EquipEffect> effects;
    for (const Ref<Data_Item>& item : Inventory().AllItems()->Equips()->ItemList()) {
        effects.insert(item.As<Data_EquipItem>()->EquipEffect());
        EXPECT_TRUE(Inventory().ReceiveItem(Vadi, item));
        // The same accessory is refused the second time, so each can be owned once per character.
        EXPECT_FALSE(Inventory().ReceiveItem(Vadi, item));
    }
    // The set drops repeats, so its size reaches Count just when that many different effects were
    // found.
    EXPECT_EQ(effects.size(), static_cast<size_t>(EquipEffect::Count));
}

TEST_F(InventoryTest, StartGiftsOutlastTheLoadingOfTheCharacters) {
    Inventory().InitSelectedPlayerInventory(Ridoze);
    // The gifts arrive right after Ridoze's inventory begins to load. The wait lets that loading
    // finish, so a gift overwritten by it would be missed below.
    Instantiate(Assets::Load<Template>("items/StartGifts"));
    RunSeconds(0.3f);
    EXPECT_TRUE(Inventory().InventoryContains(Ridoze, Item("SpringSocks")));
    EXPECT_TRUE(Inventory().InventoryContains(Zodir, Item("MoversGloves")));
}

TEST_F(InventoryTest, TheDetentionHandsOverTheStartGiftsOnTheFirstVisitOnly) {
    for (const PlayerCharacters character : {Ridoze, Zodir}) Inventory().InitSelectedPlayerInventory(character);
    SceneLoader::instance()->FindTVXScene("World_1_Detention")->CinematicWatched = true;
    EnterScene("World_1_Detention");
    ASSERT_TRUE(RunUntil([] { return Inventory().InventoryContains(Ridoze, Item("SpringSocks")); }));
    EXPECT_TRUE(Inventory().InventoryContains(Zodir, Item("MoversGloves")));

    // Once the opening has been heard, coming back gives nothing more.
    SkipOpeningConversation();

    // Without taking the gift away first, the last check could not tell a kept gift from one
    // handed over again.
    Inventory().RemoveItem(Ridoze, Item("SpringSocks"));
    EnterScene("World_1_Corridor");
    EnterScene("World_1_Detention");
    RunSeconds(1);
    EXPECT_FALSE(Inventory().InventoryContains(Ridoze, Item("SpringSocks")));
}

TEST_F(InventoryTest, MovesAreLearnedOnceByLevelOrPurchaseAndOnlyByTheirOwner) {
    // Level 2 teaches nothing and level 3 one move. Asking for level 3 again gives an empty list,
    // since the move is already known.
    EXPECT_THAT(Inventory().UnlockLevelMoves(Ridoze, 2), IsEmpty());
    const auto taught = Inventory().UnlockLevelMoves(Ridoze, 3);
    ASSERT_EQ(taught.size(), 1);
    EXPECT_EQ(taught[0]->GetMoveTypeKey(), "MOVE_TYPE_RUNNING");
    EXPECT_THAT(Inventory().UnlockLevelMoves(Ridoze, 3), IsEmpty());

    const auto special = Item<Data_MovesItem>("RidozePhotoFinish");
    EXPECT_FALSE(Inventory().ReceiveItem(Zodir, special));
    EXPECT_TRUE(Inventory().ReceiveItem(Ridoze, special));
    EXPECT_FALSE(Inventory().ReceiveItem(Ridoze, special));
    // Learning is recorded per character in State(), and the shared move asset stays unmarked.
    EXPECT_FALSE(special->Acquired());
    EXPECT_THAT(*State().AcquiredMoves.Get(Ridoze),
                testing::IsSupersetOf({"RidozeWarmUpKicks", "RidozeHurdleKick", "RidozePhotoFinish"}));
}

TEST_F(InventoryTest, AGiftWhileACharacterReloadsDoesNotCostHerTheMovesSheBought) {
    Inventory().ReceiveItem(Zodir, Item("ZodirFinalRound"));
    Inventory().InitSelectedPlayerInventory(Zodir);
    RunSeconds(0.15f);
    // The gift falls 0.15 seconds into the reload, when the move list may not be back yet. Storing
    // her inventory at that point must not lose the move received before it.
    Inventory().ReceiveItem(Zodir, Item("Earmuffs"));
    RunSeconds(0.15f);
    EXPECT_TRUE(Inventory().HasSpecialMoveAcquired(Zodir));
}

TEST_F(InventoryTest, RewardsReachTwoCharactersUntilTheGameIsBeaten) {
    Inventory().ReceiveMoniesAll(QuestSuperTypes::Critical, 100);
    EXPECT_THAT(Purses(), ElementsAre(100, 100, 0, 0));
    EventManager::instance()->CallEvent(EventManager::instance()->GetHasBeatenGameEvent());
    Inventory().ReceiveMoniesAll(QuestSuperTypes::Optional, 100);
    Inventory().ReceiveMoniesAllternate(QuestSuperTypes::Optional, 4799, 1);
    // Ridoze has 100 + 100 + 4799 = 4999 and Zodir 100 + 100 = 200. The other two have just the
    // 100 paid after the game was beaten, and the alternate reward went to the first purse alone.
    EXPECT_THAT(Purses(), ElementsAre(4999, 200, 100, 100));

    const auto fortune = [] {
        return AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::MoneyFiveThousand);
    };
    // At 4999 the progress is still 0, not nearly 1; the one coin that makes 5000 completes it.
    EXPECT_EQ(fortune(), 0);
    Inventory().ReceiveMonies(Ridoze, 1);
    EXPECT_EQ(fortune(), 1);
}

TEST_F(InventoryTest, PenaltiesRoundDownToAQuarterAndPayingStopsAtNothing) {
    for (const auto& [character, money] : {std::pair{Ridoze, 10.37f}, {Zodir, 10.37f}, {Tobiru, 0.3f}, {Vadi, 30.0f}}) {
        Inventory().ReceiveMonies(character, money);
    }
    // Having exactly the price is enough.
    EXPECT_TRUE(Inventory().Of(Vadi).CanAfford(30));
    Inventory().SinglePlayerRemoveMoniesOnDeath(Ridoze);
    Inventory().HalfMonies(Zodir);
    Inventory().HalfMonies(Tobiru);
    Inventory().TakeMonies(Vadi, 50);
    // Half of 10.37 is 5.185, which becomes 5; half of 0.3 is 0.15, which becomes 0. Quarters are
    // exact in a float, so the purses can be compared for equality.
    EXPECT_THAT(Purses(), ElementsAre(7.75f, 5, 0, 0));
    // The full 50 counts as spent, although Vadi had 30 and her purse stopped at 0.
    EXPECT_EQ(State().BucksSpent, 50);
}

TEST_F(InventoryTest, ThePoolMakesACoinOnlyWhenAllAreOut) {
    MoneyObjectPool& pool = *MoneyObjectPool::Instance();
    std::set<SceneObject*> out;
    for (int taken = 0; taken < 256; ++taken) out.insert(pool.GetMoneyObject());
    // The set holds distinct coins, so 256 entries prove that none was handed out twice.
    EXPECT_EQ(out.size(), 256);
    EXPECT_TRUE(std::ranges::all_of(out, &SceneObject::ActiveInHierarchy));

    SceneObject* coin = *out.begin();
    pool.ReturnMoneyObject(coin);
    EXPECT_FALSE(coin->ActiveSelf());
    // With the others still out, the returned coin is the one free, so it must come back and the
    // pool must not grow. The request after that finds none free and has to yield a coin not seen
    // before.
    EXPECT_EQ(pool.GetMoneyObject(), coin);
    EXPECT_EQ(pool.GetObject().ChildCount(), 256);
    EXPECT_FALSE(out.contains(pool.GetMoneyObject()));
    EXPECT_TRUE(pool.GetObject().IsKeptAcrossSceneLoads());
    pool.PlaySpawnSound({});
}

TEST_F(InventoryTest, FoodNeedsAnEaterOnTheFieldAndIsNewOnlyOnce) {
    const auto eat = [](const char* name) { return Helper_ApplyItemToPlayer::ApplyItemToPlayer(Ridoze, Item(name)); };
    EXPECT_FALSE(eat("CanteenRoll"));
    // Food that nobody could eat is not recorded as eaten, so it still counts as new for the first
    // real meal below.
    EXPECT_FALSE(Inventory().HasAnyoneConsumedThis(Item("CanteenRoll")));

    const Ref<Player> fighter = SpawnPlayer();
    PlayerManager::Instance()->m_players[0] = fighter;
    // Starting from 1 leaves room for both rolls to restore stamina; at full stamina the sum below
    // could not be seen.
    fighter->SetStamina(1);
    const float stamina = PlayerAttributes::Instance()->GetStatValue(PlayerAttributeEnum::Stamina, Ridoze);
    EXPECT_TRUE(eat("CanteenRoll"));
    // The first roll also raises the stamina level, and so what the second restores.
    const float raised = PlayerAttributes::Instance()->GetStatValue(PlayerAttributeEnum::Stamina, Ridoze);
    EXPECT_GT(raised, stamina);
    // The return value tells whether the food was new to the eater, not whether it worked: this
    // roll restores stamina too.
    EXPECT_FALSE(eat("CanteenRoll"));
    // Each roll restores a quarter of the level, cut to a whole number on its own. With levels of
    // 50 and 54 that is 1 + 12 + 13 = 26, where a quarter of the sum would give 27.
    EXPECT_EQ(fighter->Stamina(), 1 + static_cast<int>(stamina / 4) + static_cast<int>(raised / 4));
    EXPECT_FALSE(Inventory().HaveYouConsumedThis(Item("CanteenRoll"), Zodir));
    EXPECT_FALSE(eat("JudoBelt"));

    eat("GrannysSoup");
    EXPECT_EQ(fighter->Stamina(), fighter->StartingStamina);
    eat("TreaclePudding");
    EXPECT_TRUE(PlayerUseableEffectManager::Instance()->IsInEffectSpecial(
        Ridoze, UseableSpecialEffect::SlowBy10Levels30Seconds));
    EXPECT_EQ(PlayerAttributes::Instance()->Players[0].SpecialEffects.at(0).timer, 30);
    EXPECT_THAT(Item<Data_InventoryItem>("GrannysSoup")->GetAddedAttributes(),
                ElementsAre(Pair(PlayerAttributeEnumAbrev::ST, 1), Pair(PlayerAttributeEnumAbrev::SP, 1)));
}

TEST_F(InventoryTest, TheMoveSyncListsNewMovesAndGivesAttacksTheirMovesNumbers) {
    // The test replaces a move list, so it works on a copy and leaves the loaded asset as it was
    // for others.
    const auto data = Assets::Copy(*Assets::Load<PlayerMovesData>("items/PlayerMovesData"));
    MoveDescription attack;
    // The description is copied into the list below, but both copies share this damage object, so
    // the updated damage can be read through the local one.
    attack.DamageInfo = std::make_shared<DamageInfo>();
    data->Characters[1].MovesList = {{"ZodirFinalRound", {attack}}};
    data->UpdateMoveDescriptionValues();

    const auto move = Item<Data_MovesItem>("ZodirFinalRound");
    EXPECT_EQ(attack.DamageInfo->DamageAmount, move->Damage());
    EXPECT_EQ(attack.SpecialCost, static_cast<float>(move->SPCost()));
    // The list began with one move, so the update must have added the rest of Zodir's moves
    // without listing the first one twice.
    EXPECT_EQ(data->Characters[1].MovesList.size(), Inventory().Of(Zodir).MoveInventory->ItemsOf<Data_Item>().size());
}

TEST_F(InventoryTest, ACopiedWeaponKeepsItsOwnPose) {
    Write("Guitar.yaml", "{type: Data_WeaponItem, WeaponUses: 9, enumWeapon: Guitar}");
    Data_WeaponItem bench;
    bench.enumWeapon = enumWeapon::Bench;
    bench.Init(*Assets::Load<Data_WeaponItem>("Guitar"));
    EXPECT_EQ(bench.WeaponUses, 9);
    // Init brings over the uses, 9, but the pose still follows the bench's own weapon kind and not
    // the guitar's.
    EXPECT_EQ(bench.GetBlendTreeNumber(), 0.5f);
}

TEST_F(ItemsFixture, WithoutCharacterSelectTheFirstLoadedSceneBuildsThePlayedMoveLists) {
    Boot();
    SkipOpeningConversation();
    SceneLoader::instance()->SetActiveTVXScene("World_1_Detention");
    SceneLoader::instance()->LoadActiveScene(0, false);
    // Both conditions are needed: the scene may already be the active one while the loader is
    // still at work.
    ASSERT_TRUE(RunUntil(
        [] { return Scenes::ActiveName() == "World_1_Detention" && !SceneLoader::instance()->_isSceneLoading; }));
    EXPECT_TRUE(MapDataManager::Instance()->GetMapData("World_1_Detention")->BeenHere);
    EXPECT_NE(Names(*Inventory().Of(GlobalSettings::instance()->Player0Character()).MoveInventory).at(0), "");
    // Vadi is not the character being played, so her first move slot must still be empty; the
    // lists are built for those in play.
    EXPECT_EQ(Names(*Inventory().Of(Vadi).MoveInventory).at(0), "");
}

} // namespace
} // namespace TVX

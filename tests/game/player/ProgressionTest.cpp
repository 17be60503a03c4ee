/*
 * Checks the characters' progress and the effects of what they wear, on the records alone: a save
 * slot is chosen but no room is entered. Tests write a record directly or through
 * PlayerAttributes, then read it back through the getters that the game uses, or from
 * PersistentData where the save matters. Worn items are looked up in the inventory database and
 * placed in the record, after which PlayerEquipEffectManager answers from them. Expected
 * experience comes from the level table, and chance is made certain by foretelling the rolls.
 */
#include "engine/base/Random.h"
#include "game/GameTest.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

using enum PlayerCharacters;

/// The characters' records and accessories, from the real start-up and level table.
class ProgressionTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        ChooseSlot(0);
    }

    static PlayerAttributes& Attributes() { return *PlayerAttributes::Instance(); }
    static PlayerEquipEffectManager& Accessories() { return *PlayerEquipEffectManager::Instance(); }
    // Read from the game's own table, so the expectations move with it when the requirements are
    // changed.
    static int Required(int level) { return Attributes().AttributeData->GetXPRequired(level); }

    // Replaces the whole outfit: slot 0 gets the first name, and the rest get the second. An empty
    // name clears its slot, so with one name nothing from an earlier call stays on.
    static void Wear(PlayerCharacters who, std::string_view first, std::string_view second = "") {
        auto& equips = Attributes().Of(who).Equips;
        for (size_t slot = 0; slot < equips.size(); ++slot) {
            const std::string_view name = slot == 0 ? first : second;
            equips[slot] = name.empty() ? nullptr : InventoryDatabase::instance()->GetItem(name).As<Data_EquipItem>();
        }
    }
};

TEST_F(ProgressionTest, AGainPastSeveralRequirementsRaisesSeveralLevelsAndCountsOnce) {
    int announced = 0;
    Attributes().OnLevelChange.Add(&Attributes(), [&](PlayerCharacters, int) { ++announced; });
    // From level 1, Required(1) pays for level 2 and Required(2) for level 3, leaving 7. With
    // requirements of 100 and 200, say, the gain would be 307.
    Attributes().GainXP(Tobiru, Required(1) + Required(2) + 7, true);

    EXPECT_EQ(Attributes().CurrentLevel(Tobiru), 3);
    EXPECT_EQ(Attributes().CurrentXPAmount(Tobiru), 7);
    // The total holds the whole gain, while the current amount holds only what is left after the
    // levels are paid for. It must not be added again for each level raised.
    EXPECT_EQ(Attributes().Of(Tobiru).TotalXPEarned, Required(1) + Required(2) + 7);
    EXPECT_EQ(Attributes().XPLeftToLevel(Tobiru), Required(3) - 7);
    // Tobiru is on no slot: no event, but the save already holds the progress for a later drop-in.
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(PersistentData::Instance()->Level.Get(Tobiru), 3);
    EXPECT_EQ(PersistentData::Instance()->Experience.Get(Tobiru), 7);
}

TEST_F(ProgressionTest, TheTopLevelReportsItsAchievementAndStopsCounting) {
    // Set directly, so a single requirement is enough to reach the top at 30.
    Attributes().Of(Vadi).Level = 29;
    Attributes().GainXP(Vadi, Required(29), true);
    EXPECT_EQ(Attributes().CurrentLevel(Vadi), 30);
    EXPECT_EQ(AchievementTracker::Instance()->GetAchievementPercentComplete(AchievementList::LevelThirty), 1.0f);
    Attributes().GainXP(Vadi, 5, true);
    EXPECT_EQ(Attributes().CurrentLevel(Vadi), 30);
    // At the top, the amount reads as this fixed figure and the 5 just gained do not show.
    EXPECT_EQ(Attributes().CurrentXPAmount(Vadi), 999999999);
}

TEST_F(ProgressionTest, SharedExperienceReachesTheOtherTwoOnlyOnceTheGameIsBeaten) {
    Attributes().GainXPAll(10);
    EXPECT_EQ(Attributes().CurrentXPAmount(Ridoze), 10);
    EXPECT_EQ(Attributes().CurrentXPAmount(Zodir), 10);
    EXPECT_EQ(Attributes().CurrentXPAmount(Tobiru), 0);
    EventManager::instance()->CallEvent(EventManager::instance()->GetHasBeatenGameEvent());
    Attributes().GainXPAll(10);
    // 10 and not 20: what was shared out before the game was beaten is not made up for afterwards.
    EXPECT_EQ(Attributes().CurrentXPAmount(Vadi), 10);
}

TEST_F(ProgressionTest, StatLevelsAddBonusesAndAccessoriesAndStayWithinOneToFifty) {
    // Asks afresh on each call, so it sees changes made to the record between the checks.
    const auto level = [](PlayerAttributeEnum stat) { return Attributes().GetStatLevel(stat, Zodir); };
    Attributes().Of(Zodir).Level = 10;
    // With nothing worn and nothing added, the stat is what the character's level alone gives.
    EXPECT_EQ(level(PlayerAttributeEnum::Attack),
              Attributes().GetPlayerLevelStatLevel(PlayerAttributeEnum::Attack, Zodir));
    Wear(Zodir, "IronAnklets");
    // Compares two stats of the same character, so the check is on the gap the accessory leaves
    // between them and not on either number.
    EXPECT_EQ(level(PlayerAttributeEnum::Attack) - level(PlayerAttributeEnum::Agility), 4);

    // The first entry belongs to Stamina and the second to Special. At level 10, -40 would fall
    // below the lowest level and 90 would pass the highest, so they end at 1 and 50.
    Attributes().Of(Zodir).AddedStats = {-40, 90, 0, 0, 0, 0};
    EXPECT_EQ(level(PlayerAttributeEnum::Stamina), 1);
    EXPECT_EQ(level(PlayerAttributeEnum::Special), 50);
    EXPECT_GT(Attributes().GetStatValue(PlayerAttributeEnum::Special, Zodir),
              Attributes().GetStatValue(PlayerAttributeEnum::Stamina, Zodir) - 100);
}

TEST_F(ProgressionTest, ASavedLevelOutsideTheTableIsClampedWhenLoaded) {
    // Goes into the save and not the record: the clamp is made when InitPlayerCharacter reads it
    // back.
    PersistentData::Instance()->Level.Set(Ridoze, 99);
    Attributes().InitPlayerCharacter(0, Ridoze);
    EXPECT_EQ(Attributes().CurrentLevel(Ridoze), 30);
    // A lookup by level has to find a row, which an unclamped 99 would not have in a table that
    // ends at 30.
    EXPECT_GT(Attributes().GetInventorySlots(Ridoze), 0);
    PersistentData::Instance()->Level.Set(Ridoze, 0);
    Attributes().InitPlayerCharacter(0, Ridoze);
    EXPECT_EQ(Attributes().CurrentLevel(Ridoze), 1);
}

TEST_F(ProgressionTest, ASecondItemOfARunningEffectRestartsItsTimer) {
    Attributes().AddUseableSpecialEffect(Ridoze, UseableSpecialEffect::MaxAG20Seconds, 2);
    Attributes().AddUseableSpecialEffect(Ridoze, UseableSpecialEffect::InfiniteSP20Seconds, 1);
    RunSeconds(0.5f);
    // Half a second in, the first effect starts over with 2 seconds and now ends at 2.5. The other
    // still ends at 1, so at 1.5 one is left and at 2.6 none.
    Attributes().AddUseableSpecialEffect(Ridoze, UseableSpecialEffect::MaxAG20Seconds, 2);
    // The repeated effect reuses its entry. Listed separately, it would make three.
    EXPECT_EQ(Attributes().Of(Ridoze).SpecialEffects.size(), 2u);
    RunSeconds(1);
    ASSERT_EQ(Attributes().Of(Ridoze).SpecialEffects.size(), 1u);
    EXPECT_EQ(Attributes().Of(Ridoze).SpecialEffects[0].effect, UseableSpecialEffect::MaxAG20Seconds);
    RunSeconds(1.1f);
    EXPECT_TRUE(Attributes().Of(Ridoze).SpecialEffects.empty());
}

TEST_F(ProgressionTest, WornBonusesAddAtLeastOneAndCountOncePerEffect) {
    // The same item in both slots counts once, so 30 damage gives 3 and not 6.
    Wear(Ridoze, "TeamWhistle", "TeamWhistle");
    struct Case {
        int damage;
        int bonus;
    };
    // The bonus is a tenth of the damage with the fraction dropped, but at least 1: 9 gives 0.9
    // and is raised to 1, 55 gives 5.5 and becomes 5.
    for (const auto [damage, bonus] : {Case{0, 1}, Case{1, 1}, Case{9, 1}, Case{30, 3}, Case{55, 5}}) {
        EXPECT_EQ(Accessories().HeartEarringsEffect(Ridoze, damage), bonus) << damage;
    }
    // The least bonus of 1 is for wearers only. Without the item the answer is 0.
    EXPECT_EQ(Accessories().HeartEarringsEffect(Zodir, 30), 0);
}

TEST_F(ProgressionTest, AccessoriesAnswerTheirNeutralValuesUntilWorn) {
    // Starts from the same inputs on each call, so a difference between two results can come only
    // from what is worn. Some effects change the value passed in, others return their answer, and
    // the tuple gathers both kinds.
    const auto answers = [] {
        float stun = 10;
        Accessories().DecoNailsEffect(Ridoze, stun);
        float invincible = 1;
        Accessories().FrillBraEffect(Ridoze, invincible);
        float throwSpeed = 20;
        Accessories().PadlockBraEffect(Ridoze, throwSpeed);
        int hearts = 3;
        Accessories().VirtualPetEffect(Ridoze, hearts);
        int special = 40;
        Accessories().FakeTatoosEffect(Ridoze, special);
        return std::tuple{stun,
                          invincible,
                          throwSpeed,
                          hearts,
                          special,
                          Accessories().HairRibbonEffect(Ridoze),
                          Accessories().ScissorsEffect(Ridoze),
                          Accessories().RibbonBraEffect(Ridoze)};
    };
    EXPECT_EQ(answers(), std::tuple(10.0f, 1.0f, 20.0f, 3, 40, 1.0f, 0, false));
    // Each pair should move two answers and leave the rest neutral, which also shows that the
    // previous pair has been taken off. Here the stun goes from 10 to 11 and the invincible time
    // from 1 to 2.
    Wear(Ridoze, "CymbalCuffs", "BubbleWrapVest");
    EXPECT_EQ(answers(), std::tuple(11.0f, 2.0f, 20.0f, 3, 40, 1.0f, 0, false));
    Wear(Ridoze, "PitchersCap", "FriendshipBracelet");
    EXPECT_EQ(answers(), std::tuple(10.0f, 1.0f, 40.0f, 4, 40, 1.0f, 0, false));
    Wear(Ridoze, "GoldStarSticker", "AlarmClockPendant");
    EXPECT_EQ(answers(), std::tuple(10.0f, 1.0f, 20.0f, 3, 42, 0.5f, 0, false));
    Wear(Ridoze, "IronAnklets", "PinataKeyring");
    EXPECT_EQ(answers(), std::tuple(10.0f, 1.0f, 20.0f, 3, 40, 1.0f, 2, true));
}

TEST_F(ProgressionTest, StoreRefundsAndQuestBonusesRoundAsMoneyDoes) {
    Wear(Ridoze, "LoyaltyCard", "TipJar");
    // The refund is a twentieth of the price: 10 gives back 0.5, while the 0.15 due on 3 is too
    // small and comes to nothing.
    EXPECT_EQ(Accessories().GiftCardEffect(Ridoze, 3), 0);
    EXPECT_EQ(Accessories().GiftCardEffect(Ridoze, 10), 0.5f);
    EXPECT_EQ(Accessories().GiftCardEffect(Ridoze, 0), 0);
    EXPECT_EQ(Accessories().PepperSprayEffect(Ridoze, 8), 4);
    EXPECT_EQ(Accessories().GiftCardEffect(Zodir, 10), 0);
}

TEST_F(ProgressionTest, ChancesRollAgainstWholePercents) {
    Wear(Ridoze, "PaddedShorts", "PiggyBank");
    // The rolls are used up in order, one for each call. 0.04 succeeds and 0.05 does not, so a
    // roll equal to the chance already fails.
    Random.Foretell({0.04f, 0.05f});
    EXPECT_TRUE(Accessories().BombBottomEffect(Ridoze));
    EXPECT_FALSE(Accessories().BombBottomEffect(Ridoze));
    float money = 2;
    Random.Foretell({0.01f});
    // On success the amount is doubled in place, so the caller's own variable goes from 2 to 4.
    EXPECT_TRUE(Accessories().CoinPurseEffect(Ridoze, money));
    EXPECT_EQ(money, 4);
}

} // namespace
} // namespace TVX

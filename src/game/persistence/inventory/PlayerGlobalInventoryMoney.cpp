/*
 * Changes the characters' balances and tells listeners through InventoryChanged. Quest rewards,
 * shared among several characters, all end in ReceiveMonies, which also checks the achievement.
 * Spending stops at zero and is added to a saved total, and both death penalties go through
 * PayDeathPenalty, which keeps a share rounded down to a whole coin.
 */
#include <cmath>

#include "game/devtools/UI_TestBed.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/save/PersistentData.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

constexpr float kFortune = 5000;
// A quarter is exact in binary floating point, so rounding to it leaves no stray fractions in the
// balance.
constexpr float kSmallestCoin = 0.25f;
constexpr float kShareKeptAlone = 0.75f;
constexpr float kShareKeptInCoop = 0.5f;
constexpr int kFirstPair = 2;

float WithOptionalQuestBonus(PlayerCharacters character, float amount) {
    // The effect's result is added to the reward and doesn't replace it: a result of 10 on 100
    // pays 110.
    return amount + PlayerEquipEffectManager::Instance()->PepperSprayEffect(character, amount);
}

} // namespace

void PlayerGlobalInventory::ReceiveMonies(PlayerCharacters _player, float _amount) {
    Of(_player).Money += _amount;
    UI_TestBed::Instance()->AddMoney(static_cast<int>(_player), _amount);
    InventoryChanged();
    // Tests the current balance, not the total ever earned: 4990 plus 10 reaches it. The report is
    // repeated on every gain while the balance stays that high.
    if (Of(_player).Money >= kFortune) {
        AchievementTracker::Instance()->SetAchievementPercentComplete(AchievementList::MoneyFiveThousand, 1);
    }
}

void PlayerGlobalInventory::ReceiveMoniesAll(QuestSuperTypes _type, float _amount) {
    const int sharers = EventManager::instance()->GetHasBeatenGameTimes() > 0 ? kMaxCharacters : kFirstPair;
    for (const PlayerCharacters character : std::span(kAllCharacters).first(sharers)) {
        bool paid = false;
        for (const Ref<Player>& fighter : PlayerManager::Instance()->m_players) {
            if (_type != QuestSuperTypes::Optional || !fighter || fighter->ClassNameToPlayerCharacter() != character)
                continue;
            ReceiveMonies(character, WithOptionalQuestBonus(character, _amount));
            paid = true;
        }
        // Covers characters with no fighter in play, and everyone when the quest isn't optional,
        // since the loop above then skips each fighter.
        if (!paid) ReceiveMonies(character, _amount);
    }
}

void PlayerGlobalInventory::ReceiveMoniesAllternate(QuestSuperTypes _type, float _amount, int _count) {
    for (int index = 0; index < _count; ++index) {
        const PlayerCharacters character = kAllCharacters.at(index);
        ReceiveMonies(character,
                      _type == QuestSuperTypes::Optional ? WithOptionalQuestBonus(character, _amount) : _amount);
    }
}

void PlayerGlobalInventory::TakeMonies(PlayerCharacters _player, float _amount) {
    // A balance of 3 less an amount of 5 becomes 0, not -2.
    Of(_player).Money = std::max(Of(_player).Money - _amount, 0.0f);
    InventoryChanged();
    PersistentData::Instance()->BucksSpent += _amount;
}

void PlayerGlobalInventory::SinglePlayerRemoveMoniesOnDeath(PlayerCharacters _player) {
    PayDeathPenalty(_player, kShareKeptAlone, "Single Player Remove Money:  ");
}

void PlayerGlobalInventory::HalfMonies(PlayerCharacters _player) {
    PayDeathPenalty(_player, kShareKeptInCoop, "Half Money:  ");
}

void PlayerGlobalInventory::PayDeathPenalty(PlayerCharacters character, float shareKept, std::string_view logLabel) {
    float& money = Of(character).Money;
    const float share = money * shareKept;
    // Rounds down to a multiple of 0.25. From 9.50 with 0.75 kept, the share is 7.125, the
    // remainder 0.125 and the result 7.00. A last 0.25 gives 0.1875 and so drops to 0.
    const float kept = share - std::fmod(share, kSmallestCoin);
    Log::Info("{}{} / {}", logLabel, kept, money);
    money = kept;
    InventoryChanged();
}

} // namespace TVX

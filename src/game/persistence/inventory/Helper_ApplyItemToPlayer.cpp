/*
 * Feeds an item to a character who is on the field. Stamina and any special effect come with each
 * use, while the permanent attribute bonuses are granted only if PlayerGlobalInventory has no
 * record of this character consuming the item.
 */
#include "game/persistence/inventory/Helper_ApplyItemToPlayer.h"

#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/inventory/PlayerUseableEffectManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAttributes.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

constexpr float kPercent = 0.01f;
constexpr float kBoostSeconds = 20;
constexpr float kSlowSeconds = 30;

// Slots in m_players can be empty, so null entries are passed over; null is returned when nobody
// on the field is this character.
Ref<Player> FighterOf(PlayerCharacters character) {
    for (const Ref<Player>& fighter : PlayerManager::Instance()->m_players) {
        if (fighter && fighter->ClassNameToPlayerCharacter() == character) return fighter;
    }
    return nullptr;
}

int StaminaRestored(PlayerCharacters character, const Data_InventoryItem& item) {
    auto percentage = static_cast<float>(item.StaminaRegen());
    PlayerEquipEffectManager::Instance()->SafetyPinEarringsEffect(character, percentage);
    const float stamina = PlayerAttributes::Instance()->GetStatValue(PlayerAttributeEnum::Stamina, character);
    // The cast drops the fraction: 25 percent of a stamina stat of 150 is 37.5 and restores 37.
    return static_cast<int>(percentage * kPercent * stamina);
}

void Nourish(Player& fighter, PlayerCharacters character, const Data_InventoryItem& item) {
    int restored = StaminaRestored(character, item);
    switch (const UseableSpecialEffect effect = item.SpecialEffect()) {
        case UseableSpecialEffect::InfiniteSP20Seconds:
        case UseableSpecialEffect::MaxAG20Seconds:
            PlayerUseableEffectManager::Instance()->AddUseableSpecialEffect(character, effect, kBoostSeconds);
            break;
        case UseableSpecialEffect::SlowBy10Levels30Seconds:
            PlayerUseableEffectManager::Instance()->AddUseableSpecialEffect(character, effect, kSlowSeconds);
            break;
        case UseableSpecialEffect::ReplenishStaminaAndSpecial:
            // Replaces the percentage worked out above instead of adding to it.
            restored = fighter.StartingStamina;
            fighter.SetSpecial(fighter.MaxSpecial);
            break;
        default: break;
    }
    fighter.SetStamina(fighter.Stamina() + restored);
}

} // namespace

bool Helper_ApplyItemToPlayer::ApplyItemToPlayer(PlayerCharacters player, Ref<Data_Item> itemToUse) {
    const auto item = itemToUse.As<Data_InventoryItem>();
    const Ref<Player> fighter = FighterOf(player);
    // Leaves before anything is changed, so an item of another class or an absent fighter has no
    // effect and nothing is recorded as consumed.
    if (!item || !fighter) return false;
    // Done before the consumed check, so that a repeated item still restores stamina and applies
    // its effect although the method then returns false.
    Nourish(*fighter, player, *item);

    PlayerGlobalInventory& inventory = *PlayerGlobalInventory::instance();
    if (inventory.HaveYouConsumedThis(item, player)) return false;
    PlayerAttributes::Instance()->Players.at(static_cast<size_t>(player)).AddAttributes(*item);
    // Without this record the next use would grant the permanent bonuses again.
    inventory.AddToConsumedItems(item, player);
    return true;
}

} // namespace TVX

/*
 * Pays out a collected drop, either as healing or as a quest item. The drop asks CanApply first
 * and then Apply; a false from either leaves it lying there, so Apply returns false before it has
 * changed anything. Managers are looked up at the moment of use and tested, because they may be
 * absent.
 */
#include "game/world/InteractEntity_DropBehavior.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "game/hud/UI_HUDManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_Item.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestGivers.h"
#include "game/player/Player.h"
#include "game/player/PlayerEquipEffectManager.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

// Real seconds before a quest reward is tried; _2SecondWait picks between the two.
constexpr float kLongRewardWait = 2;
constexpr float kShortRewardWait = 0.25f;

// A missing manager gives null, so callers have a single pointer to test.
Ref<Player> PlayerAt(int playerID) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    return players ? players->GetPlayer(playerID) : nullptr;
}

} // namespace

REGISTER_TYPE(InteractEntity_DropBehavior);
REGISTER_TYPE(InteractEntity_DropHealth, InteractEntity_DropBehavior);
REGISTER_TYPE(InteractEntity_DropQuestItem, InteractEntity_DropBehavior);

void InteractEntity_DropBehavior::Describe(Type<InteractEntity_DropBehavior>& /*type*/) {}

void InteractEntity_DropHealth::Describe(Type<InteractEntity_DropHealth>& type) {
    type.Field("m_healPercentage", &InteractEntity_DropHealth::m_healPercentage)
        .Field("m_noPickupSFX", &InteractEntity_DropHealth::m_noPickupSFX);
}

// A StaminaPercent of exactly 1 refuses the heal, so the drop is not wasted on it. A missing
// player is refused in the same way, with the same sound if one is asked for.
bool InteractEntity_DropHealth::CanApply(int playerID, bool makeSound) {
    const Ref<Player> player = PlayerAt(playerID);
    if (player && player->StaminaPercent() != 1) return true;
    if (makeSound) TVXAudio::PlayOneShot(m_noPickupSFX, GetObject().Position());
    return false;
}

// Does not repeat the test for full stamina, so CanApply has to be asked first. A missing HUD does
// not stop the heal.
bool InteractEntity_DropHealth::Apply(int playerID) {
    const Ref<Player> player = PlayerAt(playerID);
    if (!player) return false;
    ApplyHeal(*player);
    if (const Ref<UI_HUDManager> hud = UI_HUDManager::Instance()) hud->UpdatePlayerHUD();
    return true;
}

// m_healPercentage is a share of the starting stamina, not a number out of 100. With 0.25, a
// starting stamina of 50 and a current 20, the heal is 12.5 and the sum of 32.5 is stored as 32.
// The clamp stops the result at the starting stamina.
void InteractEntity_DropHealth::ApplyHeal(Player& player) const {
    float heal = m_healPercentage * static_cast<float>(player.StartingStamina);
    if (const Ref<PlayerEquipEffectManager> effects = PlayerEquipEffectManager::Instance())
        effects->SafetyPinEarringsEffect(player.ClassNameToPlayerCharacter(), heal);
    const float stamina =
        std::clamp(heal + static_cast<float>(player.Stamina()), 0.0f, static_cast<float>(player.StartingStamina));
    // The fraction of a heal is lost.
    player.SetStamina(static_cast<int>(stamina));
}

void InteractEntity_DropQuestItem::Describe(Type<InteractEntity_DropQuestItem>& type) {
    type.Field("_itemName", &InteractEntity_DropQuestItem::_itemName)
        .Field("_eventOnPickup", &InteractEntity_DropQuestItem::_eventOnPickup)
        .Field("_2SecondWait", &InteractEntity_DropQuestItem::_2SecondWait)
        .Field("_tryGiveReward", &InteractEntity_DropQuestItem::_tryGiveReward)
        .Field("_rewardGiver", &InteractEntity_DropQuestItem::_rewardGiver);
}

// The lookup may end some frames later. Until _item is set, Apply returns false and the drop stays
// collectable.
void InteractEntity_DropQuestItem::OnEnable() {
    StartRoutine(FindItem());
}

Routine InteractEntity_DropQuestItem::FindItem() {
    // The item database may arrive a little after the room.
    while (!InventoryDatabase::instance()) co_await EndOfFrame();
    _item = InventoryDatabase::instance()->GetItem(_itemName);
}

bool InteractEntity_DropQuestItem::Apply(int /*playerID*/) {
    // Whoever is alive gets it, not necessarily whoever touched it; with nobody to take it, it stays.
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> taker = players ? players->GetRandomAlivePlayer() : nullptr;
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    // ReceiveItem comes last in the chain, so it runs only with a taker, an item and an inventory.
    // A refusal returns before the event and the reward, which therefore follow a real hand-over.
    if (!taker || !_item || !inventory || !inventory->ReceiveItem(taker->ClassNameToPlayerCharacter(), _item))
        return false;
    if (const Ref<EventManager> events = EventManager::instance(); events && _eventOnPickup)
        events->CallEvent(_eventOnPickup);
    // The drop hides itself at once, so the wait runs on the reward giver, in real time so that a pause keeps it going.
    if (_tryGiveReward && _rewardGiver)
        _rewardGiver->StartRoutine(GiveReward(_rewardGiver, _2SecondWait ? kLongRewardWait : kShortRewardWait));
    return true;
}

// The giver is taken by value so that the routine holds its own reference across the wait. It is
// tested again afterwards, as it may have gone in the meantime.
Routine InteractEntity_DropQuestItem::GiveReward(Ref<Quest_GivePlayerReward> giver, float wait) {
    co_await RealSeconds(wait);
    if (giver) giver->TryGiveReward(false);
}

} // namespace TVX

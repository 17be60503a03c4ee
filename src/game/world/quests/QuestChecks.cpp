/*
 * Gates quest rewards and quest state on saved event flags and carried items. The two reward
 * classes share one test of how often a flag has fired and differ in how they treat the skip
 * argument before passing on to the inherited payout. The other two components work alone: one
 * rolls back collected progress when called, and the other checks the players' inventories every
 * frame to switch a quest giver on or off.
 */
#include "game/world/quests/QuestChecks.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/world/InteractEntity_QuestNPC.h"

namespace TVX {
REGISTER_TYPE(Quest_CollectionReward, Quest_GivePlayerReward);
REGISTER_TYPE(Quest_DuvoStatueReward, Quest_CollectionReward);
REGISTER_TYPE(Quest_MayorStatueResetCheck);
REGISTER_TYPE(Quest_DivuzBurgerInteractDoubleCheck);

void Quest_CollectionReward::Describe(Type<Quest_CollectionReward>& type) {
    type.Field("_checkEvent", &Quest_CollectionReward::_checkEvent);
}

// With MaxFires at 3, two fires give false and the third gives true. A missing flag or event
// manager also gives false, so no reward is paid.
bool Quest_CollectionReward::CheckEventFull() const {
    const Ref<EventManager> events = EventManager::instance();
    return _checkEvent && events && events->GetEventTimesFired(_checkEvent) >= _checkEvent->MaxFires;
}

// A call with false pays nothing even when the flag is full. Quest_DuvoStatueReward overrides
// this, and there false means that the quest itself is asked.
void Quest_CollectionReward::TryGiveReward(bool _skipCheckDone) {
    if (CheckEventFull() && _skipCheckDone) TryGiveRewardNoCheck();
}

// Adds no fields; the flag it tests is the inherited _checkEvent, which the base class describes.
void Quest_DuvoStatueReward::Describe(Type<Quest_DuvoStatueReward>&) {}

void Quest_DuvoStatueReward::TryGiveReward(bool _skipCheckDone) {
    if (!CheckEventFull()) return;
    // Skipping bypasses only the quest's own check, never the full flag above. When it is true,
    // the quest manager is not consulted at all.
    if (_skipCheckDone || QuestManager::instance()->CheckQuestDone(_questToReward)) TryGiveRewardNoCheck();
}

void Quest_MayorStatueResetCheck::Describe(Type<Quest_MayorStatueResetCheck>& type) {
    type.Field("_questFullyCompleteEvent", &Quest_MayorStatueResetCheck::_questFullyCompleteEvent)
        .Field("_questCollectEvent", &Quest_MayorStatueResetCheck::_questCollectEvent)
        .Field("_mayorStatueItemName", &Quest_MayorStatueResetCheck::_mayorStatueItemName)
        .Field("_questResetEvent", &Quest_MayorStatueResetCheck::_questResetEvent)
        .Method("CheckIfFullyDestroyed", &Quest_MayorStatueResetCheck::CheckIfFullyDestroyed);
}

// Looks the item up afresh on each call. A completed quest keeps its collect flag and its
// requirement and only notifies the listeners; otherwise both are taken back, the flag even if the
// item was not found.
void Quest_MayorStatueResetCheck::CheckIfFullyDestroyed() {
    const Ref<InventoryDatabase> items = InventoryDatabase::instance();
    _item = items ? items->GetItem(_mayorStatueItemName).As<Data_QuestItemRequirement>() : nullptr;
    const Ref<EventManager> events = EventManager::instance();
    if (!events) return;
    if (events->GetEventCalled(_questFullyCompleteEvent)) {
        _questResetEvent.Invoke();
        return;
    }
    events->RemoveCalledEvent(_questCollectEvent);
    if (_item) QuestManager::instance()->RemoveQuestItemRequirement(*_item);
}

void Quest_DivuzBurgerInteractDoubleCheck::Describe(Type<Quest_DivuzBurgerInteractDoubleCheck>& type) {
    type.Field("_questNPC", &Quest_DivuzBurgerInteractDoubleCheck::_questNPC)
        .Field("_colliderToDisable", &Quest_DivuzBurgerInteractDoubleCheck::_colliderToDisable)
        .Field("_collectBurgerEvent", &Quest_DivuzBurgerInteractDoubleCheck::_collectBurgerEvent)
        .Field("_burgItem", &Quest_DivuzBurgerInteractDoubleCheck::_burgItem);
}

void Quest_DivuzBurgerInteractDoubleCheck::OnEnable() {
    if (const Ref<EventManager> events = EventManager::instance()) {
        // Read only on enabling, so Update works with this answer until the component is enabled
        // again. Without an event manager the earlier value stays.
        _burgCollected = events->GetEventCalled(_collectBurgerEvent) != nullptr;
    }
}

void Quest_DivuzBurgerInteractDoubleCheck::Update() {
    // Pauses and slow motion leave the giver as it was.
    if (!_burgCollected || Time::Scale() != 1) return;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<PlayerGlobalInventory> inventory = PlayerGlobalInventory::instance();
    if (!players || !inventory) return;
    bool carried = false;
    for (const Ref<Player>& player : players->Players()) {
        // Inventories are looked up by the player's class name. One carrier is enough, and once
        // found the remaining players are not searched.
        carried = carried || (player && inventory->InventoryContains(player->ClassName, _burgItem));
    }
    // Despite its name, this object is switched on while the burger is carried and off when it is
    // not.
    if (_colliderToDisable) _colliderToDisable->SetActive(carried);
    // Through the giver's own switch, which its every frame keeps.
    if (_questNPC) _questNPC->ToggleInteract(carried);
}

} // namespace TVX

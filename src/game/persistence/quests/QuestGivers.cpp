/*
 * Scene components that hand the player quests, quest items and rewards when a wired call or a
 * trigger asks for them. Start resolves the asset by name, and the giving methods rely on what it
 * found, so Start has to run first. Quests go through QuestManager, items through
 * PlayerGlobalInventory, and the flags are raised through EventManager once the gift is made. The
 * reward takes the longest path: it waits with phones shut, completes the quest, raises its flag
 * and opens the pickup screen last.
 */
#include "game/persistence/quests/QuestGivers.h"

#include "engine/base/ScopeExit.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/hud/UI_ItemPickup.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/InventoryDatabase.h"
#include "game/persistence/quests/QuestManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/player/Player.h"

namespace TVX {
namespace {

using Row = UI_ItemPickup::ItemPickupDisplay;

// Shared by the item giver and the reward. A caller that has already handed the item over must set
// AlreadyGiven on the row itself.
Row PictureOf(Ref<Data_Item> item) {
    return {item, 0, UI_ItemPickup::ItemPickupDisplayType::Image};
}

void AllowPhones(bool allow) {
    if (const auto phones = UI_PhoneManager::instance()) phones->CanOpenPhones = allow;
}

/// A giver with a wrong name gives nothing, and the story cannot go on.
void CheckListed(const Component& giver, Ref<Data_InventoryDatabase> database, const std::string& name) {
    // A missing database fails like a missing name, and has to be tested first because the lookup
    // goes through it.
    if (!database || !database->FindItem(name))
        giver.GetObject().Source().Fail("'" + name + "' is not in the giver's database");
}

} // namespace

REGISTER_TYPE(Quest_GivePlayerQuest);

void Quest_GivePlayerQuest::Describe(Type<Quest_GivePlayerQuest>& type) {
    type.Field("_questDatabase", &Quest_GivePlayerQuest::_questDatabase)
        .Field("_questName", &Quest_GivePlayerQuest::_questName)
        .Field("_onQuestGivenEvents", &Quest_GivePlayerQuest::_onQuestGivenEvents)
        .Method("AddQuestToInventory", &Quest_GivePlayerQuest::AddQuestToInventory);
}

void Quest_GivePlayerQuest::Start() {
    _quest = _questDatabase->FindItem(_questName).As<Data_QuestItem>();
    if (!_quest) Log::Warning("Quest: {} was not found! Please double check!", _questName);
}

void Quest_GivePlayerQuest::Check() {
    CheckListed(*this, _questDatabase, _questName);
}

void Quest_GivePlayerQuest::AddQuestToInventory() {
    // QuestManager ignores an empty _quest, so after a failed lookup nothing is added, but the
    // events below still fire.
    QuestManager::instance()->AddQuestToInventory(_quest);
    EventManager::instance()->CallEvents(_onQuestGivenEvents);
}

REGISTER_TYPE(Quest_GivePlayerQuestItem);

// Two method names lead to AddQuestItemToInventory, so calls wired under either name give the
// item. Dropping one would cut off the calls that use it.
void Quest_GivePlayerQuestItem::Describe(Type<Quest_GivePlayerQuestItem>& type) {
    type.Field("_questItemDatabase", &Quest_GivePlayerQuestItem::_questItemDatabase)
        .Field("_questName", &Quest_GivePlayerQuestItem::_questName)
        .Field("_itemCollectEvent", &Quest_GivePlayerQuestItem::_itemCollectEvent)
        .Field("_waitToAdd", &Quest_GivePlayerQuestItem::_waitToAdd)
        .Field("_waitTime", &Quest_GivePlayerQuestItem::_waitTime)
        .Field("_usesTrigger", &Quest_GivePlayerQuestItem::_usesTrigger)
        .Field("_useEvent", &Quest_GivePlayerQuestItem::_useEvent)
        .Field("_onTriggerEvent", &Quest_GivePlayerQuestItem::_onTriggerEvent)
        .Field("_useItemPickupUI", &Quest_GivePlayerQuestItem::_useItemPickupUI)
        .Method("AddQuestItemToInventory", &Quest_GivePlayerQuestItem::AddQuestItemToInventory)
        .Method("AddQuestToInventory", &Quest_GivePlayerQuestItem::AddQuestItemToInventory);
}

void Quest_GivePlayerQuestItem::Start() {
    // Without a name there is nothing to look up, so _questItemRequirement stays empty.
    if (_questName.empty()) {
        const auto scene = SceneLoader::instance()->ActiveScene;
        Log::Error("Object: {} -- in scene: {} says: ", Name(), scene ? scene->SceneName : "");
        return Log::Error("Quest Item: {} was empty or null. Something's wrong.", _questName);
    }
    _questItemRequirement = _questItemDatabase->FindItem(_questName).As<Data_QuestItemRequirement>();
}

void Quest_GivePlayerQuestItem::Check() {
    CheckListed(*this, _questItemDatabase, _questName);
}

void Quest_GivePlayerQuestItem::OnTriggerEnter(Collider& other) {
    // The collider may belong to a child of the player, hence the search through its parents.
    // Earlier touches are not remembered, so a player who enters again triggers this again.
    if (!_usesTrigger || !other.GetComponentInParent<Player>()) return;
    if (_useEvent) {
        _onTriggerEvent.Invoke();
    } else {
        AddQuestItemToInventory();
    }
}

void Quest_GivePlayerQuestItem::AddQuestItemToInventory() {
    // While _waitToAdd is set, a call only starts the wait. GiveAfterWaiting then calls back here
    // with the flag cleared and reaches the gift below.
    if (_waitToAdd) {
        StartRoutine(GiveAfterWaiting());
        return;
    }
    // Ridoze receives the item whichever player touched the trigger.
    PlayerGlobalInventory::instance()->ReceiveItem(PlayerCharacters::Ridoze, _questItemRequirement);
    EventManager::instance()->CallEvent(_itemCollectEvent);
    if (!_useItemPickupUI) return;
    Row row = PictureOf(_questItemRequirement);
    // The item was received above and the row has to say so, unlike the rows of ShowRewards, whose
    // items nothing here has given yet.
    row.AlreadyGiven = true;
    UI_ItemPickup::Instance()->ShowItemPickupMenu(nullptr, {row});
}

// Lets frames pass while the time scale is zero, and only then begins to count _waitTime.
Routine Quest_GivePlayerQuestItem::GiveAfterWaiting() {
    while (Time::Scale() == 0) co_await NextFrame();
    co_await Seconds(_waitTime);
    // Must come before the call below, which would otherwise start another wait instead of giving.
    _waitToAdd = false;
    AddQuestItemToInventory();
}

REGISTER_TYPE(Quest_GivePlayerReward);

void Quest_GivePlayerReward::Describe(Type<Quest_GivePlayerReward>& type) {
    type.Field("_questNameToReward", &Quest_GivePlayerReward::_questNameToReward)
        .Field("_questToReward", &Quest_GivePlayerReward::_questToReward)
        .Field("_eventOnQuestComplete", &Quest_GivePlayerReward::_eventOnQuestComplete)
        .Field("_onlyGiveAdditionalRewards", &Quest_GivePlayerReward::_onlyGiveAdditionalRewards)
        .Field("_additionalRewards", &Quest_GivePlayerReward::_additionalRewards)
        .Field("_rewardDelay", &Quest_GivePlayerReward::_rewardDelay)
        .Method("TryGiveReward", &Quest_GivePlayerReward::TryGiveReward)
        .Method("TryGiveRewardNoCheck", &Quest_GivePlayerReward::TryGiveRewardNoCheck);
}

void Quest_GivePlayerReward::Start() {
    // This finds the asset, not the party's copy. That is enough, because QuestManager looks up
    // the copy by item name whenever it is asked.
    if (!_questToReward) _questToReward = QuestManager::instance()->GetQuestItemByName(_questNameToReward);
}

void Quest_GivePlayerReward::TryGiveReward(bool skipCheckDone) {
    // A quest that was never taken counts as not done, but skipCheckDone lets the reward through
    // even then.
    if (QuestManager::instance()->CheckQuestDone(_questToReward) || skipCheckDone) TryGiveRewardNoCheck();
}

Routine Quest_GivePlayerReward::GiveReward() {
    // Even a reward without a delay waits for the frame to end.
    constexpr float kLeastDelay = 0.01f;
    co_await WaitWithPhonesShut(_rewardDelay + kLeastDelay);
    // Does nothing for a quest that the party does not hold, yet the flag and the screen below
    // still follow.
    QuestManager::instance()->FullCompleteQuest(_questToReward);
    if (_eventOnQuestComplete) EventManager::instance()->CallEvent(_eventOnQuestComplete);
    ShowRewards();
}

Routine Quest_GivePlayerReward::WaitWithPhonesShut(float seconds) {
    // Also when the scene is left meanwhile, or the game could never be paused again.
    const ScopeExit reopen([] { AllowPhones(true); });
    // Whole frames are counted, so the wait ends on the first one that reaches the limit. With no
    // extra delay the limit is 0.01 s: one frame of 0.016 s is enough, while frames of 0.004 s
    // take three, adding up to 0.012.
    float waited = 0;
    while (waited < seconds) {
        // Repeated every frame, so that phones stay shut even if something else allows them during
        // the wait.
        AllowPhones(false);
        waited += Time::DeltaTime();
        co_await EndOfFrame();
    }
}

void Quest_GivePlayerReward::ShowRewards() const {
    std::vector<Row> rows;
    std::ranges::transform(_additionalRewards, std::back_inserter(rows), PictureOf);
    // Without the quest the screen gets the additional rows alone. GiveReward has completed the
    // quest in either case.
    UI_ItemPickup::Instance()->ShowItemPickupMenu(_onlyGiveAdditionalRewards ? nullptr : _questToReward, rows);
}

} // namespace TVX

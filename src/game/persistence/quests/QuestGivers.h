#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace TVX {

class Data_InventoryDatabase;
class Data_Item;
class Data_QuestItem;
class Data_QuestItemRequirement;
class TVX_Event;

/// Lets wired calls give a quest.
class Quest_GivePlayerQuest : public Component {
public:
    static void Describe(Type<Quest_GivePlayerQuest>& type);

    /// The flags fire even if the party has the quest already.
    void AddQuestToInventory();

private:
    void Start() override;
    void Check() override;

    Ref<Data_InventoryDatabase> _questDatabase;
    std::string _questName;
    std::vector<Ref<TVX_Event>> _onQuestGivenEvents;
    Ref<Data_QuestItem> _quest;
};

/// Gives a quest item on a wired call, or to a player who walks into it.
class Quest_GivePlayerQuestItem : public Component {
public:
    static void Describe(Type<Quest_GivePlayerQuestItem>& type);

    /// The flag fires even if no quest wants the item.
    void AddQuestItemToInventory();

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void Check() override;

    Routine GiveAfterWaiting();

    Ref<Data_InventoryDatabase> _questItemDatabase;
    /// The quest item's asset name.
    std::string _questName;
    Ref<TVX_Event> _itemCollectEvent;
    /// Delays the first gift only.
    bool _waitToAdd = false;
    float _waitTime = 0.025f;
    bool _usesTrigger = false;
    /// A player's touch raises _onTriggerEvent instead of giving.
    bool _useEvent = false;
    SceneEvent _onTriggerEvent;
    bool _useItemPickupUI = false;
    Ref<Data_QuestItemRequirement> _questItemRequirement;
};

/// Finishes a quest and opens the screen that pays for it. It pays as often as it is asked: gate it on its flag.
class Quest_GivePlayerReward : public Component {
public:
    static void Describe(Type<Quest_GivePlayerReward>& type);

    virtual void TryGiveReward(bool skipCheckDone);
    void TryGiveRewardNoCheck() { StartRoutine(GiveReward()); }

protected:
    void Start() override;

    Routine GiveReward();
    Routine WaitWithPhonesShut(float seconds);
    void ShowRewards() const;

    /// Used when _questToReward is empty.
    std::string _questNameToReward;
    Ref<Data_QuestItem> _questToReward;
    Ref<TVX_Event> _eventOnQuestComplete;
    bool _onlyGiveAdditionalRewards = false;
    std::vector<Ref<Data_Item>> _additionalRewards;
    float _rewardDelay = 0;
};

} // namespace TVX

#pragma once

#include <string>

#include "game/core/Game.h"
#include "game/persistence/quests/QuestGivers.h"

namespace TVX {

class Data_Item;
class Data_QuestItemRequirement;
class InteractEntity_QuestNPC;
class TVX_Event;

/// Pays for a collection once its flag has been fired as often as the flag allows, and only when asked to skip the
/// quest's own check.
class Quest_CollectionReward : public Quest_GivePlayerReward {
public:
    static void Describe(Type<Quest_CollectionReward>& type);

    void TryGiveReward(bool _skipCheckDone) override;

protected:
    /// The flag has reached its most fires in this slot.
    bool CheckEventFull() const;

    Ref<TVX_Event> _checkEvent;
};

/// Pays for the statue once its pieces' flag is full and the quest is ready, or when asked to skip that check.
class Quest_DuvoStatueReward : public Quest_CollectionReward {
public:
    static void Describe(Type<Quest_DuvoStatueReward>& type);

    void TryGiveReward(bool _skipCheckDone) override;
};

/// Undoes the statue quest's collected progress when the quest was left unfinished.
class Quest_MayorStatueResetCheck : public Component {
public:
    static void Describe(Type<Quest_MayorStatueResetCheck>& type);

    void CheckIfFullyDestroyed();

private:
    Ref<TVX_Event> _questFullyCompleteEvent;
    Ref<TVX_Event> _questCollectEvent;
    std::string _mayorStatueItemName;
    Ref<Data_QuestItemRequirement> _item;
    SceneEvent _questResetEvent;
};

/// Makes a quest giver talkable only while a character in play carries the burger that the quest is about.
class Quest_DivuzBurgerInteractDoubleCheck : public Component {
public:
    static void Describe(Type<Quest_DivuzBurgerInteractDoubleCheck>& type);

private:
    void OnEnable() override;
    void Update() override;

    Ref<InteractEntity_QuestNPC> _questNPC;
    Ref<SceneObject> _colliderToDisable;
    Ref<TVX_Event> _collectBurgerEvent;
    Ref<Data_Item> _burgItem;
    bool _burgCollected = false;
};

} // namespace TVX

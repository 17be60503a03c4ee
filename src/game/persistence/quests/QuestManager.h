#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/core/Singleton.h"
#include "game/persistence/items/Data_QuestItem.h"

namespace TVX {

class Data_InventoryDatabase;
class PlayerInventory;

/// The quests that the party has taken, as copies of their assets. Wherever a quest is asked for, either will do.
class QuestManager : public Singleton<QuestManager> {
public:
    /// What a withdrawal does with the useables that stand for the quest item.
    enum class Useables { TakeOneFromEachCharacter, Leave };

    static void Describe(Type<QuestManager>& type);

    /// The asset.
    Ref<Data_QuestItem> GetQuestItemByName(std::string_view _questName) const;
    /// The copy; empty for a quest that has not been taken.
    Ref<Data_QuestItem> GetQuestActual(Ref<Data_QuestItem> _questDone) const;
    /// Everything is gathered.
    bool CheckQuestDone(Ref<Data_QuestItem> _questDone) const;
    /// It was handed in since the slot was loaded. Earlier ones are known only by their flags.
    bool CheckQuestCompleted(Ref<Data_QuestItem> _questDone) const;

    /// Returns the copy. One that is refused, as a duplicate or for want of room, lasts only until the next refusal.
    Ref<Data_QuestItem> AddQuestToInventory(Ref<Data_Item> _newQuest);
    /// Never refuses, announces nothing, and leaves the copy New.
    Ref<Data_QuestItem> AddQuestToInventoryDirect(Ref<Data_Item> _newQuest);
    void FullCompleteQuest(Ref<Data_QuestItem> _questDone);
    void ClearQuests();

    /// Counts a quest item for every quest that is short of it; false when none is.
    bool UpdateQuests(Data_QuestItemRequirement& _message);
    /// The same for a useable that stands for a quest item.
    bool UpdateQuests(const Data_Item& _item);
    void UpdateQuestForced() { UpdateQuests(*TEMPOBJECT); }
    /// Takes one back from the item's own quest.
    void RemoveQuestItemRequirement(const Data_QuestItemRequirement& _message,
                                    Useables useables = Useables::TakeOneFromEachCharacter);
    /// The same for a useable that stands for a quest item that has been counted.
    void RemoveQuantumItem(const Data_Item& _item, Useables useables = Useables::TakeOneFromEachCharacter);

    Ref<Data_InventoryDatabase> QuestDatabase;
    Ref<PlayerInventory> QuestInventory;
    Ref<Data_QuestItemRequirement> TEMPOBJECT;
    /// Divuz's errands, which count towards an achievement.
    std::vector<Ref<Data_QuestItem>> DivuzQuests;

    Event<Data_QuestItem&> OnQuestReceived;
    Event<Data_QuestItem&, Data_QuestItemRequirement&> OnQuestUpdated;
    Event<Data_QuestItem&> OnQuestGatherCompleted;
    /// A frame after FullCompleteQuest, with the quest that it was given.
    Event<Data_QuestItem&> OnQuestCompleted;

private:
    void Check() override;

    std::vector<Ref<Data_QuestItem>> HeldQuests() const;
    Routine CoQuestCompleteDelay(Ref<Data_QuestItem> _questDone);
    void ReportDivuzProgress() const;

    std::unique_ptr<Data_QuestItem> _lastRefused;
};

} // namespace TVX

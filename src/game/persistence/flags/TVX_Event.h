#pragma once

#include <memory>
#include <string>

#include "game/core/Game.h"

namespace TVX {

class Data_InventoryDatabase;
class Data_QuestItem;

/// A story flag. The authored asset never changes; EventManager counts on a copy of it.
class TVX_Event : public Asset {
public:
    static void Describe(Type<TVX_Event>& type);

    /// An empty flag of the same class.
    virtual std::unique_ptr<TVX_Event> CreateInstance() const;
    virtual void Init(const TVX_Event& _newData);
    virtual bool CanCallEvent() const { return TimesFired < MaxFires; }
    virtual void CallEvent();
    /// Takes from the asset what a saved record does not hold.
    virtual void UpdateValues(const TVX_Event& /*_newData*/) {}

    void Check() override;

    /// The flag's identity, in the save file too. Content may leave it out to use the asset's name.
    std::string EventName;
    int TimesFired = 0;
    int MaxFires = 0;

protected:
    void Read(const Node& node, const ReadContext& context) override;
};

/// A flag that belongs to one quest.
class TVX_Event_Quest : public TVX_Event {
public:
    static void Describe(Type<TVX_Event_Quest>& type);

    std::unique_ptr<TVX_Event> CreateInstance() const override;
    void Init(const TVX_Event& _newData) override;
    void UpdateValues(const TVX_Event& _newData) override;

    Ref<Data_QuestItem> AssociatedQuest();
    /// Looks QuestName up, ignoring case.
    Ref<Data_QuestItem> LoadAssociatedQuest();

    /// Empty for the game's own quests.
    Ref<Data_InventoryDatabase> QuestDatabase;
    std::string QuestName;

private:
    Ref<Data_QuestItem> _associatedQuest;
};

} // namespace TVX

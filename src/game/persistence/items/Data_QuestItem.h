#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "game/core/localization/TextKey.h"
#include "game/persistence/items/Data_Item.h"

namespace TVX {

class Data_InventoryItem;

enum class QuestSuperTypes { Critical, Optional, Collection };
enum class QuestSubTypes { Collecting, Escort, Fetch, Timed, Killing };
enum class QuestStates { New, InProgress, Complete, FullComplete };

/// One thing that a quest asks for, and how much of it the party has.
struct QuestRequirement {
    static void Describe(Type<QuestRequirement>& type);

    bool AsksFor(const Data_Item& item) const { return WhatToCollect && WhatToCollect->Name() == item.Name(); }
    bool IsMet() const { return AmountCollected >= AmountToCollect; }

    Ref<Asset> WhatToCollect;
    std::string StringToCollect;
    int AmountToCollect = 0;
    int AmountCollected = 0;
};

/// How the quest log looks. Its four "background colours" are pictures.
class Data_QuestDisplayInfo : public Asset {
public:
    static void Describe(Type<Data_QuestDisplayInfo>& type);

    Ref<Sprite> CriticalBackgroundColorSelected() const { return _criticalBackgroundColorSelected; }
    Ref<Sprite> CriticalBackgroundColorUnselected() const { return _criticalBackgroundColorUnselected; }
    Ref<Sprite> OptionalBackgroundColorSelected() const { return _optionalBackgroundColorSelected; }
    Ref<Sprite> OptionalBackgroundColorUnselected() const { return _optionalBackgroundcolorUnselected; }
    Color TextColorSelected() const { return _textColorSelected; }
    Color TextColorUnselected() const { return _textColorUnselected; }
    Color CriticalInsideBackgroundColor() const { return _criticalInsideBackgroundColor; }
    Color OptionalInsideBackgroundColor() const { return _optionalInsideBackgroundColor; }

private:
    Ref<Sprite> _criticalBackgroundColorSelected;
    Ref<Sprite> _criticalBackgroundColorUnselected;
    Ref<Sprite> _optionalBackgroundColorSelected;
    Ref<Sprite> _optionalBackgroundcolorUnselected;
    Color _textColorSelected{1, 1, 1, 1};
    Color _textColorUnselected{0.5f, 0.5f, 0.5f, 1};
    Color _criticalInsideBackgroundColor{0, 0, 0, 0};
    Color _optionalInsideBackgroundColor{0, 0, 0, 0};
};

/// A quest. It is the copy in the quest inventory that makes progress, never the asset.
class Data_QuestItem : public Data_Item {
public:
    static void Describe(Type<Data_QuestItem>& type);

    void Init(const Data_Item& _item) override;

    QuestSuperTypes QuestType() const { return _questType; }
    QuestSubTypes QuestSubType() const { return _questSubType; }
    QuestStates QuestState() const { return _questState; }
    void SetQuestState(QuestStates state) { _questState = state; }
    /// A text key.
    const std::string& Description() const { return _description; }
    /// A text key.
    const std::string& Locattion() const { return _location; }
    float MoneyReward() const { return _moneyReward; }
    int XPReward() const { return _xpReward; }
    Ref<Data_Item> RewardItem() const { return _rewardItem; }
    /// The name of the flag by which a finished quest is known after a reload.
    const std::string& FullCompleteEventString() const { return _fullCompleteEventString; }

    // Progress

    const std::vector<QuestRequirement>& QuestRequirements() const { return _questRequirements; }
    bool CanUpdateQuest(const Data_Item& _item) const;
    /// Counts the item for every requirement that is short of it, in the save state too.
    bool UpdateQuest(const Data_Item& _item);
    /// Leaves the save state alone, as does the removal of the flag that goes with it.
    void RemoveItem(const Data_Item& _item);
    /// Whether every requirement is met.
    bool CheckQuestComplete() const;
    /// If so, the state becomes FullComplete.
    bool IsQuestCompleteViaEvent();

    SharedList<int> AmountsCollected() const;
    /// Requirements beyond the end of the list keep their amount.
    void SetAmountsCollected(const std::vector<int>& amounts);
    void SaveRequirementAmountCollected() const;

    // The quest log

    bool New() const { return _new; }
    /// Its mark changed during this visit of the log.
    bool JustNew() const { return _justNew; }
    void SetNew(bool isNew);
    void SetFullNew() { _new = _justNew = false; }

    Ref<Data_QuestDisplayInfo> DisplayInfo() const { return _displayInfo; }
    Ref<engine::Sprite> BackgroundSpriteSelected() const;
    Ref<engine::Sprite> BackgroundSpriteUnselected() const;
    Color TextColorSelected() const { return _displayInfo->TextColorSelected(); }
    Color TextColorUnselected() const { return _displayInfo->TextColorUnselected(); }
    Color BackgroundInsideColor() const { return GetBackgroundInsideColor(); }
    Color GetBackgroundInsideColor() const;

private:
    Ref<Data_QuestDisplayInfo> _displayInfo;
    QuestSuperTypes _questType = QuestSuperTypes::Critical;
    QuestSubTypes _questSubType = QuestSubTypes::Collecting;
    QuestStates _questState = QuestStates::New;
    TextKey _description;
    TextKey _location;
    float _moneyReward = 0;
    int _xpReward = 0;
    Ref<Data_Item> _rewardItem;
    std::vector<QuestRequirement> _questRequirements;
    bool _new = false;
    std::string _fullCompleteEventString;
    bool _justNew = false;
};

/// Something collected for a quest. It is counted, never carried; a useable may be carried in its place.
class Data_QuestItemRequirement : public Data_Item {
public:
    static void Describe(Type<Data_QuestItemRequirement>& type);

    Ref<Data_QuestItem> AssociatedQuest;
    Ref<Data_InventoryItem> AssociatedUseable;
    std::string OnPickupSound;
};

} // namespace TVX

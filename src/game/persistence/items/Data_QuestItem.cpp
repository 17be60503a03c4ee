/*
 * Describes quests and their requirements, and keeps count of what has been collected for them. An
 * item that is picked up goes through UpdateQuest, which raises the matching counts and writes
 * them to the quest's save record. Counts travel to and from the save as a plain list in the order
 * of the requirements. Meeting every requirement does not change the quest's state here; the state
 * moves to FullComplete only when the quest's event has been called. The rest picks pictures and
 * colours by quest type.
 */
#include "game/persistence/items/Data_QuestItem.h"

#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {

void QuestRequirement::Describe(Type<QuestRequirement>& type) {
    type.Field("WhatToCollect", &QuestRequirement::WhatToCollect)
        .Field("StringToCollect", &QuestRequirement::StringToCollect)
        .Field("AmountToCollect", &QuestRequirement::AmountToCollect)
        .Field("AmountCollected", &QuestRequirement::AmountCollected);
}

REGISTER_TYPE(Data_QuestDisplayInfo);

void Data_QuestDisplayInfo::Describe(Type<Data_QuestDisplayInfo>& type) {
    type.Field("_criticalBackgroundColorSelected", &Data_QuestDisplayInfo::_criticalBackgroundColorSelected)
        .Field("_criticalBackgroundColorUnselected", &Data_QuestDisplayInfo::_criticalBackgroundColorUnselected)
        .Field("_optionalBackgroundColorSelected", &Data_QuestDisplayInfo::_optionalBackgroundColorSelected)
        .Field("_optionalBackgroundcolorUnselected", &Data_QuestDisplayInfo::_optionalBackgroundcolorUnselected)
        .Field("_textColorSelected", &Data_QuestDisplayInfo::_textColorSelected)
        .Field("_textColorUnselected", &Data_QuestDisplayInfo::_textColorUnselected)
        .Field("_criticalInsideBackgroundColor", &Data_QuestDisplayInfo::_criticalInsideBackgroundColor)
        .Field("_optionalInsideBackgroundColor", &Data_QuestDisplayInfo::_optionalInsideBackgroundColor);
}

REGISTER_TYPE(Data_QuestItem, Data_Item);

void Data_QuestItem::Describe(Type<Data_QuestItem>& type) {
    type.Field("_displayInfo", &Data_QuestItem::_displayInfo)
        .Field("_questType", &Data_QuestItem::_questType)
        .Field("_questSubType", &Data_QuestItem::_questSubType)
        .Field("_questState", &Data_QuestItem::_questState)
        .Field("_description", &Data_QuestItem::_description)
        .Field("_location", &Data_QuestItem::_location)
        .Field("_moneyReward", &Data_QuestItem::_moneyReward)
        .Field("_xpReward", &Data_QuestItem::_xpReward)
        .Field("_rewardItem", &Data_QuestItem::_rewardItem)
        .Field("_questRequirements", &Data_QuestItem::_questRequirements)
        .Field("_new", &Data_QuestItem::_new)
        .Field("_fullCompleteEventString", &Data_QuestItem::_fullCompleteEventString);
}

// _questState and the marks for the quest log are not copied, so a newly made copy starts with the
// state New and no mark.
void Data_QuestItem::Init(const Data_Item& _item) {
    Data_Item::Init(_item);
    const auto* other = dynamic_cast<const Data_QuestItem*>(&_item);
    if (!other) return;
    _displayInfo = other->_displayInfo;
    _questType = other->_questType;
    _questSubType = other->_questSubType;
    _description = other->_description;
    _location = other->_location;
    _moneyReward = other->_moneyReward;
    _xpReward = other->_xpReward;
    _rewardItem = other->_rewardItem;
    _fullCompleteEventString = other->_fullCompleteEventString;
    _questRequirements = other->_questRequirements;
    // The amounts asked for are kept but the counts start again: 2 of 5 in the source becomes 0 of
    // 5 here.
    for (QuestRequirement& requirement : _questRequirements) requirement.AmountCollected = 0;
}

// Uses the same test as UpdateQuest, so it foretells whether that would return true; keep the two
// in step. A requirement without WhatToCollect matches no item, and a quest without requirements
// gives false.
bool Data_QuestItem::CanUpdateQuest(const Data_Item& _item) const {
    return std::ranges::any_of(_questRequirements, [&](const QuestRequirement& requirement) {
        return requirement.AsksFor(_item) && !requirement.IsMet();
    });
}

// One item counts once for each open requirement that asks for it. With 2 of 3 collected, a call
// makes it 3 and returns true; the next leaves it at 3 and returns false.
bool Data_QuestItem::UpdateQuest(const Data_Item& _item) {
    bool advanced = false;
    for (QuestRequirement& requirement : _questRequirements) {
        if (!requirement.AsksFor(_item) || requirement.IsMet()) continue;
        // The lower bound matters only for a negative count, which SetAmountsCollected accepts: -3
        // becomes max(-2, 0), which is 0.
        requirement.AmountCollected = std::max(requirement.AmountCollected + 1, 0);
        advanced = true;
    }
    // Saved once after the loop, so that the record gets all the new counts together.
    if (advanced) SaveRequirementAmountCollected();
    // Called for its log line; the answer is not used and the state stays as it is.
    CheckQuestComplete();
    return advanced;
}

void Data_QuestItem::RemoveItem(const Data_Item& _item) {
    for (QuestRequirement& requirement : _questRequirements) {
        // A count stops at 0. A met requirement can become unmet again, as when 3 of 3 drops to 2
        // of 3.
        if (requirement.AsksFor(_item) && requirement.AmountCollected > 0) --requirement.AmountCollected;
    }
}

// A quest without requirements counts as complete, because all_of is true for an empty list. Each
// call writes to the log.
bool Data_QuestItem::CheckQuestComplete() const {
    const bool complete = std::ranges::all_of(_questRequirements, &QuestRequirement::IsMet);
    Log::Info("<color={}>Quest Complete: {}</color>", complete ? "green" : "red", complete ? "True" : "False");
    return complete;
}

// More than a query: it also sets the state, and leaves it alone when the event has not been
// called.
bool Data_QuestItem::IsQuestCompleteViaEvent() {
    if (!EventManager::instance()->GetEventCalled(_fullCompleteEventString)) return false;
    _questState = QuestStates::FullComplete;
    return true;
}

SharedList<int> Data_QuestItem::AmountsCollected() const {
    SharedList<int> amounts = MakeList<int>();
    for (const QuestRequirement& requirement : _questRequirements) amounts->push_back(requirement.AmountCollected);
    return amounts;
}

// Amounts are matched by position, not by item, so reordering a quest's requirements would give
// old saved counts to the wrong ones. Surplus amounts are ignored.
void Data_QuestItem::SetAmountsCollected(const std::vector<int>& amounts) {
    for (size_t i = 0; i < std::min(amounts.size(), _questRequirements.size()); ++i) {
        _questRequirements[i].AmountCollected = amounts[i];
    }
}

void Data_QuestItem::SaveRequirementAmountCollected() const {
    auto& records = *PersistentData::Instance()->QuestInventory();
    // The record is found by asset name, which is why a run-time copy must bear the name of its
    // asset. Without a record, nothing is saved.
    const auto record = std::ranges::find(records, Name(), &SaveDataInventoryItem::ItemID);
    if (record != records.end()) record->AmountCollectedList = AmountsCollected();
}

void Data_QuestItem::SetNew(bool isNew) {
    _new = isNew;
    // Set even when the mark is being taken away; SetFullNew clears both.
    _justNew = true;
}

// Collection quests share the optional picture here, although GetBackgroundInsideColor gives them
// the critical colour. _displayInfo must be set.
Ref<Sprite> Data_QuestItem::BackgroundSpriteSelected() const {
    return _questType == QuestSuperTypes::Critical ? _displayInfo->CriticalBackgroundColorSelected()
                                                   : _displayInfo->OptionalBackgroundColorSelected();
}

Ref<Sprite> Data_QuestItem::BackgroundSpriteUnselected() const {
    return _questType == QuestSuperTypes::Critical ? _displayInfo->CriticalBackgroundColorUnselected()
                                                   : _displayInfo->OptionalBackgroundColorUnselected();
}

Color Data_QuestItem::GetBackgroundInsideColor() const {
    switch (_questType) {
        case QuestSuperTypes::Critical:
        case QuestSuperTypes::Collection: return _displayInfo->CriticalInsideBackgroundColor();
        case QuestSuperTypes::Optional: return _displayInfo->OptionalInsideBackgroundColor();
    }
    // Reached only if _questType holds a value outside the three enumerators.
    return {0, 0, 0, 1};
}

REGISTER_TYPE(Data_QuestItemRequirement, Data_Item);

void Data_QuestItemRequirement::Describe(Type<Data_QuestItemRequirement>& type) {
    type.Field("AssociatedQuest", &Data_QuestItemRequirement::AssociatedQuest)
        .Field("AssociatedUseable", &Data_QuestItemRequirement::AssociatedUseable)
        .Field("OnPickupSound", &Data_QuestItemRequirement::OnPickupSound);
}

} // namespace TVX

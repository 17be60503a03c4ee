/*
 * Keeps the party's quests as runtime copies in QuestInventory and takes them from received,
 * through gathering, to handed in. Callers may pass an asset or a copy, because GetQuestActual
 * matches them by item name. Collected quest items are counted and announced by UpdateQuests and
 * taken back by RemoveQuestItemRequirement, while useables are first translated into the quest
 * item they stand for. FullCompleteQuest marks the copy, reports analytics and achievement
 * progress, and leaves the announcement to a routine one frame later.
 */
#include "game/persistence/quests/QuestManager.h"

#include <nlohmann/json.hpp>

#include "engine/types/Type.h"
#include "game/devtools/TVXAnalytics.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"
#include "game/persistence/items/Data_InventoryItem.h"
#include "game/persistence/items/InventoryDatabase.h"

namespace TVX {
namespace {

/// The quest item that the requirement asks for, if this useable stands for it.
Ref<Data_QuestItemRequirement> QuestItemBehind(const Data_Item& useable, const QuestRequirement& requirement) {
    // Useables are compared by item name, not by identity, so a copy matches its asset. A
    // requirement without a quest item, or whose quest item has no useable, gives nothing.
    const auto wanted = requirement.WhatToCollect.As<Data_QuestItemRequirement>();
    const bool standsFor =
        wanted && wanted->AssociatedUseable && wanted->AssociatedUseable->ItemName() == useable.ItemName();
    return standsFor ? wanted : nullptr;
}

void TakeOneFromEachCharacter(Data_Item& useable) {
    // Each inventory is treated separately: if two characters carry the useable, both lose one.
    for (const PlayerFullInventory& bundle : PlayerGlobalInventory::instance()->PlayerInventories) {
        // Straight from the list, so that the removal does not withdraw again.
        if (bundle.Contains(useable)) bundle.UseablesInventory->RemoveItem(useable);
    }
}

void AnalyticsComplete(const Data_QuestItem& quest) {
    // Only Critical quests are reported as mandatory; every other type goes out as optional.
    const bool mandatory = quest.QuestType() == QuestSuperTypes::Critical;
    TVXAnalytics::instance()->Event(mandatory ? "MandatoryQuestComplete" : "OptionalQuestComplete",
                                    {{"QuestName", quest.ItemName()}}, true);
}

} // namespace

REGISTER_TYPE(QuestManager);

void QuestManager::Describe(Type<QuestManager>& type) {
    type.Field("QuestDatabase", &QuestManager::QuestDatabase)
        .Field("QuestInventory", &QuestManager::QuestInventory)
        .Field("TEMPOBJECT", &QuestManager::TEMPOBJECT)
        .Field("DivuzQuests", &QuestManager::DivuzQuests);
}

void QuestManager::Check() {
    if (DivuzQuests.empty()) GetObject().Source().Fail("without DivuzQuests their achievement cannot be earned");
    // Quests handed in before the slot was loaded are known only by their flags, so each quest in
    // the database must name a flag that exists.
    for (const Ref<Data_Item>& quest : QuestDatabase->ItemList()) {
        const std::string& flag = quest.As<Data_QuestItem>()->FullCompleteEventString();
        if (!EventManager::instance()->FindAsset(flag)) {
            quest->Source().Fail(
                fmt::format("there is no flag '{}' to remember that {} is finished", flag, quest->Name()));
        }
    }
}

// The list is built anew for each call, so a listener that adds a quest in the middle of a loop
// does not disturb the loop. The new quest is seen from the next call on.
std::vector<Ref<Data_QuestItem>> QuestManager::HeldQuests() const {
    return QuestInventory->ItemsOf<Data_QuestItem>();
}

Ref<Data_QuestItem> QuestManager::GetQuestItemByName(std::string_view _questName) const {
    return QuestDatabase->FindItem(_questName).As<Data_QuestItem>();
}

Ref<Data_QuestItem> QuestManager::GetQuestActual(Ref<Data_QuestItem> _questDone) const {
    if (!_questDone) return nullptr;
    for (const Ref<Data_Item>& held : QuestInventory->Items()) {
        // The inventory may hold empty entries, which are skipped.
        if (held && held->ItemName() == _questDone->ItemName()) return held.As<Data_QuestItem>();
    }
    return nullptr;
}

bool QuestManager::CheckQuestDone(Ref<Data_QuestItem> _questDone) const {
    // What has been gathered is counted in the copy, so the copy is asked even when the caller
    // passes the asset.
    const Ref<Data_QuestItem> copy = GetQuestActual(_questDone);
    return copy && copy->CheckQuestComplete();
}

bool QuestManager::CheckQuestCompleted(Ref<Data_QuestItem> _questDone) const {
    const Ref<Data_QuestItem> copy = GetQuestActual(_questDone);
    return copy && copy->QuestState() == QuestStates::FullComplete;
}

Ref<Data_QuestItem> QuestManager::AddQuestToInventory(Ref<Data_Item> _newQuest) {
    if (!_newQuest) return nullptr;
    if (!QuestInventory->CheckCanAddItem(*_newQuest)) {
        // The caller still gets a copy to read from, but it is not in the inventory, is not set to
        // InProgress and raises no event. Storing it here destroys the one from the previous
        // refusal.
        _lastRefused = MakeRunTimeCopy<Data_QuestItem>(*_newQuest);
        return *_lastRefused;
    }
    const Ref<Data_QuestItem> copy = AddQuestToInventoryDirect(_newQuest);
    // Set before the event, so that listeners already see the quest in progress.
    copy->SetQuestState(QuestStates::InProgress);
    OnQuestReceived.Invoke(*copy);
    return copy;
}

Ref<Data_QuestItem> QuestManager::AddQuestToInventoryDirect(Ref<Data_Item> _newQuest) {
    if (!_newQuest) return nullptr;
    // The inventory takes ownership first, and the reference it returns is what gets listed. There
    // is no check for duplicates on this path, so callers have to see to that themselves.
    const Ref<Data_Item> copy = QuestInventory->Own(MakeRunTimeCopy<Data_QuestItem>(*_newQuest));
    QuestInventory->AddItem(copy, true);
    return copy.As<Data_QuestItem>();
}

void QuestManager::ClearQuests() {
    QuestInventory->Clear();
}

bool QuestManager::UpdateQuests(Data_QuestItemRequirement& _message) {
    bool counted = false;
    for (const Ref<Data_QuestItem>& quest : HeldQuests()) {
        if (!quest->CanUpdateQuest(_message)) continue;
        quest->UpdateQuest(_message);
        OnQuestUpdated.Invoke(*quest, _message);
        // Checked after the count, so the item that completes the quest raises both events, the
        // update first. If three are needed, the first two raise OnQuestUpdated alone and the
        // third raises both.
        if (quest->CheckQuestComplete()) OnQuestGatherCompleted.Invoke(*quest);
        counted = true;
    }
    return counted;
}

bool QuestManager::UpdateQuests(const Data_Item& _item) {
    for (const Ref<Data_QuestItem>& quest : HeldQuests()) {
        for (const QuestRequirement& requirement : quest->QuestRequirements()) {
            // Returns at the first match because the other overload goes through all held quests
            // itself. With two quests asking for the same item, carrying on would count one
            // useable twice for each.
            if (const auto questItem = QuestItemBehind(_item, requirement)) return UpdateQuests(*questItem);
        }
    }
    return false;
}

void QuestManager::RemoveQuestItemRequirement(const Data_QuestItemRequirement& _message, Useables useables) {
    if (!_message.AssociatedQuest) return;
    for (const Ref<Data_QuestItem>& quest : HeldQuests()) {
        // Both the count and the useables are handled inside this loop, so nothing is taken if the
        // item's own quest is not held.
        if (quest->ItemName() != _message.AssociatedQuest->ItemName()) continue;
        quest->RemoveItem(_message);
        if (_message.AssociatedUseable && useables == Useables::TakeOneFromEachCharacter) {
            TakeOneFromEachCharacter(*_message.AssociatedUseable);
        }
    }
}

void QuestManager::RemoveQuantumItem(const Data_Item& _item, Useables useables) {
    std::vector<Ref<Data_QuestItemRequirement>> withdrawn;
    for (const Ref<Data_QuestItem>& quest : HeldQuests()) {
        for (const QuestRequirement& requirement : quest->QuestRequirements()) {
            const auto questItem = QuestItemBehind(_item, requirement);
            // Several requirements can ask for the same quest item, but each withdrawal goes to
            // the item's own quest. The list limits it to one: two matching requirements would
            // otherwise take back two for a single useable. Requirements with nothing collected
            // have nothing to give back.
            if (!questItem || requirement.AmountCollected <= 0 || Contains(withdrawn, questItem)) continue;
            withdrawn.push_back(questItem);
            RemoveQuestItemRequirement(*questItem, useables);
        }
    }
}

// Does not ask whether everything is gathered. Quest_GivePlayerReward::TryGiveReward checks that
// beforehand, unless told to skip it.
void QuestManager::FullCompleteQuest(Ref<Data_QuestItem> _questDone) {
    const Ref<Data_QuestItem> copy = GetQuestActual(_questDone);
    if (!copy) return;
    copy->SetQuestState(QuestStates::FullComplete);
    AnalyticsComplete(*copy);
    StartRoutine(CoQuestCompleteDelay(_questDone));
    ReportDivuzProgress();
}

Routine QuestManager::CoQuestCompleteDelay(Ref<Data_QuestItem> _questDone) {
    // Lets the caller finish first. When GiveReward hands in the quest, its flag and pickup screen
    // come before the listeners.
    co_await NextFrame();
    if (!_questDone || !OnQuestCompleted.HasListeners()) co_return;
    _questDone->SetQuestState(QuestStates::Complete);
    OnQuestCompleted.Invoke(*_questDone);
}

void QuestManager::ReportDivuzProgress() const {
    // Also keeps the division below from dividing by zero.
    if (DivuzQuests.empty()) return;
    float gathered = 0;
    for (const Ref<Data_QuestItem>& errand : DivuzQuests) {
        for (const Ref<Data_QuestItem>& held : HeldQuests()) {
            // The English names are compared, so the match does not depend on the language being
            // played.
            if (held->ItemNameEnglish() != errand->ItemNameEnglish()) continue;
            // An errand counts once everything for it is gathered, even if it has not been handed
            // in. The total is only worked out again when some quest is handed in.
            if (!held->CheckQuestComplete()) break;
            ++gathered;
        }
    }
    // The value passed is a fraction: three complete errands out of four give 3 / 4 = 0.75.
    AchievementTracker::Instance()->SetAchievementPercentComplete(AchievementList::QuestListDone,
                                                                  gathered / static_cast<float>(DivuzQuests.size()));
}

} // namespace TVX

/*
 * Holds the state of a story flag and the rules for counting its fires. A working copy is made in
 * two steps, CreateInstance for an empty flag of the right class and then Init to fill it from
 * another flag. The quest variant also finds its quest by name, at Init or on the first request,
 * and keeps the result.
 */
#include "game/persistence/flags/TVX_Event.h"

#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/items/InventoryDatabase.h"

namespace TVX {

REGISTER_TYPE(TVX_Event);

void TVX_Event::Describe(Type<TVX_Event>& type) {
    type.Field("EventName", &TVX_Event::EventName)
        .Field("TimesFired", &TVX_Event::TimesFired)
        .Field("MaxFires", &TVX_Event::MaxFires);
}

void TVX_Event::Read(const Node& node, const ReadContext& context) {
    // Set before the base class reads the content, so that an authored EventName replaces this
    // default and not the other way round.
    EventName = Name();
    Asset::Read(node, context);
}

void TVX_Event::Check() {
    if (MaxFires < 1) Source().Fail("a flag with a MaxFires below 1 never counts");
    if (EventManager::instance()->FindAsset(EventName) != this) {
        Source().Fail("'" + EventName + "' must be in _allEventList, and its name unique, or a reload forgets it");
    }
}

std::unique_ptr<TVX_Event> TVX_Event::CreateInstance() const {
    return std::make_unique<TVX_Event>();
}

void TVX_Event::Init(const TVX_Event& _newData) {
    EventName = _newData.EventName;
    TimesFired = _newData.TimesFired;
    MaxFires = _newData.MaxFires;
    SetName(EventName);
}

void TVX_Event::CallEvent() {
    // Stops at the limit: with a MaxFires of 3, the third call brings TimesFired to 3 and a fourth
    // leaves it there.
    if (TimesFired < MaxFires) ++TimesFired;
}

REGISTER_TYPE(TVX_Event_Quest, TVX_Event);

void TVX_Event_Quest::Describe(Type<TVX_Event_Quest>& type) {
    type.Field("QuestDatabase", &TVX_Event_Quest::QuestDatabase)
        .Field("QuestName", &TVX_Event_Quest::QuestName)
        .Field("_associatedQuest", &TVX_Event_Quest::_associatedQuest);
}

std::unique_ptr<TVX_Event> TVX_Event_Quest::CreateInstance() const {
    return std::make_unique<TVX_Event_Quest>();
}

void TVX_Event_Quest::Init(const TVX_Event& _newData) {
    // Comes first because LoadAssociatedQuest names the flag in its error message.
    TVX_Event::Init(_newData);
    if (const auto* other = dynamic_cast<const TVX_Event_Quest*>(&_newData)) {
        QuestName = other->QuestName;
        QuestDatabase = other->QuestDatabase;
    }
    LoadAssociatedQuest();
}

void TVX_Event_Quest::UpdateValues(const TVX_Event& _newData) {
    // A null quest is copied too, and AssociatedQuest then searches again when next asked.
    if (const auto* other = dynamic_cast<const TVX_Event_Quest*>(&_newData)) _associatedQuest = other->_associatedQuest;
}

Ref<Data_QuestItem> TVX_Event_Quest::AssociatedQuest() {
    if (!_associatedQuest) LoadAssociatedQuest();
    return _associatedQuest;
}

Ref<Data_QuestItem> TVX_Event_Quest::LoadAssociatedQuest() {
    // The default database is stored in the field, so later lookups use it as well.
    if (!QuestDatabase) QuestDatabase = InventoryDatabase::instance()->Quests();
    if (QuestName.empty() || QuestName == "Null") {
        Log::Error("{} doesn't have an associated quest! Please check/delete existing save data.", EventName);
        return nullptr;
    }
    for (const Ref<Data_Item>& item : QuestDatabase->ItemList()) {
        if (EqualsIgnoringCase(item->Name(), QuestName)) return _associatedQuest = item.As<Data_QuestItem>();
    }
    // Without a match this is whatever quest was held before, or null if there was none.
    return _associatedQuest;
}

} // namespace TVX

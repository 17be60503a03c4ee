/*
 * Turns flag assets into listed copies and does the counting on the copies. CallEvent finds or
 * makes the copy by EventName, tells the listeners and writes the result to PersistentData;
 * LoadAllPreviouslyExecutedEvents goes the other way and rebuilds the list from those records. The
 * list owns its copies, so a removed flag's copy is destroyed. Adding or removing a flag directly
 * changes the list but not the records.
 */
#include "game/persistence/flags/EventManager.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "game/devtools/TVXAnalytics.h"
#include "game/persistence/items/Data_QuestItem.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {

REGISTER_TYPE(EventManager);

void EventManager::Describe(Type<EventManager>& type) {
    type.Field("_hasBeatenGameEvent", &EventManager::_hasBeatenGameEvent)
        .Field("_duvoBustEvent", &EventManager::_duvoBustEvent)
        .Field("_scaredyCatEvent", &EventManager::_scaredyCatEvent)
        .Field("_duvoMomentName", &EventManager::_duvoMomentName)
        .Field("_scaredyCatMomentName", &EventManager::_scaredyCatMomentName)
        .Field("_allEventList", &EventManager::_allEventList)
        .Field("_flagFiles", &EventManager::_flagFiles)
        .Field("DEBUG_CallThisEvent", &EventManager::DEBUG_CallThisEvent);
}

void EventManager::Awake() {
    _instance = this;
    GetObject().KeepAcrossSceneLoads();
    // FindAsset searches only _allEventList, so the files have to be read before saved records are
    // turned back into flags.
    for (const std::string& file : _flagFiles) {
        for (const std::string& name : Assets::EntriesOf(file))
            _allEventList.push_back(Assets::Load<TVX_Event>(file + "/" + name));
    }
}

Ref<TVX_Event> EventManager::CallEvent(Ref<TVX_Event> _callIt) {
    if (!_callIt) {
        Log::Error("The TVX_Event you tried to call is null! Are you sure you sent an event?");
        return nullptr;
    }
    Log::Info("Made an event {}", _callIt->EventName);
    Ref<TVX_Event> copy = GetEventCalled(_callIt);
    if (!copy) {
        // Listeners get the asset itself here, and looking the flag up still finds nothing unless
        // one of them has fired it.
        OnEventCalled.Invoke(*_callIt);
        // A listener may have fired it again, by switching off the object that fires it when disabled.
        copy = GetEventCalled(_callIt);
        // If a nested call has listed the flag, that call's count stands and this one adds nothing
        // to it.
        if (!copy) {
            copy = ListCopyOf(*_callIt);
            copy->CallEvent();
        }
    } else if (copy->CanCallEvent()) {
        copy->UpdateValues(*_callIt);
        copy->CallEvent();
        // A duplicate is announced, since one listener may remove the flag before the next has heard.
        OnEventCalled.Invoke(*Assets::Copy(*copy));
    }
    // A listener may have removed it.
    if (copy) Record(*copy);
    // A flag at its maximum gets here too: it is neither counted nor announced, but it is recorded
    // again and its copy returned.
    return copy;
}

void EventManager::CallEvents(const Flags& _calls) {
    for (const Ref<TVX_Event>& flag : _calls) CallEvent(flag);
}

// The reference stays valid while the list grows, because the list holds pointers and the copy
// itself does not move. It ends when the flag is removed.
TVX_Event& EventManager::ListCopyOf(const TVX_Event& asset) {
    TVX_Event& copy = *_calledEventList.emplace_back(asset.CreateInstance());
    copy.Init(asset);
    return copy;
}

void EventManager::Record(const TVX_Event& copy) {
    // Only quest flags carry a quest name; others are saved with an empty one and as Basic.
    const auto* quest = dynamic_cast<const TVX_Event_Quest*>(&copy);
    PersistentData::Instance()->AddOrUpdateEventSystemDataValue({copy.EventName, copy.TimesFired, copy.MaxFires,
                                                                 quest ? quest->QuestName : "",
                                                                 quest ? EventCategory::Quest : EventCategory::Basic});
    if (copy.EventName == "TVX_Event_Duvo_Bust") {
        TVXAnalytics::instance()->Event("DuvoStatueBroken", {{"BrokenCount", copy.TimesFired}}, true);
    }
}

Ref<TVX_Event> EventManager::GetEventCalled(Ref<TVX_Event> _callIt) const {
    return _callIt ? GetEventCalled(_callIt->EventName) : nullptr;
}

// The list keeps the copy it returns, so the result is good only until the flag is removed or the
// list cleared.
Ref<TVX_Event> EventManager::GetEventCalled(std::string_view _eventName) const {
    const auto copy = std::ranges::find(_calledEventList, _eventName, &TVX_Event::EventName);
    return copy == _calledEventList.end() ? nullptr : copy->get();
}

// Looks at quest flags only and compares with Name(), not EventName: "done" finds a flag named
// "Quest_Done". Quests are matched by their item name, and the first fit in list order wins. The
// requirement must have its quest set.
Ref<TVX_Event> EventManager::GetEventCalled(std::string_view _eventName, const Data_QuestItemRequirement& _item) const {
    const std::string wanted = ToLowerAscii(_eventName);
    for (const auto& copy : _calledEventList) {
        auto* flag = dynamic_cast<TVX_Event_Quest*>(copy.get());
        if (!flag || !Contains(ToLowerAscii(flag->Name()), wanted)) continue;
        const Ref<Data_QuestItem> quest = flag->AssociatedQuest();
        if (quest && quest->ItemName() == _item.AssociatedQuest->ItemName()) return flag;
    }
    return nullptr;
}

int EventManager::GetEventTimesFired(Ref<TVX_Event> _callIt) const {
    if (!_callIt) return -1;
    const Ref<TVX_Event> copy = GetEventCalled(_callIt);
    return copy ? copy->TimesFired : 0;
}

Ref<TVX_Event> EventManager::FindAsset(std::string_view eventName) const {
    const auto asset = std::ranges::find_if(
        _allEventList, [&](const Ref<TVX_Event>& flag) { return flag && flag->EventName == eventName; });
    // An empty name finds nothing, even if some asset has no EventName.
    return asset == _allEventList.end() || eventName.empty() ? nullptr : *asset;
}

void EventManager::RemoveCalledEvent(Ref<TVX_Event> _event) {
    // The copy is looked up before the erase, so the flag passed in may be the asset or the copy.
    // An unlisted flag gives null, which matches no listed copy.
    const TVX_Event* copy = GetEventCalled(_event);
    std::erase_if(_calledEventList, [copy](const auto& listed) { return listed.get() == copy; });
}

void EventManager::RemoveCalledEvents(const Flags& _events) {
    for (const Ref<TVX_Event>& flag : _events) RemoveCalledEvent(flag);
}

Ref<TVX_Event> EventManager::AddEventDirect(Ref<TVX_Event> _event) {
    // For a flag that is already listed, the reference passed in comes back, not the listed copy.
    if (!_event || GetEventCalled(_event)) return _event;
    // The copy is listed without being fired, so GetEventCalled finds it although no fire was
    // counted here.
    TVX_Event& copy = ListCopyOf(*_event);
    copy.SetName(_event->Name());
    return copy;
}

void EventManager::LoadAllPreviouslyExecutedEvents() {
    // Without this, flags from the list so far would mix with those of the records.
    ClearAllEvents();
    for (const EventSystemDataValue& record : *PersistentData::Instance()->EventSystemDataValues()) {
        const Ref<TVX_Event> asset = FindAsset(record.EventName);
        // The asset decides whether a basic or a quest flag is created, so a record without one
        // cannot be restored and is passed over.
        if (!asset) continue;
        TVX_Event& copy = *_calledEventList.emplace_back(asset->CreateInstance());
        copy.EventName = record.EventName;
        copy.TimesFired = record.TimesFired;
        copy.MaxFires = record.MaxFires;
        if (auto* quest = dynamic_cast<TVX_Event_Quest*>(&copy)) quest->QuestName = record.QuestName;
        // The copy serves as its own source here, unlike in ListCopyOf, so the saved name and
        // counts must already be in place.
        copy.Init(copy);
        copy.UpdateValues(*asset);
    }
}

} // namespace TVX

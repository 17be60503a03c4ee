#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/boot/IAssetable.h"
#include "game/persistence/flags/TVX_Event.h"

namespace TVX {

class Data_QuestItemRequirement;

/// Fires story flags, and remembers those of the chosen slot as copies of their assets.
class EventManager : public Component, public IAssetable {
public:
    using Flags = std::vector<Ref<TVX_Event>>;

    static void Describe(Type<EventManager>& type);
    static Ref<EventManager> instance() { return _instance; }

    /// Counts the flag up to its maximum, records it in the save state, and returns its copy.
    Ref<TVX_Event> CallEvent(Ref<TVX_Event> _callIt);
    void CallEvents(const Flags& _calls);
    void CallDebugEvent() { CallEvent(DEBUG_CallThisEvent); }

    /// The flag's copy. A flag has fired exactly when there is one.
    Ref<TVX_Event> GetEventCalled(Ref<TVX_Event> _callIt) const;
    Ref<TVX_Event> GetEventCalled(std::string_view _eventName) const;
    /// The fired flag of the item's quest whose name contains `_eventName`, ignoring case.
    Ref<TVX_Event> GetEventCalled(std::string_view _eventName, const Data_QuestItemRequirement& _item) const;
    /// -1 for an empty reference.
    int GetEventTimesFired(Ref<TVX_Event> _callIt) const;
    Ref<TVX_Event> FindAsset(std::string_view eventName) const;

    // These leave the saved records alone, and notify nobody.

    void RemoveCalledEvent(Ref<TVX_Event> _event);
    void RemoveCalledEvents(const Flags& _events);
    void ClearAllEvents() { _calledEventList.clear(); }
    Ref<TVX_Event> AddEventDirect(Ref<TVX_Event> _event);
    void LoadAllPreviouslyExecutedEvents();

    // What new game plus keeps.

    Ref<TVX_Event> GetHasBeatenGameEvent() const { return _hasBeatenGameEvent; }
    Ref<TVX_Event> GetDuvoBustEvent() const { return _duvoBustEvent; }
    Ref<TVX_Event> GetScaredyCatEvent() const { return _scaredyCatEvent; }
    const std::string& GetDuvoMomentName() const { return _duvoMomentName; }
    const std::string& GetScaredyCatMomentName() const { return _scaredyCatMomentName; }
    int GetHasBeatenGameTimes() const { return GetEventTimesFired(_hasBeatenGameEvent); }

    /// A first fire is announced before the flag is listed, so listeners see the counts 0, 2, 3 and so on.
    Event<TVX_Event&> OnEventCalled;

private:
    void Awake() override;

    TVX_Event& ListCopyOf(const TVX_Event& asset);
    static void Record(const TVX_Event& copy);

    static inline Ref<EventManager> _instance;

    Ref<TVX_Event> _hasBeatenGameEvent;
    Ref<TVX_Event> _duvoBustEvent;
    Ref<TVX_Event> _scaredyCatEvent;
    std::string _duvoMomentName;
    std::string _scaredyCatMomentName;
    std::vector<std::unique_ptr<TVX_Event>> _calledEventList;
    /// The only way back from a saved record to its asset.
    Flags _allEventList;
    /// Files whose every entry joins _allEventList, so that no flag has to be listed twice.
    std::vector<std::string> _flagFiles;
    Ref<TVX_Event> DEBUG_CallThisEvent;
};

} // namespace TVX

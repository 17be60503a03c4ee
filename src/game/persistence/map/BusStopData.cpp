/*
 * Answers questions about bus stops from two sources: the authored entries, indexed by unique name
 * in Awake, describe the network, while PersistentData holds which stops are unlocked. Lookups by
 * name find nothing until Awake has run.
 */
#include "game/persistence/map/BusStopData.h"

#include "engine/types/Type.h"
#include "game/persistence/save/PersistentData.h"

namespace TVX {

void BusStopData::BusStopEntry::Describe(Type<BusStopEntry>& type) {
    type.Field("m_UniqueName", &BusStopEntry::m_UniqueName)
        .Field("m_CostToTravelTo", &BusStopEntry::m_CostToTravelTo)
        .Field("m_SceneName", &BusStopEntry::m_SceneName)
        .Field("m_SpawnAtDoorName", &BusStopEntry::m_SpawnAtDoorName)
        .Field("m_LiveTextKey", &BusStopEntry::m_LiveTextKey)
        .Field("m_DisplayImageName", &BusStopEntry::m_DisplayImageName)
        .Field("m_NextUp", &BusStopEntry::m_NextUp)
        .Field("m_NextDown", &BusStopEntry::m_NextDown)
        .Field("m_NextLeft", &BusStopEntry::m_NextLeft)
        .Field("m_NextRight", &BusStopEntry::m_NextRight);
}

const std::vector<std::string>& BusStopData::BusStopEntry::NextStops(NextDir direction) const {
    // The array must keep the order of NextDir: Left is 2 and picks m_NextLeft. Count is 4, one
    // past the end, so at() throws for it. The array is temporary but holds only pointers, so the
    // returned reference stays good as long as the entry.
    return *std::array{&m_NextUp, &m_NextDown, &m_NextLeft, &m_NextRight}.at(static_cast<size_t>(direction));
}

REGISTER_TYPE(BusStopData);

void BusStopData::Describe(Type<BusStopData>& type) {
    type.Field("m_coolerEntries", &BusStopData::m_coolerEntries);
}

void BusStopData::Awake() {
    // The index points into m_coolerEntries, so that vector must not grow or be reassigned after
    // this, or the pointers would dangle.
    for (const BusStopEntry& entry : m_coolerEntries) m_Entries.emplace(entry.m_UniqueName, &entry);
    // The two numbers differ when entries share a unique name: five entries with one name used
    // twice log 5 / 4.
    Log::Info("BusStopData cooler copy: {0} / {1}", m_coolerEntries.size(), m_Entries.size());
    GetObject().KeepAcrossSceneLoads();
}

const BusStopData::BusStopEntry* BusStopData::GetEntry(std::string_view uniqueName) const {
    const BusStopEntry* entry = DoesSceneNameMatchEntries(uniqueName);
    if (!entry) Log::Info("Could not find {}in dictionary of bus stops", uniqueName);
    return entry;
}

const BusStopData::BusStopEntry* BusStopData::DoesSceneNameMatchEntries(std::string_view sceneName) const {
    const auto entry = m_Entries.find(sceneName);
    return entry == m_Entries.end() ? nullptr : entry->second;
}

bool BusStopData::IsStopUnlocked(std::string_view uniqueName) const {
    return PersistentData::Instance()->IsBusStopUnlocked(uniqueName);
}

void BusStopData::UnlockBusStop(std::string_view uniqueName) {
    // The result tells a new unlock from a repeated one, and only the log depends on it. The name
    // is not checked against the entries here.
    if (PersistentData::Instance()->UnlockBusStop(uniqueName)) {
        Log::Info("Unlocked {}", uniqueName);
    } else {
        Log::Info("{} is already unlocked", uniqueName);
    }
}

int BusStopData::UnlockedStopCount() const {
    return PersistentData::Instance()->GetNumberOfUnlockedBusStops();
}

} // namespace TVX

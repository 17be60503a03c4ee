#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "game/core/Singleton.h"
#include "game/core/boot/IAssetable.h"
#include "game/core/localization/TextKey.h"

namespace TVX {

/// The bus network, and which of its stops the chosen slot has found.
class BusStopData : public Singleton<BusStopData>, public IAssetable {
public:
    struct BusStopEntry {
        enum class NextDir { Up, Down, Left, Right, Count };

        static void Describe(Type<BusStopEntry>& type);

        /// The stops that the travel menu reaches in that direction.
        const std::vector<std::string>& NextStops(NextDir direction) const;

        std::string m_UniqueName;
        float m_CostToTravelTo = 0;
        std::string m_SceneName;
        std::string m_SpawnAtDoorName;
        /// The text key of the stop's name.
        TextKey m_LiveTextKey;
        std::string m_DisplayImageName;
        std::vector<std::string> m_NextUp;
        std::vector<std::string> m_NextDown;
        std::vector<std::string> m_NextLeft;
        std::vector<std::string> m_NextRight;
    };

    static void Describe(Type<BusStopData>& type);

    const std::vector<BusStopEntry>& Entries() const { return m_coolerEntries; }
    /// Null, with a line in the log, for an unknown name.
    const BusStopEntry* GetEntry(std::string_view uniqueName) const;
    /// The same in silence. In spite of its name, it matches the stops' unique names.
    const BusStopEntry* DoesSceneNameMatchEntries(std::string_view sceneName) const;

    bool IsStopUnlocked(std::string_view uniqueName) const;
    void UnlockBusStop(std::string_view uniqueName);
    int UnlockedStopCount() const;

private:
    void Awake() override;

    StringMap<const BusStopEntry*> m_Entries;
    std::vector<BusStopEntry> m_coolerEntries;
};

} // namespace TVX

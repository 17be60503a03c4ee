#pragma once

#include <array>
#include <string>

#include "game/core/Game.h"
#include "game/persistence/map/BusStopData.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace TVX {

/// The stops that the route map's nodes and links are authored against, in the order the network lists them.
inline constexpr std::array<const char*, 7> kBusStopNames = {
    "Bus Stop Midtown School Front Gate", "Bus Stop Midtown Mall Entrance", "Bus Stop Downtown Transit Center",
    "Bus Stop Downtown City Streets",     "Bus Stop Uptown Shopping Area",  "Bus Stop Beach Homes",
    "Bus Stop Vodazaze Tower Entrance"};

/// One stop on the travel menu's route map: it finds its entry in the network and shows itself as selected,
/// discovered or still undiscovered.
class UI_BusStopNode : public Component {
public:
    using NextDir = BusStopData::BusStopEntry::NextDir;

    static void Describe(Type<UI_BusStopNode>& type);

    /// Takes its image and its network entry; the menu calls it while gathering its nodes.
    void Initialize();

    /// A node without stop name counts as locked.
    bool IsStopUnlocked() const;
    /// The first unlocked stop listed in that direction, or false with an empty name.
    bool IsNextStopUnlocked(NextDir direction, std::string& nextStop) const;
    std::string GetDestinationSceneName() const;
    std::string GetSpawnAtDoorName() const;
    float CostToTravelTo() const;
    void ToggleAsSelectedNode(bool selected);

    const BusStopData::BusStopEntry* myDataEntry() const { return m_MyDataEntry; }
    const std::string& StopName() const { return m_StopName; }
    Ref<Sprite> DestinationHeadline() const { return m_DestinationHeadline; }
    Ref<Sprite> DestinationBillboard() const { return m_DestinationBillboard; }

private:
    void Check() override;

    std::string m_StopName;
    const BusStopData::BusStopEntry* m_MyDataEntry = nullptr;
    Ref<Sprite> m_DestinationHeadline;
    Ref<Sprite> m_DestinationBillboard;
    Ref<Sprite> m_ActiveSprite;
    Ref<Sprite> m_DiscoveredSprite;
    Ref<Sprite> m_UndiscoveredSprite;
    Vec2 m_ActiveSize{80, 80};
    Vec2 m_DiscoveredSize{64, 64};
    Vec2 m_UndiscoveredSize{56, 56};
    Ref<Image> m_Display;
};

/// A line segment of the route map, shown only once both of its stops are unlocked.
class UI_BusStopLineLink : public Component {
public:
    static void Describe(Type<UI_BusStopLineLink>& type);

    /// Whether both ends are unlocked; with doEnableDisable the segment is shown or hidden to match.
    bool CheckForCompleteness(bool doEnableDisable);

private:
    void Awake() override { CheckForCompleteness(true); }
    void Check() override;

    std::string m_PointA;
    std::string m_PointB;
};

} // namespace TVX

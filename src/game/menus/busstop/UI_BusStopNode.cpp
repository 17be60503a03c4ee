/*
 * Backs the route map with the bus network's data: a node looks up its entry once by stop name,
 * then answers for scene, door, fare and neighbours from it. Whether a stop is unlocked is not
 * stored here but asked of the network data on each call, so nodes and line links follow new
 * unlocks when they are next refreshed. Stop names are checked against the fixed list of the
 * header.
 */
#include "game/menus/busstop/UI_BusStopNode.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace TVX {

REGISTER_TYPE(UI_BusStopNode);
REGISTER_TYPE(UI_BusStopLineLink);

namespace {

bool IsUnlocked(const std::string& stop) {
    return !stop.empty() && BusStopData::instance()->IsStopUnlocked(stop);
}

bool IsKnownStop(const std::string& stop) {
    return std::ranges::find(kBusStopNames, stop) != kBusStopNames.end();
}

} // namespace

void UI_BusStopNode::Describe(Type<UI_BusStopNode>& type) {
    type.Field("m_StopName", &UI_BusStopNode::m_StopName)
        .Field("m_DestinationHeadline", &UI_BusStopNode::m_DestinationHeadline)
        .Field("m_DestinationBillboard", &UI_BusStopNode::m_DestinationBillboard)
        .Field("m_ActiveSprite", &UI_BusStopNode::m_ActiveSprite)
        .Field("m_DiscoveredSprite", &UI_BusStopNode::m_DiscoveredSprite)
        .Field("m_UndiscoveredSprite", &UI_BusStopNode::m_UndiscoveredSprite)
        .Field("m_ActiveSize", &UI_BusStopNode::m_ActiveSize)
        .Field("m_DiscoveredSize", &UI_BusStopNode::m_DiscoveredSize)
        .Field("m_UndiscoveredSize", &UI_BusStopNode::m_UndiscoveredSize);
}

// Has to run before the other methods are of use: until then the entry is null, so the getters
// give empty names and a fare of 0, and ToggleAsSelectedNode returns without drawing.
void UI_BusStopNode::Initialize() {
    m_Display = GetObject().GetComponent<Image>();
    m_MyDataEntry = BusStopData::instance()->GetEntry(m_StopName);
}

bool UI_BusStopNode::IsStopUnlocked() const {
    return IsUnlocked(m_StopName);
}

bool UI_BusStopNode::IsNextStopUnlocked(NextDir direction, std::string& nextStop) const {
    nextStop.clear();
    if (!m_MyDataEntry || direction == NextDir::Count) return false;
    // The list order sets the priority: with a locked first stop and an unlocked second one, the
    // second is returned, so a locked stop is skipped over rather than blocking the direction.
    for (const std::string& stop : m_MyDataEntry->NextStops(direction)) {
        if (!IsUnlocked(stop)) continue;
        nextStop = stop;
        return true;
    }
    return false;
}

std::string UI_BusStopNode::GetDestinationSceneName() const {
    return m_MyDataEntry ? m_MyDataEntry->m_SceneName : std::string();
}

std::string UI_BusStopNode::GetSpawnAtDoorName() const {
    return m_MyDataEntry ? m_MyDataEntry->m_SpawnAtDoorName : std::string();
}

float UI_BusStopNode::CostToTravelTo() const {
    return m_MyDataEntry ? m_MyDataEntry->m_CostToTravelTo : 0;
}

void UI_BusStopNode::ToggleAsSelectedNode(bool selected) {
    if (!m_Display) return;
    // Selection outranks the unlock state, so a selected node shows the active look even if its
    // stop is locked. A node without an entry counts as undiscovered.
    const bool discovered = m_MyDataEntry && IsUnlocked(m_MyDataEntry->m_UniqueName);
    const Ref<Sprite> sprite = selected ? m_ActiveSprite : discovered ? m_DiscoveredSprite : m_UndiscoveredSprite;
    const Vec2 size = selected ? m_ActiveSize : discovered ? m_DiscoveredSize : m_UndiscoveredSize;
    m_Display->SetSprite(sprite);
    GetObject().GetComponent<RectTransform>()->SetSize(size);
}

void UI_BusStopNode::Check() {
    if (!IsKnownStop(m_StopName))
        GetObject().Source().Fail(fmt::format("\"{}\" is not a stop of the bus network", m_StopName));
    if (!GetObject().GetComponent<Image>()) GetObject().Source().Fail("a route-map node needs an image");
}

void UI_BusStopLineLink::Describe(Type<UI_BusStopLineLink>& type) {
    type.Field("m_PointA", &UI_BusStopLineLink::m_PointA).Field("m_PointB", &UI_BusStopLineLink::m_PointB);
}

bool UI_BusStopLineLink::CheckForCompleteness(bool doEnableDisable) {
    const bool complete = IsUnlocked(m_PointA) && IsUnlocked(m_PointB);
    // Without the flag this is a pure query. With it the object is switched both ways, so a hidden
    // segment comes back once its second end is unlocked.
    if (doEnableDisable) GetObject().SetActive(complete);
    return complete;
}

void UI_BusStopLineLink::Check() {
    // An empty end fails here too, because the list of known stops holds no empty name.
    for (const std::string& end : {m_PointA, m_PointB}) {
        if (!IsKnownStop(end)) GetObject().Source().Fail(fmt::format("\"{}\" is not a stop of the bus network", end));
    }
}

} // namespace TVX

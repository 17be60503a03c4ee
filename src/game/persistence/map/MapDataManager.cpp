/*
 * Keeps a record for each scene on the map: whether it was visited, whether it is the current one,
 * and which icons show. A scene load adds the scene to the player's seen list, refreshes the
 * records and only then moves the current name on. Visits are read from PlayerGlobalInventory and
 * icon states from the flags in EventManager, so the records are results that can be worked out
 * again at any time.
 */
#include "game/persistence/map/MapDataManager.h"

#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/inventory/PlayerGlobalInventory.h"

namespace TVX {
namespace {

bool HaveFired(const EventManager::Flags& flags, bool requiresAll) {
    const auto hasFired = [](Ref<TVX_Event> flag) { return EventManager::instance()->GetEventCalled(flag) != nullptr; };
    // An empty list gives true when all are required and false when any will do.
    return requiresAll ? std::ranges::all_of(flags, hasFired) : std::ranges::any_of(flags, hasFired);
}

} // namespace

void MapData::IconData::Describe(Type<IconData>& type) {
    type.Field("Icon", &IconData::Icon)
        .Field("ShowRequiresAll", &IconData::ShowRequiresAll)
        .Field("ShowIconRequirements", &IconData::ShowIconRequirements)
        .Field("HideRequiresAll", &IconData::HideRequiresAll)
        .Field("HideIconRequirements", &IconData::HideIconRequirements);
}

void MapData::IconData::Update() {
    // The check for an empty list is needed because HaveFired would return false for it when
    // ShowRequiresAll is off, and the icon would never come up.
    ShowRequirementsMet = ShowIconRequirements.empty() || HaveFired(ShowIconRequirements, ShowRequiresAll);
    // Hiding wins: once the hide flags are met, the icon stays down even though its show flags
    // have fired.
    ShowingIcon = ShowRequirementsMet && !HaveFired(HideIconRequirements, HideRequiresAll);
}

void MapData::Describe(Type<MapData>& type) {
    type.Field("SceneName", &MapData::SceneName).Field("Icons", &MapData::Icons);
}

REGISTER_TYPE(MapDataManager);

void MapDataManager::Describe(Type<MapDataManager>& type) {
    type.Field("_mapData", &MapDataManager::_mapData)
        .Field("_iNeedToLoadSceneNames", &MapDataManager::_iNeedToLoadSceneNames);
}

void MapDataManager::OnEnable() {
    _instance = this;
    GetObject().KeepAcrossSceneLoads();
    // Runs before the update so that the added records take part in it.
    if (_iNeedToLoadSceneNames) GrabSceneNames();
    UpdateMap();
    Scenes::OnLoaded.Add(this, &MapDataManager::OnSceneLoaded);
}

void MapDataManager::OnDisable() {
    // Pairs with the Add in OnEnable, so that disabling and enabling again does not leave two
    // subscriptions.
    Scenes::OnLoaded.Remove(this, &MapDataManager::OnSceneLoaded);
}

void MapDataManager::GrabSceneNames() {
    for (const auto& scene : SceneLoader::instance()->Scenes()) {
        // Authored records are kept with their icons, and a second run adds nothing new. Growing
        // the vector can move the records, so pointers from GetMapData must not be held across
        // this.
        if (!GetMapData(scene->SceneName)) _mapData.emplace_back().SceneName = scene->SceneName;
    }
}

void MapDataManager::OnSceneLoaded(const std::string& sceneName, LoadMode /*mode*/) {
    // Such a scene neither counts as visited nor replaces the current scene's name.
    if (Contains(sceneName, "GameplayUI")) return;
    // Comes before the update, which reads the seen list to set BeenHere.
    PlayerGlobalInventory::instance()->AddSeenScene(sceneName);
    // This still marks the scene before as current; the phone updates again when its map opens.
    UpdateMap();
    _currentSceneName = sceneName;
}

MapData* MapDataManager::GetMapData(std::string_view sceneName) {
    const auto record = std::ranges::find(_mapData, sceneName, &TVX::MapData::SceneName);
    return record == _mapData.end() ? nullptr : &*record;
}

const std::string& MapDataManager::CurrentSceneName() {
    // Filled on first use if no scene load has set it yet. This also matters to UpdateMapData,
    // which does nothing while the name is empty.
    if (_currentSceneName.empty()) _currentSceneName = Scenes::ActiveName();
    return _currentSceneName;
}

void MapDataManager::UpdateMap() {
    for (TVX::MapData& record : _mapData) UpdateMapData(record);
    OnMapUpdated.Invoke();
}

void MapDataManager::UpdateSpecificScene(std::string_view sceneName) {
    // Refreshes this one record without invoking OnMapUpdated, and leaves CurrentlyHere on the
    // others as it was.
    if (TVX::MapData* record = GetMapData(sceneName)) UpdateMapData(*record);
}

void MapDataManager::UpdateMapData(TVX::MapData& record) const {
    // With no current scene known, the record keeps its old state, though UpdateMap still invokes
    // OnMapUpdated.
    if (_currentSceneName.empty()) return;
    record.BeenHere = PlayerGlobalInventory::instance()->HaveYouSeenScene(record.SceneName);
    record.CurrentlyHere = EqualsIgnoringCase(record.SceneName, _currentSceneName);
    for (TVX::MapData::IconData& icon : record.Icons) icon.Update();
}

// Leaves the icons and _currentSceneName alone and invokes no event. The next UpdateMap reads
// visits from PlayerGlobalInventory again and can mark a current scene once more.
void MapDataManager::ResetMapData(const std::vector<std::string>& seenScenes) {
    for (TVX::MapData& record : _mapData) {
        record.BeenHere = Contains(seenScenes, record.SceneName);
        record.CurrentlyHere = false;
    }
}

} // namespace TVX

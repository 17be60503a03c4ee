#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"

namespace engine {
class Sprite;
} // namespace engine

namespace TVX {

class TVX_Event;

/// One scene on the phone's map.
struct MapData {
    /// An icon that some flags bring up and others take down again.
    struct IconData {
        static void Describe(Type<IconData>& type);

        void Update();

        Ref<Sprite> Icon;
        bool ShowingIcon = false;
        bool ShowRequiresAll = false;
        /// With none, the icon is up from the start.
        std::vector<Ref<TVX_Event>> ShowIconRequirements;
        bool ShowRequirementsMet = false;
        /// With no flags to wait for, this hides the icon for good.
        bool HideRequiresAll = false;
        std::vector<Ref<TVX_Event>> HideIconRequirements;
    };

    static void Describe(Type<MapData>& type);

    std::string SceneName;
    bool CurrentlyHere = false;
    bool BeenHere = false;
    std::vector<IconData> Icons;
};

/// Follows the players from scene to scene, and works out what the map shows.
class MapDataManager : public Component, public IAssetable {
public:
    static void Describe(Type<MapDataManager>& type);
    static Ref<MapDataManager> Instance() { return _instance; }

    const std::vector<TVX::MapData>& MapData() const { return _mapData; }
    /// Null for a scene that is not on the map.
    TVX::MapData* GetMapData(std::string_view sceneName);
    const std::string& CurrentSceneName();

    void UpdateMap();
    void UpdateSpecificScene(std::string_view sceneName);
    /// Marks exactly these scenes as visited, and none as current.
    void ResetMapData(const std::vector<std::string>& seenScenes);

    Event<> OnMapUpdated;

private:
    void OnEnable() override;
    void OnDisable() override;

    void GrabSceneNames();
    void OnSceneLoaded(const std::string& sceneName, LoadMode mode);
    void UpdateMapData(TVX::MapData& record) const;

    static inline Ref<MapDataManager> _instance;

    std::vector<TVX::MapData> _mapData;
    /// Gives a plain record to every scene of the scene table, so that only those with icons need to be authored.
    bool _iNeedToLoadSceneNames = false;
    std::string _currentSceneName;
};

} // namespace TVX

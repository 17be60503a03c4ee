#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/Game.h"

namespace engine {
class Image;
class Sprite;
class Template;
class Text;
} // namespace engine

namespace TVX {

class ButtonPromptOnStart;
class MapDataManager;
struct MapData;
class UI_MapIndicator;
class UI_PhoneScreen_MapV2;

/// One room's picture on the world map: unseen, seen or occupied, with the players' faces, the name and the bus-stop,
/// shop and dojo signs of a seen room, and the marks of what waits there. An unseen room gives nothing away.
class UI_ExtendedMap_Room : public Component {
public:
    static void Describe(Type<UI_ExtendedMap_Room>& type);

    void SetBackgroundUnexplored();
    void SetBackgroundExplored();
    void SetBackgroundOccupied();
    void SetPlayerIcons();
    void TogglePlayerOne(bool on) { Show(_playerOneIcon, on); }
    void TogglePlayerTwo(bool on) { Show(_playerTwoIcon, on); }
    void ToggleExclamationMark(bool on) { Show(_exclamationIcon, on); }
    void ToggleQuestionMark(bool on) { Show(_questionIcon, on); }

private:
    static void Show(const Ref<SceneObject>& icon, bool on);
    void ShowPlaceIcons(bool on) const;

    Ref<Sprite> _backgroundUnexplored;
    Ref<Sprite> _backgroundExplored;
    Ref<Sprite> _backgroundOccupied;
    /// By character.
    std::vector<Ref<Sprite>> _playerIcons;
    Ref<Image> _backgroundImage;
    Ref<SceneObject> _exclamationIcon;
    Ref<SceneObject> _questionIcon;
    Ref<SceneObject> _playerOneIcon;
    Ref<SceneObject> _playerTwoIcon;
    Ref<SceneObject> _busStopIcon;
    Ref<SceneObject> _shopIcon;
    Ref<SceneObject> _dojoIcon;
    /// Shown once the room has been seen, as its signs are.
    Ref<SceneObject> _roomName;
};

/// A world's name tab over the world map: hidden until the world is found, lit while it is shown.
class UI_ExtendedMap_WorldTab : public Component {
public:
    static void Describe(Type<UI_ExtendedMap_WorldTab>& type);

    void UpdateDisplay();
    void SetDiscovered(bool discovered);
    void SetSelected(bool selected);
    bool Discovered() const { return _discovered; }
    bool Selected() const { return _selected; }

private:
    void OnEnable() override { UpdateDisplay(); }

    Ref<Image> _backgroundImage;
    Ref<Text> _worldText;
    Ref<Sprite> _undiscoveredBackground;
    Ref<Sprite> _discoveredBackground;
    Ref<Sprite> _selectedBackground;
    Color _discoveredTextColor;
    Color _selectedTextColor;
    std::string _worldNameKey;
    bool _discovered = false;
    bool _selected = false;
};

/// The picture of a shoulder button beside the world map, which flashes when it is used.
class UI_ExtendedMap_TriggerButton : public Component {
public:
    static void Describe(Type<UI_ExtendedMap_TriggerButton>& type);

    void Click();

private:
    void Update() override;

    Ref<Image> _image;
    Ref<Sprite> _unclickedSprite;
    Ref<Sprite> _clickedSprite;
    float _clickedTime = 0.15f;
    float _clickedTimer = 0;
    bool _clicked = false;
};

/// The whole world map that unfolds from a phone: a panel of room pictures per world, a row of world tabs, and the
/// map notification, which drops a marker on each room that it names and waits for the player to confirm.
class UI_PhoneScreen_ExtendedMap : public Component {
public:
    struct MapLevelRoom {
        static void Describe(Type<MapLevelRoom>& type);

        std::string RoomName;
        Ref<UI_ExtendedMap_Room> Room;
    };
    struct World {
        static void Describe(Type<World>& type);

        std::string WorldPrefix;
        Ref<SceneObject> RoomsParent;
        std::vector<MapLevelRoom> Rooms;
    };

    /// The first worlds are shown whenever they are asked for; later ones only while the players are in them.
    static constexpr int kAlwaysShownWorlds = 6;

    static void Describe(Type<UI_PhoneScreen_ExtendedMap>& type);

    void OnOpen();
    void OnClose();
    void UpdateMap();
    /// Shows the world of that scene, or of the current scene when it is empty.
    void ToggleWorlds(const std::string& scene);
    void OnTriggerToggleMap(int map);
    void ToggleTabExplored(int idx, bool explored);
    void HideStaticMapIndicators();
    void ShowMapIndicators(Ref<UI_PhoneScreen_MapV2> callMeWhenClosed);
    Routine CoShowIndicators(Ref<UI_PhoneScreen_MapV2> callMeWhenClosed);
    void OnTapped();

    /// Whether the resting exclamation and question marks are drawn.
    bool ShowStaticExclamationPoints() const { return _showStaticExclamationPoints; }
    bool WaitingForInput() const { return _waitingForInput; }
    int MarkerCount() const { return static_cast<int>(_markers.size()); }

    void SetShowStaticExclamationPoints(bool show) { _showStaticExclamationPoints = show; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Check() override;

    void OnMapUpdated();
    /// A room's picture as the map data has it: seen or not, whether the players are there, and its marks.
    void ShowRoom(UI_ExtendedMap_Room& room, const MapData& entry);
    /// Whether the room shows a mark of that kind, which the notification hides while it runs.
    bool MarkShown(const MapData& entry, std::string_view kind) const;
    /// Writes the tabs and the room's name again in the language now chosen.
    void Relocalize();
    Ref<MapDataManager> Data();
    static bool Matches(const std::string& scene, const std::string& prefix);
    Routine WaitAfterEnable();
    /// Drops a marker on each room that the indicator names in the world of the first, one after another.
    Routine DropMarkers(Ref<UI_MapIndicator> indicator, std::string first);
    /// Until a confirm or back button is let go, or the map is tapped.
    Routine AwaitDismissal();
    void ClearMarkers();

    Ref<MapDataManager> _mapDataManager;
    std::vector<World> _worlds;
    std::vector<Ref<UI_ExtendedMap_WorldTab>> _worldTabs;
    Ref<Text> _locationText;
    Ref<ButtonPromptOnStart> _exitMapText;
    Ref<Template> _mapIndicator;
    std::string _mapIndicatorSFX;
    float _initialMapIndicatorTime = 0.45f;
    float _showMapIndicatorTime = 0.3f;
    float _hideMapIndicatorTime = 0.5f;
    std::vector<Ref<Image>> _tappableButtons;
    bool _showStaticExclamationPoints = true;
    bool _waitingForInput = false;
    bool _waitingForInputTap = false;
    std::vector<Ref<SceneObject>> _markers;
};

} // namespace TVX

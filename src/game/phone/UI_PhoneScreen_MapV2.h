#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "game/phone/UI_MenuScreen_Phone.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollView;
class Sprite;
class Template;
class Text;
} // namespace engine

namespace TVX {

class ButtonPromptText;
class Data_QuestItem;
class PlayerInventory;
class TVX_Event;
class UI_PhoneScreen_ExtendedMap;
class UI_QuestItemDisplayV2;

/// One world's tile on the phone's small city map: dim until the story has found the world.
class UI_OverworldMapInputSelectable : public Component {
public:
    static void Describe(Type<UI_OverworldMapInputSelectable>& type);

    bool CanExplore() const;
    void ToggleExplored(bool explored);
    void ToggleOnHover(bool hovering);

    Ref<UI_InputSelectable> Selectable;

private:
    Ref<Image> _groundImage;
    Ref<Image> _buildingImage;
    Ref<SceneObject> _prompt;
    Ref<Sprite> _groundUnexplored;
    Ref<Sprite> _groundExplored;
    Ref<Sprite> _groundHovering;
    Ref<Sprite> _buildingUnexplored;
    Ref<Sprite> _buildingExplored;
    Ref<Sprite> _buildingHovering;
    Ref<TVX_Event> _eventToExplore;
    bool _hovering = false;
};

/// The phone's map page: the small city map, whose world tiles unfold the whole world map, and the quest log below
/// it, whose rows open a quest's details.
class UI_PhoneScreen_MapV2 : public UI_MenuScreen_Phone {
public:
    struct MinimapLocation {
        static void Describe(Type<MinimapLocation>& type);

        std::string SceneName;
        /// The anchored position of the world's picture that centres this room.
        Vec3 Position{};
    };
    struct Minimap {
        static void Describe(Type<Minimap>& type);

        Ref<RectTransform> WorldRect;
        std::string WorldPrefix;
        std::vector<MinimapLocation> Locations;
    };

    static void Describe(Type<UI_PhoneScreen_MapV2>& type);

    /// Shared by both phones: the world map is unfolded and answers input, or is still unfolding.
    static bool MapOpen() { return _mapOpen; }
    static bool MapAnimating() { return _mapAnimating; }

    void Reset() override;
    void OnPlayerSelected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerDeselected(int _player, Ref<UI_InputSelectable> _selectable, bool& _makeSound) override;
    void OnPlayerMoved(int _player, Vec2 _dir, Ref<UI_InputSelectable>& _selectable, bool& _makeSound,
                       bool& _internalMove) override;
    void OnPlayerHitTriggerLeft(int _player, bool& _makeSound) override;
    void OnPlayerHitTriggerRight(int _player, bool& _makeSound) override;
    void OnPlayerTapNextScreen() override;
    void OnPlayerTapPreviousScreen() override;
    void OnPlayerHitStart(int _player, bool& _makeSound) override;

    void HideStaticMapIndicators();
    void ShowMapIndicators();
    void CloseMapIndicators();
    void ExitGameplay() { _mapOpen = false; }

    void OnTapOpenExpandedMap();
    void OnTapCloseExpandedMap();
    void OnTapSpecificMap(int _index);
    void OnTapNextMap() { OnTapSpecificMap(_currentExtendedMap + 1); }
    void OnTapPrevMap() { OnTapSpecificMap(_currentExtendedMap - 1); }
    void OnQuestTapped(Ref<UI_InputSelectable> _questSelectable);

    /// -1 when the scene lies in no world.
    int GetCurrentWorldIndex() const;
    int CurrentExtendedMap() const { return _currentExtendedMap; }
    bool QuestOpen() const { return _questOpen; }
    bool QuestTransitioning() const { return _questTransitioning; }
    const std::vector<Ref<UI_QuestItemDisplayV2>>& SpawnedQuests() const { return _spawnedQuests; }
    float ScrollTarget() const { return _scrollbarTargetValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void Check() override;

private:
    /// A tutorial card is up, or the map or a quest is still on its way in or out: presses wait.
    bool Busy() const;
    /// While busy or with a quest open, a press is swallowed without a sound; says whether it was.
    bool Swallowing(bool& makeSound) const;
    /// A press while a quest is open folds it away, with a sound; says whether it did.
    bool FoldedOpenQuest(bool& makeSound);
    void UpdateOverworldDisplay();
    void UpdateExtendedTabs();
    void UpdateWorldName();
    /// The minimap of the district that the players are in, centred on their room; the others hide.
    void ShowMinimapHere();
    void CreateNeededQuestInstances();
    void UpdateQuestDisplay();
    void SpawnQuests();
    void AddRow(Data_QuestItem& quest, Ref<UI_InputSelectable> previous, bool firstOfAll);
    void ScrollTo(const Ref<UI_InputSelectable>& current);
    void OpenWorldMap(int world, const std::string& scene);
    void OnSceneLoaded(const std::string& scene, LoadMode mode);
    void CloseQuestImmediate();
    Routine CoFadeInQuest(Ref<UI_QuestItemDisplayV2> row);
    Routine CoFadeOutQuest();
    Routine CoSelectLock();
    Routine CoOpeningMark();
    Routine CoDelayedStartSelection(int world);
    Ref<UI_QuestItemDisplayV2> RowOf(const Ref<UI_InputSelectable>& selectable) const;
    int TileOf(const Ref<UI_InputSelectable>& selectable) const;

    static inline bool _mapOpen = false;
    static inline bool _mapAnimating = false;
    static inline bool canHitSelect = true;

    Ref<Image> m_example;
    std::vector<Ref<UI_OverworldMapInputSelectable>> _overworldMapSelectables;
    bool _isLeft = true;
    Ref<SceneObject> _expandWorldPrompt;
    Ref<ButtonPromptText> _buttonPrompt;
    Ref<Text> _expandMapText;
    Ref<Text> _worldNameMapText;
    std::vector<std::string> _worldLocKeys;
    std::vector<Minimap> _minimaps;
    Ref<UI_PhoneScreen_ExtendedMap> _extendedMap;
    Ref<Text> _minimapLocation;
    Ref<PlayerInventory> _questInventory;
    Ref<RectTransform> _contentParent;
    Ref<Template> _questItemTemplate;
    Ref<ScrollView> _scrollbar;
    float _scrollbarLerpTime = 0;
    Ref<CanvasGroup> _listCanvasGroup;
    Ref<CanvasGroup> _expandedCanvasGroup;
    Ref<Image> _expandedCheckMark;
    Ref<Text> _expandedQuestTitleText;
    Ref<Text> _expandedQuestLocationText;
    Ref<Text> _expandedQuestDescriptionText;
    Ref<Text> _expandedQuestRequirementsText;
    Ref<Image> _expandedTapButton;
    float _expandTransitionTime = 0.2f;

    std::vector<Ref<UI_QuestItemDisplayV2>> _spawnedQuests;
    std::vector<Ref<Data_QuestItem>> _quests;
    std::vector<Ref<Data_QuestItem>> _criticalQuests;
    std::vector<Ref<Data_QuestItem>> _optionalQuests;
    float _scrollbarTargetValue = 1;
    bool _firstSpawn = true;
    bool _questTransitioning = false;
    bool _questOpen = false;
    int _currentExtendedMap = 0;
    int _openedMapIndex = 0;
    std::string _currentSceneName;
    Ref<UI_InputSelectable> _currentSelectable;
    Ref<UI_InputSelectable> _startWorldSelectable;
    bool _listeningToScenes = false;
};

} // namespace TVX

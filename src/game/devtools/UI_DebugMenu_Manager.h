#pragma once

#include <cstdint>
#include <vector>

#include "game/core/Game.h"
#include "game/core/boot/IAssetable.h"
#include "game/core/variables/GameState.h"

namespace engine {
class RectTransform;
class Template;
} // namespace engine

namespace TVX {

class Data_Store;
class IDebuggable;
class UI_DebugMenu_InputSystem;
class UI_DebugMenu_Option;

/// The developers' menu: a row for every debuggable object of the loaded scenes, whose listed properties it edits,
/// and fixed items that skip chapters, open test stores and load scenes. Time stands still while it is open.
class UI_DebugMenu_Manager : public Component, public IAssetable {
public:
    static void Describe(Type<UI_DebugMenu_Manager>& type);

    /// The menu most recently enabled.
    static Ref<UI_DebugMenu_Manager> Instance() { return s_instance; }
    /// Whether the controls are the menu's: it is open, or a press of this frame closed it. A screen beneath it, which
    /// reads the same pad, leaves those presses alone.
    static bool HasControls();

    void OpenMenu();
    /// Puts back the mode and time scale that the opening found, so that a menu or prompt underneath answers again.
    void CloseMenu();
    /// Closes it for a shortcut that takes the game somewhere else (a scene or a chapter), which is played at once.
    void CloseMenuForPlay();
    /// Opens and closes it, for a developer key.
    void ToggleMenu();
    void SkipToChapter(int index);
    void OpenEquipStore() { OpenStore(_debugEquipStoreData); }
    void OpenUseablesStore() { OpenStore(_debugUseableStoreData); }
    void OpenQuestItemStore() { OpenStore(_debugQuestItemsStoreData); }
    void OpenMovesStore() { OpenStore(_debugMovesStoreData); }
    /// Shows the store for the first player present; with nobody there it stays shut.
    void OpenStore(Ref<Data_Store> store);
    /// Forgets the rows of the last opening, for a fresh start of the game.
    void Reset();

    bool Open = false;

    const std::vector<Ref<UI_DebugMenu_Option>>& Rows() const { return _rows; }

private:
    void OnEnable() override;
    void Update() override;

    void GatherDebuggables();
    void BuildRows();

    static inline Ref<UI_DebugMenu_Manager> s_instance;

    Ref<SceneObject> _menu;
    Ref<UI_DebugMenu_InputSystem> _inputSystem;
    Ref<Template> _debuggableOption;
    Ref<RectTransform> _debuggableOptionSpawnParent;
    Vec2 _debuggableOptionSpawnParentStartSize{};
    GameStates _stateAtOpening = GameStates::Playing;
    float _timeScaleAtOpening = 1;
    int64_t _closedOnFrame = -1;
    Ref<Data_Store> _debugEquipStoreData;
    Ref<Data_Store> _debugUseableStoreData;
    Ref<Data_Store> _debugQuestItemsStoreData;
    Ref<Data_Store> _debugMovesStoreData;
    std::vector<Ref<IDebuggable>> _IDebuggables;
    std::vector<Ref<SceneObject>> _IDebuggableTransforms;
    std::vector<Ref<RectTransform>> _contentRects;
    std::vector<Ref<UI_DebugMenu_Option>> _rows;
};

} // namespace TVX

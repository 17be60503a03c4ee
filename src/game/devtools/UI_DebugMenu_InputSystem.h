#pragma once

#include <stack>
#include <vector>

#include "engine/base/Color.h"
#include "game/menus/UI_InputSelectable.h"

namespace engine {
class Graphic;
class RectTransform;
} // namespace engine

namespace TVX {

class PlayerInput;
class UI_DebugMenu_InputSelectable;
class UI_DebugMenu_OpenDropdown;

/// The debug menu's own cursor: one player, one step per push of the stick, and a stack of the levels entered.
/// Every new press acts once on the current item.
class UI_DebugMenu_InputSystem : public Component {
public:
    static void Describe(Type<UI_DebugMenu_InputSystem>& type);

    void Enable();
    void Disable();
    /// With `recordPrevious` the current item stays hovered as the parent of the level that `next` enters.
    void SetCurrentSelectable(Ref<UI_DebugMenu_InputSelectable> next, bool recordPrevious);
    /// Back to the parent level, if there is one; the current item loses its hover either way.
    void GoBack();
    /// Destroys the top-level items after the fixed ones. The first call learns how many are fixed.
    void RemoveAddedSelectables();
    void AddToCurrentSelectables(Ref<UI_DebugMenu_InputSelectable> item);
    /// The next removal counts every item then present as fixed.
    void ResetMenu() { _startSelectableCount = 0; }

    bool CanReceiveInputs = false;

    Ref<UI_DebugMenu_InputSelectable> CurrentSelectable() const { return _currentSelectable; }
    const std::vector<Ref<UI_DebugMenu_InputSelectable>>& TopLevelItems() const { return _currentSelectables; }
    int FixedItemCount() const { return _startSelectableCount; }
    int EnteredLevels() const { return static_cast<int>(_recordedSelectablesList.size()); }

private:
    void Update() override;
    void Check() override;

    void ReadBack();
    void ReadTriggers();
    void ReadSelect();
    void ReadVertical();
    void ReadHorizontal();
    void ClearLatches();
    void RelinkTopLevel();
    void ScrollTo(const UI_DebugMenu_InputSelectable& item);

    Ref<PlayerInput> _playerInput;
    std::vector<Ref<UI_DebugMenu_InputSelectable>> _currentSelectables;
    int _startSelectableCount = 0;
    Ref<RectTransform> _debugMenu;
    Vec2 _scrollStartPosition{};
    float _scrollDelta = 0;
    Ref<UI_DebugMenu_InputSelectable> _currentSelectable;
    std::stack<Ref<UI_DebugMenu_InputSelectable>> _recordedSelectables;
    std::vector<Ref<UI_DebugMenu_InputSelectable>> _recordedSelectablesList;

    bool _justMoved = false;
    int _horizontalMovement = 0;
    int _verticalMovement = 0;
    bool _justSelected = false;
    bool _selection = false;
    bool _justReturned = false;
    bool _return = false;
    bool _justHitTriggerLeft = false;
    bool _justTriggeredLeft = false;
    bool _justHitTriggerRight = false;
    bool _justTriggeredRight = false;
};

/// An item of the debug menu. It may hold items of its own, which selecting it can enter, and folds shut when its
/// hover changes.
class UI_DebugMenu_InputSelectable : public UI_InputSelectable {
public:
    static void Describe(Type<UI_DebugMenu_InputSelectable>& type);

    void ToggleHover(int player, bool hover) override;
    void ToggleDropDown(bool enabled);
    void Move(Vec2 direction);
    void GoBack() { OnGoBack.Invoke(); }
    void TriggerLeft() { OnTriggerLeft.Invoke(); }
    void TriggerRight() { OnTriggerRight.Invoke(); }
    /// Makes the first child item current; the recorded form enters it as a level.
    void SetCurrentSelectable();
    void SetCurrentSelectableRecorded();
    void AddSelectable(Ref<UI_DebugMenu_InputSelectable> item) { _selectables.push_back(item); }
    const std::vector<Ref<UI_DebugMenu_InputSelectable>>& Selectables() const { return _selectables; }
    void SetGraphicColor(bool selected);
    /// Links Up and Down to the items of the previous and next sibling objects.
    void GrabNeighborNavs();

    SceneEvent OnGoBack;
    SceneEvent OnTriggerLeft;
    SceneEvent OnTriggerRight;

private:
    void OnEnable() override;

    void EnterFirstChild(bool record);

    std::vector<Ref<UI_DebugMenu_InputSelectable>> _selectables;
    std::vector<Ref<Graphic>> _graphics;
    Color _selectedColor{0, 0, 0, 1};
    Color _idleColor{0, 0, 0, 1};
    Ref<UI_DebugMenu_InputSystem> _inputSystem;
    Ref<UI_DebugMenu_OpenDropdown> _dropdown;
};

/// Links an ordinary menu item to the items of its neighbouring siblings, for lists laid out by hand.
class DEBUG_UI_GrabVerticalNeighborNavs : public Component {
public:
    static void Describe(Type<DEBUG_UI_GrabVerticalNeighborNavs>& type);

    void GrabNeighborNavs();
};

/// Links an item to the items of the sibling objects before and after it.
SelectableNavs VerticalNeighbours(const SceneObject& object, SelectableNavs navs);

} // namespace TVX

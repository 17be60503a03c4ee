/*
 * Drives the debug menu's cursor from one player's input. While input is accepted, Update runs the
 * Read methods in turn; they compare the player's input with the last reading and pass a new press
 * to the current item. The item answers through its events or, for a direction, hands the
 * neighbour it finds back to SetCurrentSelectable. Levels that are entered go on a stack which
 * GoBack unwinds. Neighbour links come from the order of sibling objects, so they are taken again
 * whenever the top-level list changes.
 */
#include "game/devtools/UI_DebugMenu_InputSystem.h"

#include <algorithm>

#include "engine/types/Type.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/input/PlayerInput.h"
#include "game/devtools/UI_DebugMenu_Widgets.h"

namespace TVX {
namespace {

/// The player whose presses every item hears.
constexpr int kMenuPlayer = 0;

Ref<UI_InputSelectable> ItemOn(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<UI_InputSelectable>() : nullptr;
}

/// Acts when an input's reading changes, once until its latch is let go. The new reading is stored before the act, so
/// that a close which the act makes clears it: a press that closed the menu must not count as a change at the next
/// opening.
template <class T, class Act>
void OnChange(T now, T& last, bool& latched, const Act& act) {
    // A press goes false to true, acts and sets the latch. Holding it changes nothing. The release
    // is a change as well, but finds the latch still set and does not act; ClearLatches frees it
    // afterwards.
    const bool changed = now != last;
    last = now;
    if (changed && !latched) {
        latched = true;
        act();
    }
}

} // namespace

// Works on a copy of the links and replaces just those for which a sibling with an item exists.
// The first of three siblings gets a new Down and keeps whatever Up it had, so links set by hand
// at the ends of a list survive.
SelectableNavs VerticalNeighbours(const SceneObject& object, SelectableNavs navs) {
    const Ref<SceneObject> parent = object.Parent();
    if (!parent) return navs;
    const int index = object.SiblingIndex();
    if (index > 0) {
        if (const Ref<UI_InputSelectable> above = ItemOn(parent->Child(index - 1))) navs.Up = above;
    }
    if (index + 1 < parent->ChildCount()) {
        if (const Ref<UI_InputSelectable> below = ItemOn(parent->Child(index + 1))) navs.Down = below;
    }
    return navs;
}

REGISTER_TYPE(UI_DebugMenu_InputSystem);

void UI_DebugMenu_InputSystem::Describe(Type<UI_DebugMenu_InputSystem>& type) {
    type.Field("_playerInput", &UI_DebugMenu_InputSystem::_playerInput)
        .Field("_currentSelectables", &UI_DebugMenu_InputSystem::_currentSelectables)
        .Field("_debugMenu", &UI_DebugMenu_InputSystem::_debugMenu)
        .Field("_scrollStartPosition", &UI_DebugMenu_InputSystem::_scrollStartPosition)
        .Field("_scrollDelta", &UI_DebugMenu_InputSystem::_scrollDelta)
        .Method("GoBack", &UI_DebugMenu_InputSystem::GoBack)
        .Method("ResetMenu", &UI_DebugMenu_InputSystem::ResetMenu);
}

void UI_DebugMenu_InputSystem::Check() {
    if (_currentSelectables.empty()) Log::Error("{} needs at least one fixed item", Name());
    if (!_playerInput) Log::Error("{} needs a PlayerInput to read", Name());
}

// Starts at the first top-level item, whatever was current before. The stack of entered levels is
// not emptied here, so whoever closes the menu has to leave them through GoBack first.
void UI_DebugMenu_InputSystem::Enable() {
    CanReceiveInputs = true;
    _currentSelectable = _currentSelectables.empty() ? nullptr : _currentSelectables.front();
    _justHitTriggerLeft = _justHitTriggerRight = _justMoved = _justSelected = _justReturned = false;
    if (_currentSelectable) {
        _currentSelectable->ToggleHover(kMenuPlayer, true);
        ScrollTo(*_currentSelectable);
    }
}

// This can run in the middle of Update, when an item's act closes the menu. Clearing
// CanReceiveInputs is what makes Update skip the remaining reads of that frame.
void UI_DebugMenu_InputSystem::Disable() {
    CanReceiveInputs = false;
    _justSelected = _selection = _justReturned = _return = false;
    if (_playerInput) _playerInput->ResetDebugMenuInput();
}

void UI_DebugMenu_InputSystem::SetCurrentSelectable(Ref<UI_DebugMenu_InputSelectable> next, bool recordPrevious) {
    if (recordPrevious) {
        // The stack and the list are pushed and popped together; the list exists beside the stack
        // so that the entered levels can be counted.
        _recordedSelectables.push(_currentSelectable);
        _recordedSelectablesList.push_back(_currentSelectable);
    } else if (_currentSelectable) {
        _currentSelectable->ToggleHover(kMenuPlayer, false);
    }
    _currentSelectable = next;
    if (_currentSelectable) _currentSelectable->ToggleHover(kMenuPlayer, true);
}

void UI_DebugMenu_InputSystem::GoBack() {
    if (_currentSelectable) _currentSelectable->ToggleHover(kMenuPlayer, false);
    if (_recordedSelectables.empty()) return;
    _currentSelectable = _recordedSelectables.top();
    _recordedSelectables.pop();
    _recordedSelectablesList.pop_back();
    // The parent kept its hover while its level was open. Hovering it again still matters, because
    // ToggleHover also folds its dropdown shut.
    if (_currentSelectable) _currentSelectable->ToggleHover(kMenuPlayer, true);
}

void UI_DebugMenu_InputSystem::RemoveAddedSelectables() {
    // Zero means that the number of fixed items is not known yet, so the first call must come
    // before anything is added. With four fixed items it stores 4 and destroys nothing; a later
    // call with seven items destroys the last three.
    if (_startSelectableCount == 0) _startSelectableCount = static_cast<int>(_currentSelectables.size());
    // The smaller number is taken in case the list has become shorter than the fixed count, which
    // would put the iterator past its end.
    const auto firstAdded =
        _currentSelectables.begin() + std::min<ptrdiff_t>(_startSelectableCount, std::ssize(_currentSelectables));
    for (auto added = firstAdded; added != _currentSelectables.end(); ++added) {
        if (*added) (*added)->GetObject().Destroy();
    }
    _currentSelectables.erase(firstAdded, _currentSelectables.end());
    RelinkTopLevel();
}

void UI_DebugMenu_InputSystem::AddToCurrentSelectables(Ref<UI_DebugMenu_InputSelectable> item) {
    _currentSelectables.push_back(item);
    RelinkTopLevel();
}

// All items are linked again, not just the new one, because an added item also changes the Down
// link of the one before it.
void UI_DebugMenu_InputSystem::RelinkTopLevel() {
    for (const Ref<UI_DebugMenu_InputSelectable>& item : _currentSelectables) {
        if (item) item->GrabNeighborNavs();
    }
}

void UI_DebugMenu_InputSystem::Update() {
    if (!CanReceiveInputs || !_playerInput) return;
    // A press that closes the menu is the last that it reads: the rest would move and scroll a hidden cursor.
    for (const auto read : {&UI_DebugMenu_InputSystem::ReadBack, &UI_DebugMenu_InputSystem::ReadTriggers,
                            &UI_DebugMenu_InputSystem::ReadSelect, &UI_DebugMenu_InputSystem::ReadVertical,
                            &UI_DebugMenu_InputSystem::ReadHorizontal}) {
        (this->*read)();
        if (!CanReceiveInputs) break;
    }
    // This has to follow the reads. If the latches were freed first, letting a button go would
    // count as a second press.
    ClearLatches();
}

void UI_DebugMenu_InputSystem::ReadBack() {
    OnChange(_playerInput->UI_Special, _return, _justReturned, [&] {
        if (_currentSelectable) _currentSelectable->Deselect(kMenuPlayer);
    });
}

void UI_DebugMenu_InputSystem::ReadTriggers() {
    const bool left = _playerInput->UI_Swap;
    const bool right = _playerInput->UI_Block;
    OnChange(left, _justHitTriggerLeft, _justTriggeredLeft, [&] {
        if (_currentSelectable) _currentSelectable->TriggerLeft();
    });
    // A right press under the left trigger is used up, or it would act on the next frame instead.
    OnChange(right, _justHitTriggerRight, _justTriggeredRight, [&] {
        if (!left && _currentSelectable) _currentSelectable->TriggerRight();
    });
}

void UI_DebugMenu_InputSystem::ReadSelect() {
    OnChange(_playerInput->UI_Jump, _selection, _justSelected, [&] {
        if (_currentSelectable) _currentSelectable->Select(kMenuPlayer);
    });
}

void UI_DebugMenu_InputSystem::ReadVertical() {
    // Links are taken afresh before the move, so that a sibling added since the last time can be
    // reached.
    if (_currentSelectable) _currentSelectable->GrabNeighborNavs();
    const int vertical = _playerInput->UI_VerticalDir;
    // A diagonal push is ignored without being stored. When the stick then settles on one axis,
    // that still counts as a change and can make a step.
    if (vertical != 0 && _playerInput->UI_HorizontalDir != 0) return;
    // Both axes share the _justMoved latch. Rolling the stick from up straight to the right
    // therefore makes no second step; it has to pass through the centre first.
    OnChange(vertical, _verticalMovement, _justMoved, [&] {
        if (_currentSelectable) _currentSelectable->Move({0, vertical});
    });
    if (_currentSelectable) ScrollTo(*_currentSelectable);
}

void UI_DebugMenu_InputSystem::ReadHorizontal() {
    const int horizontal = _playerInput->UI_HorizontalDir;
    if (horizontal != 0 && _playerInput->UI_VerticalDir != 0) return;
    OnChange(horizontal, _horizontalMovement, _justMoved, [&] {
        if (_currentSelectable) _currentSelectable->Move({horizontal, 0});
    });
}

// Items inside an entered level are not in the top-level list, so the menu stays where their
// parent put it. With a _scrollDelta of 40, the fifth item has index 4 and sets y to 160.
void UI_DebugMenu_InputSystem::ScrollTo(const UI_DebugMenu_InputSelectable& item) {
    const auto found = std::ranges::find_if(
        _currentSelectables, [&](const Ref<UI_DebugMenu_InputSelectable>& entry) { return entry.Get() == &item; });
    if (found == _currentSelectables.end() || !_debugMenu) return;
    const auto index = static_cast<float>(found - _currentSelectables.begin());
    _debugMenu->SetAnchoredPosition({_scrollStartPosition.x, _scrollDelta * index});
}

void UI_DebugMenu_InputSystem::ClearLatches() {
    // The movement latch is judged by the stored readings and needs both at zero, while the button
    // latches below look at the live input.
    if (_horizontalMovement == 0 && _verticalMovement == 0) _justMoved = false;
    if (!_playerInput->UI_Jump) _justSelected = false;
    if (!_playerInput->UI_Special) _justReturned = false;
    if (!_playerInput->UI_Swap) _justTriggeredLeft = false;
    if (!_playerInput->UI_Block) _justTriggeredRight = false;
}

REGISTER_TYPE(UI_DebugMenu_InputSelectable, UI_InputSelectable);

void UI_DebugMenu_InputSelectable::Describe(Type<UI_DebugMenu_InputSelectable>& type) {
    type.Field("OnGoBack", &UI_DebugMenu_InputSelectable::OnGoBack)
        .Field("OnTriggerLeft", &UI_DebugMenu_InputSelectable::OnTriggerLeft)
        .Field("OnTriggerRight", &UI_DebugMenu_InputSelectable::OnTriggerRight)
        .Field("_graphics", &UI_DebugMenu_InputSelectable::_graphics)
        .Field("_selectedColor", &UI_DebugMenu_InputSelectable::_selectedColor)
        .Field("_idleColor", &UI_DebugMenu_InputSelectable::_idleColor)
        .Method("ToggleDropDown", &UI_DebugMenu_InputSelectable::ToggleDropDown)
        .Method("GoBack", &UI_DebugMenu_InputSelectable::GoBack)
        .Method("TriggerLeft", &UI_DebugMenu_InputSelectable::TriggerLeft)
        .Method("TriggerRight", &UI_DebugMenu_InputSelectable::TriggerRight)
        .Method("SetCurrentSelectable", [](UI_DebugMenu_InputSelectable& item) { item.SetCurrentSelectable(); })
        .Method("SetCurrentSelectableRecorded", &UI_DebugMenu_InputSelectable::SetCurrentSelectableRecorded)
        .Method("SetGraphicColor", &UI_DebugMenu_InputSelectable::SetGraphicColor)
        .Method("GrabNeighborNavs", &UI_DebugMenu_InputSelectable::GrabNeighborNavs);
}

// Rebuilds the child list from the scene, so an item given to AddSelectable earlier stays listed
// only if it also lies below this object. Inactive children count, since a folded dropdown may
// hide them.
void UI_DebugMenu_InputSelectable::OnEnable() {
    _inputSystem = GetComponentInParent<UI_DebugMenu_InputSystem>(Inactive::Include);
    _dropdown = GetComponent<UI_DebugMenu_OpenDropdown>();
    _selectables.clear();
    for (const Ref<UI_DebugMenu_InputSelectable>& item :
         GetObject().GetComponentsInChildren<UI_DebugMenu_InputSelectable>(Inactive::Include)) {
        // The search can return this item too; left in, it could be the first child, and entering
        // would lead back here.
        if (item.Get() != this) _selectables.push_back(item);
    }
    GrabNeighborNavs();
}

// Gaining and losing the hover both fold the dropdown, so it must be opened after the hover is
// set, not before.
void UI_DebugMenu_InputSelectable::ToggleHover(int player, bool hover) {
    UI_InputSelectable::ToggleHover(player, hover);
    if (_dropdown) _dropdown->ToggleDropdown(false);
}

void UI_DebugMenu_InputSelectable::ToggleDropDown(bool enabled) {
    if (_dropdown) _dropdown->ToggleDropdown(enabled);
}

// The cursor stays put when there is no neighbour that way or when it is not a debug menu item.
// The move is not recorded, as it stays on the same level.
void UI_DebugMenu_InputSelectable::Move(Vec2 direction) {
    const Ref<UI_DebugMenu_InputSelectable> next = GetNextNav(direction).As<UI_DebugMenu_InputSelectable>();
    if (next && _inputSystem) _inputSystem->SetCurrentSelectable(next, false);
}

void UI_DebugMenu_InputSelectable::SetCurrentSelectable() {
    EnterFirstChild(false);
}

void UI_DebugMenu_InputSelectable::SetCurrentSelectableRecorded() {
    EnterFirstChild(true);
}

// Without `record` the item that was current loses its hover and GoBack has no way back to it.
void UI_DebugMenu_InputSelectable::EnterFirstChild(bool record) {
    if (_selectables.empty()) return Log::Error("{} has no item to enter", Name());
    if (_inputSystem) _inputSystem->SetCurrentSelectable(_selectables.front(), record);
}

// Just this item's own graphics can take the selected colour; the call runs down through the
// children and sets them all idle.
void UI_DebugMenu_InputSelectable::SetGraphicColor(bool selected) {
    for (const Ref<Graphic>& graphic : _graphics) {
        if (graphic) graphic->SetColor(selected ? _selectedColor : _idleColor);
    }
    for (const Ref<UI_DebugMenu_InputSelectable>& child : _selectables) {
        if (child) child->SetGraphicColor(false);
    }
}

void UI_DebugMenu_InputSelectable::GrabNeighborNavs() {
    SetNavigation(VerticalNeighbours(GetObject(), Navigation()));
}

REGISTER_TYPE(DEBUG_UI_GrabVerticalNeighborNavs);

void DEBUG_UI_GrabVerticalNeighborNavs::Describe(Type<DEBUG_UI_GrabVerticalNeighborNavs>& type) {
    type.Method("GrabNeighborNavs", &DEBUG_UI_GrabVerticalNeighborNavs::GrabNeighborNavs);
}

void DEBUG_UI_GrabVerticalNeighborNavs::GrabNeighborNavs() {
    const Ref<UI_InputSelectable> item = GetComponent<UI_InputSelectable>();
    // The item's present links are passed in, so those other than Up and Down are kept.
    if (item) item->SetNavigation(VerticalNeighbours(GetObject(), item->Navigation()));
}

} // namespace TVX

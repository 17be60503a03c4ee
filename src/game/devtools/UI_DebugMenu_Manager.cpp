/*
 * Opens the debug menu as a pause laid over the game and builds its rows. OpenMenu notes the game
 * state and time scale, makes one row for each debuggable object found, starts the cursor and
 * stops time; CloseMenu leaves the entered levels and puts back what was noted. Rows are made anew
 * at each opening, so they follow what the scene holds then. OpenStore closes the menu first and
 * then sets a pause of its own for the store.
 */
#include "game/devtools/UI_DebugMenu_Manager.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IDebuggable.h"
#include "game/core/InterfaceHelper.h"
#include "game/core/variables/GameState.h"
#include "game/devtools/ChapterManager.h"
#include "game/devtools/UI_DebugMenu_InputSystem.h"
#include "game/devtools/UI_DebugMenu_Option.h"
#include "game/phone/Data_Store.h"
#include "game/phone/UI_StoreScreenV2.h"
#include "game/player/PlayerManager.h"

namespace TVX {
namespace {

/// Going back this many levels leaves the cursor at the top whatever was entered.
constexpr int kLevelsToLeave = 3;
/// The authored width of the rows' rectangle. At exactly that width it is nudged by a unit every other frame,
/// which keeps the layout of freshly built rows from settling half done.
constexpr float kNudgedWidth = 580;

} // namespace

REGISTER_TYPE(UI_DebugMenu_Manager);

void UI_DebugMenu_Manager::Describe(Type<UI_DebugMenu_Manager>& type) {
    type.Field("_menu", &UI_DebugMenu_Manager::_menu)
        .Field("_inputSystem", &UI_DebugMenu_Manager::_inputSystem)
        .Field("_debuggableOption", &UI_DebugMenu_Manager::_debuggableOption)
        .Field("_debuggableOptionSpawnParent", &UI_DebugMenu_Manager::_debuggableOptionSpawnParent)
        .Field("_debugEquipStoreData", &UI_DebugMenu_Manager::_debugEquipStoreData)
        .Field("_debugUseableStoreData", &UI_DebugMenu_Manager::_debugUseableStoreData)
        .Field("_debugQuestItemsStoreData", &UI_DebugMenu_Manager::_debugQuestItemsStoreData)
        .Field("_debugMovesStoreData", &UI_DebugMenu_Manager::_debugMovesStoreData)
        .Method("OpenMenu", &UI_DebugMenu_Manager::OpenMenu)
        .Method("CloseMenu", &UI_DebugMenu_Manager::CloseMenu)
        .Method("ToggleMenu", &UI_DebugMenu_Manager::ToggleMenu)
        .Method("SkipToChapter", &UI_DebugMenu_Manager::SkipToChapter)
        .Method("OpenEquipStore", &UI_DebugMenu_Manager::OpenEquipStore)
        .Method("OpenUseablesStore", &UI_DebugMenu_Manager::OpenUseablesStore)
        .Method("OpenQuestItemStore", &UI_DebugMenu_Manager::OpenQuestItemStore)
        .Method("OpenMovesStore", &UI_DebugMenu_Manager::OpenMovesStore);
}

// OpenMenu calls this as well, so it has to bear being run repeatedly: the lists are cleared and
// the old rows removed before new ones are made.
void UI_DebugMenu_Manager::OnEnable() {
    s_instance = this;
    if (_debuggableOptionSpawnParent) _debuggableOptionSpawnParentStartSize = _debuggableOptionSpawnParent->Size();
    GatherDebuggables();
    BuildRows();
    // Gathered after BuildRows, so that the layout groups inside the new rows are included.
    _contentRects.clear();
    for (const Ref<LayoutGroup>& group : GetObject().GetComponentsInChildren<LayoutGroup>(Inactive::Include))
        _contentRects.push_back(&group->GetRect());
}

void UI_DebugMenu_Manager::GatherDebuggables() {
    _IDebuggables.clear();
    _IDebuggableTransforms.clear();
    for (const Ref<IDebuggable>& found : InterfaceHelper::FindObjects<IDebuggable>(false)) {
        // An object that the search returns twice gets a single row.
        if (std::ranges::find(_IDebuggables, found) != _IDebuggables.end()) continue;
        _IDebuggables.push_back(found);
        _IDebuggableTransforms.push_back(&found.As<Component>()->GetObject());
    }
}

void UI_DebugMenu_Manager::BuildRows() {
    if (!_inputSystem || !_debuggableOption || !_debuggableOptionSpawnParent) return;
    // Must come before the first row is added, because the first call counts the items present as
    // the fixed ones.
    _inputSystem->RemoveAddedSelectables();
    _rows.clear();
    for (const Ref<IDebuggable>& debuggable : _IDebuggables) {
        const Ref<SceneObject> copy = Instantiate(_debuggableOption, &_debuggableOptionSpawnParent->GetObject());
        const Ref<UI_DebugMenu_Option> row = copy->GetComponent<UI_DebugMenu_Option>();
        // All rows are copied from the same template, so the others would fail in the same way.
        if (!row) return Log::Error("{} has no UI_DebugMenu_Option", copy->Name());
        const Ref<UI_DebugMenu_Manager> self = this;
        const Ref<UI_DebugMenu_InputSystem> router = _inputSystem;
        row->Init(
            debuggable,
            [self] {
                if (self) self->CloseMenu();
            },
            [router] {
                if (router) router->GoBack();
            });
        _rows.push_back(row);
        _inputSystem->AddToCurrentSelectables(row->Selectable());
    }
}

void UI_DebugMenu_Manager::OpenMenu() {
    // Opening a menu that is already open must not note the state again: it would save Paused and
    // a scale of 0, and closing would leave the game stopped.
    if (!Open) {
        _stateAtOpening = GameState::CurrentState;
        _timeScaleAtOpening = Time::Scale();
    }
    OnEnable();
    if (_inputSystem) _inputSystem->Enable();
    GameState::CurrentState = GameStates::Paused;
    Time::SetScale(0);
    if (_menu) _menu->SetActive(true);
    Open = true;
}

void UI_DebugMenu_Manager::CloseMenu() {
    if (_inputSystem) {
        // Spare calls do no harm. With one level entered, the first returns to the parent, the
        // second takes away its hover and the third changes nothing more.
        for (int level = 0; level < kLevelsToLeave; ++level) _inputSystem->GoBack();
        _inputSystem->Disable();
    }
    if (_menu) _menu->SetActive(false);
    // Closing a menu that is not open still hides it and resets the cursor, but leaves the game's
    // state and time alone.
    if (!Open) return;
    Open = false;
    _closedOnFrame = Time::FrameCount();
    // Only while the pause is still the menu's own: what ended meanwhile underneath (a voiced line runs on in real
    // time) has already set the game going.
    if (GameState::CurrentState == GameStates::Paused) GameState::CurrentState = _stateAtOpening;
    // State and time are tested separately, as one may have changed without the other. A menu
    // opened at half speed goes back to 0.5.
    if (Time::Scale() == 0) Time::SetScale(_timeScaleAtOpening);
}

// The frame of closing still counts, so that code asking later in that frame does not also act on
// the press that closed the menu.
bool UI_DebugMenu_Manager::HasControls() {
    return s_instance && (s_instance->Open || s_instance->_closedOnFrame == Time::FrameCount());
}

// CloseMenu may put back a pause that was there before the menu opened, so play and normal speed
// are set after it.
void UI_DebugMenu_Manager::CloseMenuForPlay() {
    CloseMenu();
    GameState::CurrentState = GameStates::Playing;
    Time::SetScale(1);
}

void UI_DebugMenu_Manager::ToggleMenu() {
    if (Open) {
        CloseMenu();
    } else {
        OpenMenu();
    }
}

void UI_DebugMenu_Manager::SkipToChapter(int index) {
    ChapterManager::instance()->SkipToChapter(index);
}

void UI_DebugMenu_Manager::OpenStore(Ref<Data_Store> store) {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // Player one comes first; player two gets the store only when there is no player one. A slot
    // of -1 means nobody, and the menu then stays open.
    const int slot = !players ? -1 : players->PlayerOne() ? 0 : players->PlayerTwo() ? 1 : -1;
    const Ref<UI_StoreScreenV2> screen = UI_StoreScreenV2::Instance();
    if (slot < 0 || !screen) return Log::Warning("No store can open: {}", slot < 0 ? "nobody is playing" : "no store");
    // Closing restores the earlier state and time scale, so it has to come before the store's
    // pause or it would undo it.
    CloseMenu();
    screen->StoreDisplayData = store;
    screen->ShowStore(slot);
    Time::SetScale(0);
    GameState::CurrentState = GameStates::Paused;
}

void UI_DebugMenu_Manager::Reset() {
    // The rows of the last opening go first, or they would count as fixed and outlive what they edit.
    if (_inputSystem) {
        _inputSystem->RemoveAddedSelectables();
        // Forgetting the count makes the next BuildRows learn the fixed items again.
        _inputSystem->ResetMenu();
    }
    _rows.clear();
}

void UI_DebugMenu_Manager::Update() {
    if (!Open) return;
    for (const Ref<RectTransform>& rect : _contentRects) {
        if (rect) rect->RebuildLayout();
    }
    if (!_debuggableOptionSpawnParent) return;
    // With a starting size of 580 by 300, one frame sets 581 by 301 and the next, no longer
    // finding 580, sets 580 by 300 again. At other starting widths the size stays as it was.
    const bool nudge = _debuggableOptionSpawnParent->Size().x == kNudgedWidth;
    _debuggableOptionSpawnParent->SetSize(_debuggableOptionSpawnParentStartSize + (nudge ? Vec2(1, 1) : Vec2(0, 0)));
}

} // namespace TVX

/*
 * Gives the debug menu its folding rows and its lists of scenes to load. The fold runs a timer
 * between zero and the open time, and each Update turns that timer into a height through a curve.
 * The scene list goes through the scene loader's table, makes a value holder for each scene whose
 * name matches, and hooks it into the menu's selection, so that SetValue on the holder loads the
 * scene. The two parts share no state.
 */
#include "game/devtools/UI_DebugMenu_Widgets.h"

#include <algorithm>

#include "engine/assets/Template.h"
#include "engine/base/Strings.h"
#include "engine/types/Type.h"
#include "engine/ui/RectTransform.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/devtools/UI_DebugMenu_InputSystem.h"
#include "game/devtools/UI_DebugMenu_Option.h"

namespace TVX {

REGISTER_TYPE(UI_DebugMenu_OpenDropdown);

void UI_DebugMenu_OpenDropdown::Describe(Type<UI_DebugMenu_OpenDropdown>& type) {
    type.Field("_mask", &UI_DebugMenu_OpenDropdown::_mask)
        .Field("_container", &UI_DebugMenu_OpenDropdown::_container)
        .Field("_openTime", &UI_DebugMenu_OpenDropdown::_openTime)
        .Field("_openCurve", &UI_DebugMenu_OpenDropdown::_openCurve)
        .Field("_minHeight", &UI_DebugMenu_OpenDropdown::_minHeight)
        .Method("ToggleDropdown", &UI_DebugMenu_OpenDropdown::ToggleDropdown)
        .Method("DebugToggleOpen", &UI_DebugMenu_OpenDropdown::DebugToggleOpen);
}

void UI_DebugMenu_OpenDropdown::Awake() {
    _rect = GetComponent<RectTransform>();
}

void UI_DebugMenu_OpenDropdown::OnEnable() {
    // A fold told to shut while it was hidden has had all that time to close, and is shown shut.
    if (!_open) Fold(_openTime);
}

void UI_DebugMenu_OpenDropdown::Update() {
    // Unscaled time keeps the fold moving while the open menu holds the game's time still.
    Fold(Time::UnscaledDeltaTime());
}

void UI_DebugMenu_OpenDropdown::Fold(float step) {
    // The open time is a divisor below, so a fold without a positive one is never sized here.
    if (_openTime <= 0 || !_mask || !_container || !_rect) return;
    _openTimer = std::clamp(_openTimer + (_open ? step : -step), 0.0f, _openTime);
    // The full height is read at each step, so a fold follows contents that grow or shrink while
    // it is open.
    const float full = _container->Size().y;
    // A fold whose contents are shorter than its least height keeps that height.
    const float height = std::max(std::min(full * _openCurve.Evaluate(_openTimer / _openTime), full), _minHeight);
    const float width = _mask->Size().x;
    _mask->SetSize({width, height});
    // The row itself takes the same height as the mask, and both keep their widths.
    _rect->SetSize({_rect->Size().x, height});
}

REGISTER_TYPE(UI_DebugMenu_SceneOptionLoader);

void UI_DebugMenu_SceneOptionLoader::Describe(Type<UI_DebugMenu_SceneOptionLoader>& type) {
    type.Field("_worldPrefix", &UI_DebugMenu_SceneOptionLoader::_worldPrefix)
        .Field("_sceneLoader", &UI_DebugMenu_SceneOptionLoader::_sceneLoader)
        .Field("_debugParameter", &UI_DebugMenu_SceneOptionLoader::_debugParameter)
        .Field("_debugParameterSpawnParent", &UI_DebugMenu_SceneOptionLoader::_debugParameterSpawnParent)
        .Method("SpawnParameters", &UI_DebugMenu_SceneOptionLoader::SpawnParameters);
}

void UI_DebugMenu_SceneOptionLoader::Awake() {
    // The list follows the scene table of the running game, so it is built when the menu is.
    SpawnParameters();
}

// Can be called again at any time: the old entries are destroyed and the list is cleared before
// the checks that may return early, so the list does not keep destroyed entries. With no loader,
// template or parent the result is an empty list.
void UI_DebugMenu_SceneOptionLoader::SpawnParameters() {
    for (const Ref<UI_DebugMenu_ValueHolder>& entry : _spawnedParameters) {
        if (entry) entry->GetObject().DestroyNow();
    }
    _spawnedParameters.clear();
    // An authored loader object takes precedence, and the running game's loader is used only when
    // none is set.
    const Ref<SceneLoader> loader = _sceneLoader ? _sceneLoader->GetComponent<SceneLoader>() : SceneLoader::instance();
    if (!loader || !_debugParameter || !_debugParameterSpawnParent) return;
    const std::string prefix = ToLowerAscii(_worldPrefix);
    for (const SceneLoader::Row& scene : loader->Scenes()) {
        // Both sides are in lower case and the text may stand anywhere in the name, so "World1"
        // also matches a scene called "Old_world1_Boss".
        if (ToLowerAscii(scene->SceneName).find(prefix) == std::string::npos) continue;
        const Ref<SceneObject> copy = Instantiate(_debugParameter, _debugParameterSpawnParent);
        const Ref<UI_DebugMenu_ValueHolder> entry = copy->GetComponent<UI_DebugMenu_ValueHolder>();
        if (!entry) return Log::Error("{} has no UI_DebugMenu_ValueHolder", copy->Name());
        _spawnedParameters.push_back(entry);
        // The row is passed as a SceneLoader::Row value, which is the type that the holder's Init
        // tests for to become a scene entry.
        entry->Init(scene->SceneName, ValueOf(scene));
        copy->SetName(scene->SceneName);
        EnlistEntry(*copy);
    }
}

void UI_DebugMenu_SceneOptionLoader::EnlistEntry(SceneObject& entry) {
    const Ref<UI_DebugMenu_InputSelectable> item = entry.GetComponent<UI_DebugMenu_InputSelectable>();
    if (!item) return;
    // Back from a scene leaves the list, as it does from every other entry of the menu.
    const Ref<UI_DebugMenu_InputSystem> router = GetComponentInParent<UI_DebugMenu_InputSystem>(Inactive::Include);
    if (router)
        item->OnDeselect.Add(this, [router] {
            if (router) router->GoBack();
        });
    const Ref<UI_DebugMenu_InputSelectable> folder = GetComponent<UI_DebugMenu_InputSelectable>();
    // An item already listed under the folder is not added twice.
    if (folder && std::ranges::find(folder->Selectables(), item) == folder->Selectables().end())
        folder->AddSelectable(item);
}

REGISTER_TYPE(DEBUG_ShowLevelUpIndicator);

void DEBUG_ShowLevelUpIndicator::Describe(Type<DEBUG_ShowLevelUpIndicator>& type) {
    type.Method("ShowIndicator", &DEBUG_ShowLevelUpIndicator::ShowIndicator);
}

} // namespace TVX

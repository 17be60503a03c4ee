/*
 * Switches between a menu's screens behind a black fade. A request changes the current screen at
 * once and starts the fade, but the screen objects change only when the fader reports that it has
 * covered the picture; the fader is then sent back to clear. The fader's two completion events
 * therefore drive the second half of each switch, with handlers that are added per request and
 * taken off again once they have run. Going back uses the same path, with a flag that keeps the
 * screen being left off the back stack.
 */
#include "game/menus/UI_ScreenManager_CellPhone.h"

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_MenuScreen.h"

namespace TVX {

REGISTER_TYPE(UI_ScreenManager_CellPhone);

void UI_ScreenManager_CellPhone::Describe(Type<UI_ScreenManager_CellPhone>& type) {
    type.Field("_transitioner", &UI_ScreenManager_CellPhone::_transitioner)
        .Field("_mainMenu", &UI_ScreenManager_CellPhone::_mainMenu)
        .Field("_startScreen", &UI_ScreenManager_CellPhone::_startScreen)
        .Field("_startDisabled", &UI_ScreenManager_CellPhone::_startDisabled)
        .Field("_screens", &UI_ScreenManager_CellPhone::_screens)
        .Method("GotoScreen", [](UI_ScreenManager_CellPhone& self, const std::string& name) { self.GotoScreen(name); })
        .Method("GotoScreenNoRecord",
                [](UI_ScreenManager_CellPhone& self, const std::string& name) { self.GotoScreenNoRecord(name); })
        .Method("PopScreen", [](UI_ScreenManager_CellPhone& self) { self.PopScreen(); })
        .Method("ToggleLoadingScreen", &UI_ScreenManager_CellPhone::ToggleLoadingScreen);
}

void UI_ScreenManager_CellPhone::Check() {
    if (_screens.empty() || _startScreen < 0 || _startScreen >= static_cast<int>(_screens.size()))
        GetObject().Source().Fail("a screen manager needs its screens, and a start screen among them");
}

void UI_ScreenManager_CellPhone::GetScreenTransitioner() {
    _transitioner = Scenes::Find<UI_SceneTransitioner>();
}

// Each enabling starts afresh: the back stack is emptied and the start screen becomes current.
// With _startDisabled set, that screen is current but no screen object is touched until the first
// switch.
void UI_ScreenManager_CellPhone::OnEnable() {
    _inputSystem = GetObject().GetComponent<UI_InputSystem>();
    if (_inputSystem) _inputSystem->OnPlayerHitStart.Add(this, &UI_ScreenManager_CellPhone::OnHitSelect);
    _screenQueue = {};
    _currentScreen = _screens.at(_startScreen);
    if (!_startDisabled) ShowCurrentScreen();
}

void UI_ScreenManager_CellPhone::OnDisable() {
    if (_inputSystem) _inputSystem->OnPlayerHitStart.Remove(this, &UI_ScreenManager_CellPhone::OnHitSelect);
}

void UI_ScreenManager_CellPhone::OnDestroy() {
    // The fader outlives every menu.
    if (_transitioner) {
        _transitioner->OnFadeOutComplete.RemoveAll(this);
        _transitioner->OnFadeInComplete.RemoveAll(this);
    }
}

Ref<UI_MenuScreen> UI_ScreenManager_CellPhone::GetNextScreen(const std::string& name) const {
    return _screens.at(ScreenIndexByName(_screens, name));
}

int UI_ScreenManager_CellPhone::CurrentScreenIdx() const {
    return ScreenIndexOf(_screens, _currentScreen);
}

void UI_ScreenManager_CellPhone::GotoScreen(int idx) {
    // A return must not record the screen it leaves. With A on the stack and B current, popping
    // goes to A and leaves the stack empty; pushing B here would make the next return go forward
    // to B again.
    if (!_poppingScreen) _screenQueue.push(_currentScreen);
    GotoScreenNoRecord(idx);
    _poppingScreen = false;
}

void UI_ScreenManager_CellPhone::GotoScreen(const std::string& name) {
    GotoScreen(ScreenIndexByName(_screens, name));
}

void UI_ScreenManager_CellPhone::GotoScreenNoRecord(int idx) {
    // Set before the fade, so of two requests made while the picture darkens the later one wins:
    // the handler shows whatever is current once the cover is complete.
    _currentScreen = _screens.at(idx);
    FadeOutAndSwitch();
}

void UI_ScreenManager_CellPhone::GotoScreenNoRecord(const std::string& name) {
    GotoScreenNoRecord(ScreenIndexByName(_screens, name));
}

Ref<UI_MenuScreen> UI_ScreenManager_CellPhone::PopScreen() {
    if (_screenQueue.empty()) return nullptr;
    const Ref<UI_MenuScreen> screen = _screenQueue.top();
    _screenQueue.pop();
    _poppingScreen = true;
    GotoScreen(screen ? screen->ScreenName() : std::string());
    return screen;
}

void UI_ScreenManager_CellPhone::FadeOutAndSwitch() {
    if (!_transitioner) GetScreenTransitioner();
    _transitioner->FadeToColor(kBlack, kAuthoredFadeTime, false);
    _transitioner->OnFadeOutComplete.Add(this, &UI_ScreenManager_CellPhone::OnSwitchScreen);
}

void UI_ScreenManager_CellPhone::ShowCurrentScreen() {
    for (const Ref<UI_MenuScreen>& screen : _screens) {
        // Exactly the current screen's object ends up active. Empty entries and screens without an
        // object are passed over.
        if (screen && screen->ScreenObject()) screen->ScreenObject()->SetActive(screen == _currentScreen);
    }
}

void UI_ScreenManager_CellPhone::OnSwitchScreen() {
    // Once per request: another covering fade, such as a scene load, must not run it again.
    _transitioner->OnFadeOutComplete.Remove(this, &UI_ScreenManager_CellPhone::OnSwitchScreen);
    // The order matters: objects are exchanged and listeners told while the picture is still
    // black, and only then does the fader clear.
    ShowCurrentScreen();
    OnScreenChanged.Invoke();
    _transitioner->FadeToColor(kClear, kAuthoredFadeTime, false);
    _transitioner->OnFadeInComplete.Add(this, &UI_ScreenManager_CellPhone::OnFadedIn);
}

void UI_ScreenManager_CellPhone::OnFadedIn() {
    _transitioner->OnFadeOutComplete.Remove(this, &UI_ScreenManager_CellPhone::OnSwitchScreen);
    _transitioner->OnFadeInComplete.Remove(this, &UI_ScreenManager_CellPhone::OnFadedIn);
}

void UI_ScreenManager_CellPhone::SetCurrentSelectable(Ref<UI_InputSelectable> selectable) {
    if (_inputSystem) _inputSystem->ReassignStartSelectable(selectable);
}

void UI_ScreenManager_CellPhone::ToggleLoadingScreen(bool on) {
    if (!_transitioner) GetScreenTransitioner();
    _transitioner->FadeToColor(on ? kBlack : kClear, kAuthoredFadeTime, false);
}

} // namespace TVX

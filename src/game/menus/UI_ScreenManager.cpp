/*
 * Holds a menu's screens and changes between them behind a fade to black. A change request stores
 * the target index and starts the fade-out; SwitchScreen then does the swap, either when the cover
 * is complete or as soon as another fade takes over. Recorded changes push the screen being left
 * onto _screenQueue, a stack that PopScreen walks back through. The fader is shared with code
 * beyond this menu, so its handlers are hooked for one change at a time and removed afterwards.
 */
#include "game/menus/UI_ScreenManager.h"

#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/phone/UI_MenuScreen_Phone.h"
#include "game/world/TutorialTrigger.h"

namespace TVX {
namespace {

constexpr float kDelayedShowTime = 0.125f;

} // namespace

REGISTER_TYPE(UI_ScreenManager);

void UI_ScreenManager::Describe(Type<UI_ScreenManager>& type) {
    type.Field("SkipTutorial", &UI_ScreenManager::SkipTutorial)
        .Field("_transitioner", &UI_ScreenManager::_transitioner)
        .Field("_inputSystem", &UI_ScreenManager::_inputSystem)
        .Field("_menuType", &UI_ScreenManager::_menuType)
        .Field("_startScreen", &UI_ScreenManager::_startScreen)
        .Field("_startDisabled", &UI_ScreenManager::_startDisabled)
        .Field("_delayedDisable", &UI_ScreenManager::_delayedDisable)
        .Field("_screens", &UI_ScreenManager::_screens)
        .Field("_isMainMenu", &UI_ScreenManager::_isMainMenu)
        .Method("GotoScreen",
                [](UI_ScreenManager& self, const std::string& name) { self.GotoScreen(name, kAuthoredFadeTime); })
        .Method("GotoScreenNoRecord", [](UI_ScreenManager& self,
                                         const std::string& name) { self.GotoScreenNoRecord(name, kAuthoredFadeTime); })
        .Method("PopScreen", [](UI_ScreenManager& self) { self.PopScreen(); })
        .Method("ToggleLoadingScreen", &UI_ScreenManager::ToggleLoadingScreen)
        .Method("ForceLoadingScreenBlack", &UI_ScreenManager::ForceLoadingScreenBlack);
}

// OnEnable and the switches index the list without further tests and rely on this: with 3 screens
// the start screen must be 0, 1 or 2. The main-menu flag and the menu type are authored separately
// and must agree.
void UI_ScreenManager::Check() {
    if (_screens.empty() || _startScreen < 0 || _startScreen >= static_cast<int>(_screens.size()))
        GetObject().Source().Fail("a screen manager needs its screens, and a start screen among them");
    if (_isMainMenu != (_menuType == MenuTypes::MainMenu))
        GetObject().Source().Fail("_isMainMenu must say whether the menu type is MainMenu");
}

void UI_ScreenManager::OnEnable() {
    if (!_inputSystem) _inputSystem = Scenes::Find<UI_InputSystem>();
    if (_inputSystem) _inputSystem->OnPlayerHitStart.Add(this, &UI_ScreenManager::OnHitSelect);
    // Each enabling starts over with an empty history on the start screen.
    _screenQueue = {};
    _currentScreenIdx = _startScreen;
    _currentScreen = _screens.at(_startScreen);
    // The current screen is set even when nothing is shown, so a later GotoScreen has a screen to
    // record.
    if (_startDisabled) return;
    if (_delayedDisable) {
        StartRoutine(ShowScreensLater());
    } else {
        ShowScreens(_startScreen);
    }
}

// Waits in real time, so the menu appears even while game time stands still.
Routine UI_ScreenManager::ShowScreensLater() {
    co_await RealSeconds(kDelayedShowTime);
    ShowScreens(_startScreen);
}

void UI_ScreenManager::OnDisable() {
    if (_inputSystem) _inputSystem->OnPlayerHitStart.Remove(this, &UI_ScreenManager::OnHitSelect);
}

void UI_ScreenManager::OnDestroy() {
    // The fader outlives every menu.
    if (_transitioner) {
        _transitioner->OnFadeOutComplete.RemoveAll(this);
        _transitioner->OnFadeInComplete.RemoveAll(this);
        _transitioner->OnFadeStart.RemoveAll(this);
    }
}

void UI_ScreenManager::Start() {
    GetScreenTransitioner();
}

// Called again before each fade because the fader may not have been loaded yet when Start ran.
// Callers use the result untested, so it must exist by the first fade.
void UI_ScreenManager::GetScreenTransitioner() {
    if (!_transitioner) _transitioner = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
}

Ref<UI_MenuScreen> UI_ScreenManager::GetNextScreen(const std::string& name) const {
    return _screens.at(ScreenIndexByName(_screens, name));
}

// Looks up the screen now current, not the target: during a GotoScreen from 0 to 2 this still
// gives 0 until SwitchScreen runs, though _currentScreenIdx is already 2.
int UI_ScreenManager::CurrentScreenIdx() const {
    return ScreenIndexOf(_screens, _currentScreen);
}

void UI_ScreenManager::GotoScreen(int idx, float overrideFadeTime) {
    // Going back must not record the screen being left, or two screens would keep returning to
    // each other. The flag covers one call and is cleared below.
    if (!_poppingScreen) _screenQueue.push(_currentScreen);
    _currentScreenIdx = idx;
    FadeOutAndSwitch(overrideFadeTime);
    _poppingScreen = false;
}

void UI_ScreenManager::GotoScreen(const std::string& name, float overrideFadeTime) {
    GotoScreen(ScreenIndexByName(_screens, name), overrideFadeTime);
}

// The new screen becomes current at once rather than under the cover, and the one being left is
// not pushed. Going from A to B this way and then to C by GotoScreen records only B, so going back
// never reaches A.
void UI_ScreenManager::GotoScreenNoRecord(int idx, float overrideFadeTime) {
    _currentScreen = _screens.at(idx);
    _currentScreenIdx = idx;
    FadeOutAndSwitch(overrideFadeTime);
}

void UI_ScreenManager::GotoScreenNoRecord(const std::string& name, float overrideFadeTime) {
    GotoScreenNoRecord(ScreenIndexByName(_screens, name), overrideFadeTime);
}

// After A, B and C the stack holds A and B; popping returns B and leaves A. The returned screen
// becomes current only once the fade-out is done, and null means there was no history.
Ref<UI_MenuScreen> UI_ScreenManager::PopScreen() {
    if (_screenQueue.empty()) return nullptr;
    const Ref<UI_MenuScreen> screen = _screenQueue.top();
    _screenQueue.pop();
    _poppingScreen = true;
    GotoScreen(screen ? screen->ScreenName() : std::string(), kAuthoredFadeTime);
    return screen;
}

void UI_ScreenManager::FadeOutAndSwitch(float overrideFadeTime) {
    _currentOverrideFadeTime = overrideFadeTime;
    GetScreenTransitioner();
    // A change asked for while another is fading out replaces it: this fade is its own, not one that takes over.
    StopAwaitingCover();
    _transitioner->FadeToColor(kBlack, overrideFadeTime, false);
    _transitioner->ToggleLoadingIcon(false);
    // Either event makes the switch, and SwitchScreen removes both handlers, so one request cannot
    // switch twice.
    _transitioner->OnFadeOutComplete.Add(this, &UI_ScreenManager::OnSwitchScreen);
    _transitioner->OnFadeStart.Add(this, &UI_ScreenManager::OnFadeTakenOver);
}

void UI_ScreenManager::StopAwaitingCover() {
    _transitioner->OnFadeOutComplete.Remove(this, &UI_ScreenManager::OnSwitchScreen);
    _transitioner->OnFadeStart.Remove(this, &UI_ScreenManager::OnFadeTakenOver);
}

// Null entries and screens without an object are passed over; of the rest, only the one at idx
// stays active.
void UI_ScreenManager::ShowScreens(int idx) {
    for (int i = 0; i < static_cast<int>(_screens.size()); ++i) {
        if (_screens[i] && _screens[i]->ScreenObject()) _screens[i]->ScreenObject()->SetActive(i == idx);
    }
}

void UI_ScreenManager::SwitchScreen() {
    // Unhooked first, because Reset or a listener below may ask for another change, and unhooking
    // afterwards would remove that request's handlers. The screen is shown before Reset, and
    // listeners hear of the change once the new screen is current.
    StopAwaitingCover();
    _currentScreen = _screens.at(_currentScreenIdx);
    ShowScreens(_currentScreenIdx);
    if (LoadRequiredAssets::HasLoaded()) _currentScreen->Reset();
    OnScreenChanged.Invoke();
}

void UI_ScreenManager::OnSwitchScreen() {
    SwitchScreen();
    if (_menuType == MenuTypes::Phone && !SkipTutorial) ShowPhoneTutorial();
    // The fade back in takes as long as the fade-out did.
    _transitioner->FadeToColor(kClear, _currentOverrideFadeTime, false);
    _transitioner->OnFadeInComplete.Add(this, &UI_ScreenManager::OnFadedIn);
}

void UI_ScreenManager::OnFadeTakenOver() {
    // Another fade has replaced this change's fade-out, such as a scene load's or the closing of a phone, and the
    // screen is left as that one leaves it. The change happens now: waiting for that fade's end would uncover a screen
    // that is to stay covered, or carry the change over to whichever fade ends next. A closing phone's page would
    // never be seen, so no tutorial card comes with it.
    SwitchScreen();
}

void UI_ScreenManager::ShowPhoneTutorial() {
    const Ref<TutorialTrigger> tutorial = _currentScreen->GetComponent<TutorialTrigger>();
    const Ref<UI_MenuScreen_Phone> phone = _currentScreen.As<UI_MenuScreen_Phone>();
    // The current phone page needs both components; without them the errors are logged and the
    // screen still fades in.
    if (!tutorial || !phone) {
        Log::Error("Something went wrong trying to call a Cell Phone's tutorial!!");
        Log::Error("Are you sure {} has a TutorialTrigger attached?", _currentScreen->GetObject().Name());
        return;
    }
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    if (settings && settings->SinglePlayer()) {
        tutorial->ShowTutorial(0);
        // The routine is started by its name as text, so renaming it in the phone screen means
        // changing it here too. Missing settings count as not single player and take the other
        // branch.
        phone->StartRoutineByName("CoDelayStartInput");
    } else {
        tutorial->CallTutorialEvent();
    }
}

void UI_ScreenManager::OnFadedIn() {
    _transitioner->OnFadeInComplete.Remove(this, &UI_ScreenManager::OnFadedIn);
}

// Works on the current screen, which during a GotoScreen fade-out is still the one being left.
void UI_ScreenManager::ResetCurrentSelectable() {
    if (_inputSystem && _currentScreen) _inputSystem->ReassignStartSelectable(_currentScreen->StartSelectable());
}

void UI_ScreenManager::SetCurrentSelectable(Ref<UI_InputSelectable> selectable) {
    if (_inputSystem) _inputSystem->ReassignStartSelectable(selectable);
}

// Hooks no handler, so this fade brings no screen change of its own.
void UI_ScreenManager::ToggleLoadingScreen(bool on) {
    GetScreenTransitioner();
    _transitioner->FadeToColor(on ? kBlack : kClear, kAuthoredFadeTime, false);
}

void UI_ScreenManager::ForceLoadingScreenBlack() {
    GetScreenTransitioner();
    _transitioner->ForceToBlack();
}

} // namespace TVX

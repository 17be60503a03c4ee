/*
 * Gives a phone page its shared input: the triggers or a tab tap turn to the neighbouring page,
 * while Start or a deselect closes the phones. The page listens to its router only while it is
 * enabled. Closing is refused until the page has been up for kCloseGuardTime, which a routine
 * counts in real time, and paging is refused while the map or a tutorial card is open. A page turn
 * switches the screen first and then moves the player's selection to a page's start item.
 */
#include "game/phone/UI_MenuScreen_Phone.h"

#include <cmath>

#include "engine/types/Type.h"
#include "game/core/input/PlayerInput.h"
#include "game/menus/UI_InputSelectable.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/world/TutorialTrigger.h"

namespace TVX {
namespace {

constexpr float kTimeOnScreenStep = 0.025f;
/// Counts as long since up, for a screen whose tutorial has been seen before.
constexpr float kTimeOnScreenSeen = 420;
constexpr float kDelayStartInputTime = 0.025f;

} // namespace

REGISTER_TYPE(UI_MenuScreen_Phone, UI_MenuScreen);

void UI_MenuScreen_Phone::Describe(Type<UI_MenuScreen_Phone>& type) {
    type.Field("_previousScreen", &UI_MenuScreen_Phone::_previousScreen)
        .Field("_previousScreenKey", &UI_MenuScreen_Phone::_previousScreenKey)
        .Field("_overlayButtonContainer", &UI_MenuScreen_Phone::_overlayButtonContainer)
        .Method("OnPlayerTapNextScreen", &UI_MenuScreen_Phone::OnPlayerTapNextScreen)
        .Method("OnPlayerTapPreviousScreen", &UI_MenuScreen_Phone::OnPlayerTapPreviousScreen)
        .Method("OnPlayerDeselectPublic", &UI_MenuScreen_Phone::OnPlayerDeselectPublic)
        .Method("ReassignStartSelectable", &UI_MenuScreen_Phone::ReassignStartSelectable)
        .Method("CoDelayStartInput", &UI_MenuScreen_Phone::CoDelayStartInput);
}

void UI_MenuScreen_Phone::Reset() {
    UI_MenuScreen::Reset();
}

void UI_MenuScreen_Phone::Start() {
    UI_MenuScreen::Start();
}

void UI_MenuScreen_Phone::OnEnable() {
    UI_MenuScreen::OnEnable();
    // Inactive parents are included, so the manager is found even if its own object is switched
    // off at this moment.
    _phoneDisplayManager = GetComponentInParent<UI_PhoneDisplayManager>(Inactive::Include);
    if (_screenManager) {
        if (const Ref<PlayerInput> input = _screenManager->GetObject().GetComponent<PlayerInput>())
            _playerID = input->PlayerID();
    }
    if (_overlayButtonContainer) _overlayButtonContainer->SetActive(true);
    Subscribe();
    RestartTimeOnScreen();
}

void UI_MenuScreen_Phone::OnDisable() {
    UI_MenuScreen::OnDisable();
    if (_overlayButtonContainer) _overlayButtonContainer->SetActive(false);
    Unsubscribe();
}

void UI_MenuScreen_Phone::OnDestroy() {
    Unsubscribe();
    UI_MenuScreen::OnDestroy();
}

void UI_MenuScreen_Phone::Subscribe() {
    const Ref<UI_InputSystem> router = InputSystem();
    if (!router) return;
    router->OnPlayerHitTriggerLeft.Add(this, &UI_MenuScreen_Phone::OnPlayerHitTriggerLeft);
    router->OnPlayerHitTriggerRight.Add(this, &UI_MenuScreen_Phone::OnPlayerHitTriggerRight);
    router->OnPlayerHitStart.Add(this, &UI_MenuScreen_Phone::OnPlayerHitStart);
}

void UI_MenuScreen_Phone::Unsubscribe() {
    const Ref<UI_InputSystem> router = InputSystem();
    if (!router) return;
    router->OnPlayerHitTriggerLeft.Remove(this, &UI_MenuScreen_Phone::OnPlayerHitTriggerLeft);
    router->OnPlayerHitTriggerRight.Remove(this, &UI_MenuScreen_Phone::OnPlayerHitTriggerRight);
    router->OnPlayerHitStart.Remove(this, &UI_MenuScreen_Phone::OnPlayerHitStart);
}

void UI_MenuScreen_Phone::RestartTimeOnScreen() {
    // An inactive page keeps its old count and starts no routine.
    if (!GetObject().ActiveInHierarchy()) return;
    // The old count must stop first, or two routines would add to m_timeOnScreen and the guard
    // would end early.
    _timeOnScreenCount.Stop();
    const Ref<TutorialTrigger> tutorial = GetComponent<TutorialTrigger>();
    m_timeOnScreen = tutorial && tutorial->WasTriggered() ? kTimeOnScreenSeen : 0;
    _timeOnScreenCount = StartRoutine(CountTimeOnScreen());
}

// Adds a fixed step before each wait, not the measured time: 40 steps make one second. Real
// seconds let the count go on while game time stands still.
Routine UI_MenuScreen_Phone::CountTimeOnScreen() {
    while (m_timeOnScreen < kCloseGuardTime) {
        m_timeOnScreen += kTimeOnScreenStep;
        co_await RealSeconds(kTimeOnScreenStep);
    }
}

Routine UI_MenuScreen_Phone::CoDelayStartInput() {
    co_await RealSeconds(kDelayStartInputTime);
}

// Start and deselect both end here. While a phone animates or the guard time is not yet up, the
// press is dropped and the inputs are not reset. The shared manager instance is used only when the
// page has no display manager above it.
void UI_MenuScreen_Phone::ClosePhonesFromScreen() {
    const Ref<UI_PhoneManager> phones =
        _phoneDisplayManager ? _phoneDisplayManager->PhoneManager() : UI_PhoneManager::instance();
    if (!phones || phones->CurrentlyAnimatingPhone() || m_timeOnScreen < kCloseGuardTime) return;
    phones->ClosePhones();
    if (const Ref<UI_InputSystem> router = InputSystem()) router->ResetPlayerInputs();
}

void UI_MenuScreen_Phone::OnPlayerHitStart(int /*_player*/, bool& /*_makeSound*/) {
    ClosePhonesFromScreen();
}

void UI_MenuScreen_Phone::OnPlayerDeselected(int /*_player*/, Ref<UI_InputSelectable> /*_selectable*/,
                                             bool& /*_makeSound*/) {
    ClosePhonesFromScreen();
}

// Takes _makeSound by value, so a change made by OnPlayerDeselected does not reach the caller.
void UI_MenuScreen_Phone::OnPlayerDeselectPublic(int _player, Ref<UI_InputSelectable> _selectable, bool _makeSound) {
    OnPlayerDeselected(_player, _selectable, _makeSound);
}

// Without a display manager the map counts as closed; the card is checked either way.
bool UI_MenuScreen_Phone::CanPage() const {
    if (_phoneDisplayManager && _phoneDisplayManager->MapOpen()) return false;
    return !UI_TutorialSlideIn::IsCardOpen();
}

// True means that a tutorial card is open and the caller's sound is now off. With no card,
// makeSound keeps the value it came with.
bool UI_MenuScreen_Phone::SilencedByCard(bool& makeSound) {
    if (!UI_TutorialSlideIn::IsCardOpen()) return false;
    makeSound = false;
    return true;
}

bool UI_MenuScreen_Phone::SilencedByCard(bool& makeSound, bool& internalMove) {
    if (!SilencedByCard(makeSound)) return false;
    internalMove = false;
    return true;
}

void UI_MenuScreen_Phone::OnPlayerHitTriggerLeft(int _player, bool& /*_makeSound*/) {
    if (CanPage()) GotoPreviousScreen(_player);
}

void UI_MenuScreen_Phone::OnPlayerHitTriggerRight(int _player, bool& /*_makeSound*/) {
    if (CanPage()) GotoNextScreen(_player);
}

// The router of a phone serves only its own player, so a tap is that player's slot 0.
void UI_MenuScreen_Phone::OnPlayerTapNextScreen() {
    if (CanPage()) GotoNextScreen(0);
}

void UI_MenuScreen_Phone::OnPlayerTapPreviousScreen() {
    if (CanPage()) GotoPreviousScreen(0);
}

// An empty name leaves the page, its selection and its count alone, and plays no tab sound.
void UI_MenuScreen_Phone::GotoNextScreen(int _player) {
    if (_nextScreen.empty()) {
        Log::Info("No next screen available for {}", GetObject().Name());
        return;
    }
    if (_phoneDisplayManager) _phoneDisplayManager->PlayTabRightAudio();
    Manager().GotoScreenNoRecord(_nextScreen, 0);
    // Read after the switch: before it, CurrentScreen would still be this page, and this page's
    // start item would be selected.
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->SetPlayerSelectable(_player, Manager().CurrentScreen()->StartSelectable(), false);
    // The count restarts only when the page has changed; a refused page keeps it, so back and Start still close.
    RestartTimeOnScreen();
}

void UI_MenuScreen_Phone::GotoPreviousScreen(int _player) {
    if (_previousScreen.empty()) {
        Log::Info("No previous screen available for {}", GetObject().Name());
        return;
    }
    if (_phoneDisplayManager) _phoneDisplayManager->PlayTabLeftAudio();
    Manager().GotoScreenNoRecord(_previousScreen, 0);
    // The start item comes from the page looked up by name, not from CurrentScreen as in
    // GotoNextScreen.
    if (const Ref<UI_InputSystem> router = InputSystem())
        router->SetPlayerSelectable(_player, Manager().GetNextScreen(_previousScreen)->StartSelectable(), false);
    RestartTimeOnScreen();
}

void UI_MenuScreen_Phone::ReassignStartSelectable() {
    if (const Ref<UI_InputSystem> router = InputSystem()) router->ReassignStartSelectable(_startSelectable);
}

// Gives the scroll value for a row, from 1 for the first down to 0 for the last. Of four rows, the
// first gives 1, the next two 0.75 and 0.5, and the last, at 0.25, is taken down to 0. A single
// row gives 0, as does a negative row or an empty list.
float ScrollPlaceOf(int row, int count) {
    if (row < 0 || count <= 0) return 0;
    const float place = static_cast<float>(count - row) / static_cast<float>(count);
    return std::abs(place - 1.0f / static_cast<float>(count)) < 1e-4f ? 0 : place;
}

} // namespace TVX

/*
 * Drives one phone through its animator, screen manager and input router. Opening puts a page up
 * behind a black cover, plays the animation and lets input through. Closing stops input at once,
 * but is finished when the animation calls FireAction_OnCloseAnimationFinish, which the phone
 * manager listens to. _isOpen and _mapOpen record what was asked for, not how far an animation has
 * come. The map indicators run apart from this, as two timed routines that leave _isOpen alone.
 * Several methods clear an opposing trigger before setting their own, because a trigger stays
 * pending until the animator takes it.
 */
#include "game/phone/UI_PhoneDisplayManager.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipEvent.h"
#include "engine/types/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/menus/UI_InputSystem.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/persistence/flags/EventManager.h"
#include "game/phone/UI_MenuScreen_Phone.h"
#include "game/phone/UI_PhoneManager.h"
#include "game/phone/UI_PhoneScreen_ExtendedMap.h"
#include "game/phone/UI_PhoneScreen_MapV2.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

constexpr const char* kOpen = "Open";
constexpr const char* kClose = "Close";
constexpr const char* kCloseMap = "Close Map";
constexpr const char* kOpenMapLeft = "Open Map Left";
constexpr const char* kOpenMapRight = "Open Map Right";
// An index into the screen manager's Screens(), counted from 0; Check makes sure that the map page
// sits there.
constexpr int kMapScreen = 1;
// These four waits are counted in real seconds and have to fit the lengths of the animations: the
// indicators take 0.5 + 0.55 = 1.05 s to come up and 0.35 + 0.25 = 0.6 s to go.
constexpr float kOpenTime = 0.5f;
constexpr float kUnfoldTime = 0.55f;
constexpr float kFoldTime = 0.35f;
constexpr float kCloseTime = 0.25f;
constexpr FontType kTabFont = FontType::KOMTXTB_BlackOutline;

/// A tab without a screen beyond it shows neither name nor arrow.
void ShowTranslated(const Ref<Text>& field, const std::string& key) {
    if (!field) return;
    // An empty key is not sent to the localizer; the field is simply blanked.
    field->SetText(key.empty() ? std::string() : Localizer::instance()->GetTranslatedKey(key, kTabFont, *field));
    // The tab is the text's parent object, so switching it off hides whatever else hangs under it
    // as well.
    if (const Ref<SceneObject> tab = field->GetObject().Parent()) tab->SetActive(!key.empty());
}

} // namespace

REGISTER_TYPE(UI_PhoneDisplayManager);

void UI_PhoneDisplayManager::Describe(Type<UI_PhoneDisplayManager>& type) {
    // Methods are reached by these names too: the close clip's event names
    // FireAction_OnCloseAnimationFinish, so that string has to stay the same here, in Check and in
    // the clip.
    type.Field("_playerNumber", &UI_PhoneDisplayManager::_playerNumber)
        .Field("_nextScreenNavText", &UI_PhoneDisplayManager::_nextScreenNavText)
        .Field("_previousScreenNavText", &UI_PhoneDisplayManager::_previousScreenNavText)
        .Field("_tabLeftAudioEvent", &UI_PhoneDisplayManager::_tabLeftAudioEvent)
        .Field("_tabRightAudioEvent", &UI_PhoneDisplayManager::_tabRightAudioEvent)
        .Field("_bigConfirmAudioEvent", &UI_PhoneDisplayManager::_bigConfirmAudioEvent)
        .Field("_phoneFrame", &UI_PhoneDisplayManager::_phoneFrame)
        .Field("_openMapTrigger", &UI_PhoneDisplayManager::_openMapTrigger)
        .Field("_extendedMap", &UI_PhoneDisplayManager::_extendedMap)
        .Field("_firstOpenEvent", &UI_PhoneDisplayManager::_firstOpenEvent)
        .Method("OpenMapShowIndicators", &UI_PhoneDisplayManager::OpenMapShowIndicators)
        .Method("CloseMapShowIndicators", &UI_PhoneDisplayManager::CloseMapShowIndicators)
        .Method("OnTapNextScreen", &UI_PhoneDisplayManager::OnTapNextScreen)
        .Method("OnTapPreviousScreen", &UI_PhoneDisplayManager::OnTapPreviousScreen)
        .Method("CloseAllPhones", &UI_PhoneDisplayManager::CloseAllPhones)
        .Method("PlayTabLeftAudio", &UI_PhoneDisplayManager::PlayTabLeftAudio)
        .Method("PlayTabRightAudio", &UI_PhoneDisplayManager::PlayTabRightAudio)
        .Method("PlayBigSelectAudio", &UI_PhoneDisplayManager::PlayBigSelectAudio)
        .Method("FireAction_OnCloseAnimationFinish", &UI_PhoneDisplayManager::FireAction_OnCloseAnimationFinish)
        .Method("CoOpenMapShowIndicators", &UI_PhoneDisplayManager::CoOpenMapShowIndicators)
        .Method("CoCloseMapShowIndicators", &UI_PhoneDisplayManager::CoCloseMapShowIndicators);
}

void UI_PhoneDisplayManager::Check() {
    const Ref<Animator> animator = GetObject().GetComponent<Animator>();
    // Everything up to the page checks reads the animator, so without one the check stops here.
    if (!animator) {
        GetObject().Source().Fail("a phone needs its animator");
        return;
    }
    // Four triggers have fixed names; the fifth, which unfolds the world map, is set for each
    // phone in its data.
    for (const std::string& trigger : {std::string(kOpen), std::string(kClose), std::string(kCloseMap),
                                       std::string(kOpenMapLeft), std::string(kOpenMapRight), _openMapTrigger}) {
        if (!animator->HasParameter(trigger))
            GetObject().Source().Fail(fmt::format("the phone's animator has no trigger \"{}\"", trigger));
    }
    // Without the close animation's end the phones never close, and time never starts again.
    const Ref<AnimatorController> controller = animator->Controller();
    // Looks through the events of the controller's clips, passing over empty clip entries; one
    // event with the right method name is enough.
    const bool reportsClosed = controller && std::ranges::any_of(controller->clips, [](const Ref<AnimationClip>& clip) {
                                   return clip && std::ranges::any_of(clip->Events(), [](const ClipEvent& event) {
                                              return event.MethodName() == "FireAction_OnCloseAnimationFinish";
                                          });
                               });
    if (!reportsClosed)
        GetObject().Source().Fail("the phone's close animation must end with FireAction_OnCloseAnimationFinish");
    const Ref<UI_ScreenManager> pages = GetObject().GetComponent<UI_ScreenManager>();
    // Router() dereferences its component without a test and Start uses the screen manager
    // directly, so both are required here.
    if (!pages || !GetObject().GetComponent<UI_InputSystem>()) {
        GetObject().Source().Fail("a phone needs its screen manager and input router on its own object");
        return;
    }
    // The quest notice and the map notification open a phone on page 1.
    if (pages->Screens().size() < 2 || !pages->Screens()[kMapScreen].As<UI_PhoneScreen_MapV2>())
        GetObject().Source().Fail("a phone's page 1 must be its map page");
}

// Can be called any number of times: a part already found is kept, and one still missing is looked
// for again. The manager sits on the parent object and may stay empty, so its users test for it.
void UI_PhoneDisplayManager::TakeParts() {
    if (!_animator) _animator = GetObject().GetComponent<Animator>();
    if (!_group) _group = GetObject().GetComponent<CanvasGroup>();
    if (!ScreenManager) ScreenManager = GetObject().GetComponent<UI_ScreenManager>();
    if (!_phoneManager && GetObject().Parent()) _phoneManager = GetObject().Parent()->GetComponent<UI_PhoneManager>();
}

// Covers touch alone. Input through the router is switched separately, so opening and closing a
// phone must set both.
void UI_PhoneDisplayManager::TakeTaps(bool taps) {
    if (_group) _group->blocksRaycasts = taps;
}

// Looks the component up on every call and needs it to exist on the phone's own object.
UI_InputSystem& UI_PhoneDisplayManager::Router() const {
    return *GetObject().GetComponent<UI_InputSystem>();
}

void UI_PhoneDisplayManager::Awake() {
    TakeParts();
}

void UI_PhoneDisplayManager::Start() {
    TakeParts();
    Router().ToggleCanReceiveInput(false);
    // Page changes and settings changes run the same relabelling, so the translated tab names
    // follow both.
    ScreenManager->OnScreenChanged.Add(this, &UI_PhoneDisplayManager::OnScreenChanged);
    if (const Ref<GlobalSettings> settings = GlobalSettings::instance())
        settings->OnSettingsChanged.Add(this, &UI_PhoneDisplayManager::OnScreenChanged);
}

void UI_PhoneDisplayManager::OnDestroy() {
    // The settings are not part of this phone, so the subscription must be taken back or they
    // would call a destroyed component. The screen manager sits on the phone's own object.
    if (const Ref<GlobalSettings> settings = GlobalSettings::instance()) settings->OnSettingsChanged.RemoveAll(this);
}

// The page is chosen before the selection is set, because the start selectable is read from
// whichever page is current by then. The phone manager has already stopped game time when it calls
// this.
void UI_PhoneDisplayManager::Open(int startScreen) {
    TakeParts();
    _isOpen = true;
    TakeTaps(true);
    UI_InputSystem& router = Router();
    router.ResetPlayerInput_NoWait();
    // Called at every opening, in spite of the field's name; nothing here remembers an earlier
    // one.
    if (_firstOpenEvent) EventManager::instance()->CallEvent(_firstOpenEvent);
    ScreenManager->ForceLoadingScreenBlack();
    // A close still pending from before would otherwise be taken after the opening and put the
    // phone away again.
    _animator->ResetTrigger(kClose);
    _animator->SetTrigger(kOpen);
    // With 1 the phone turns to its map page; with -1 it stays on the page it had and resets it.
    if (startScreen != -1) {
        ScreenManager->GotoScreenNoRecord(startScreen, -1);
    } else {
        if (const Ref<UI_MenuScreen> current = ScreenManager->CurrentScreen()) current->Reset();
        // No page change follows to uncover the screen, which would otherwise stay black.
        ScreenManager->ToggleLoadingScreen(false);
    }
    router.ResetPlayerInputs();
    router.ToggleCanReceiveInput(true);
    ScreenManager->ResetCurrentSelectable();
    if (const Ref<UI_MenuScreen> current = ScreenManager->CurrentScreen()) {
        router.SetPlayerSelectable(_playerNumber, current->StartSelectable(), false);
        // The press that paused must not close the phone again: the page starts its guard time afresh.
        if (const Ref<UI_MenuScreen_Phone> page = current.As<UI_MenuScreen_Phone>()) page->RestartTimeOnScreen();
    }
    if (const Ref<Localizer> localizer = Localizer::instance()) localizer->OnRelocalize();
    // Called directly because opening with -1 changes no page, so no change event would relabel
    // the tabs.
    OnScreenChanged();
}

// Starts the close and returns. IsOpen() is false from here on although the phone is still moving,
// so the manager does not count it as a phone to close a second time.
void UI_PhoneDisplayManager::Close() {
    TakeParts();
    _isOpen = false;
    TakeTaps(false);
    // A map unfolded or unfolding on it goes with it; left open, it would hold back the paging, the taps on the
    // districts, and the map page's back and Start, the next time the phone came up.
    if (_mapOpen) ForgetMap();
    // A fold or unfold asked for in the same frame would follow the close and cut it short before its end, which
    // restarts time.
    for (const std::string& trigger : {std::string(kOpen), std::string(kCloseMap), std::string(kOpenMapLeft),
                                       std::string(kOpenMapRight), _openMapTrigger})
        _animator->ResetTrigger(trigger);
    _animator->SetTrigger(kClose);
    UI_InputSystem& router = Router();
    router.ToggleCanReceiveInput(false);
    ScreenManager->ToggleLoadingScreen(true);
    router.ResetPlayerInputs();
}

// The page, the selection and _isOpen were left alone by CloseVisually, so the animation, input
// and taps are all that has to come back.
void UI_PhoneDisplayManager::OpenVisually() {
    TakeParts();
    _animator->SetTrigger(kOpen);
    Router().ToggleCanReceiveInput(true);
    TakeTaps(true);
}

// _isOpen stays true, so the phone still counts as up and a later ClosePhones closes it too.
// Should the animation report its end, the manager ignores it, since no close of the phones is
// running.
void UI_PhoneDisplayManager::CloseVisually() {
    TakeParts();
    _animator->ResetTrigger(kClose);
    _animator->ResetTrigger(kOpen);
    _animator->SetTrigger(kClose);
    Router().ToggleCanReceiveInput(false);
    TakeTaps(false);
}

void UI_PhoneDisplayManager::ResetInputs() {
    Router().ResetPlayerInputs();
}

void UI_PhoneDisplayManager::OpenMap() {
    TakeParts();
    _mapOpen = true;
    // CloseMap also runs on phones whose map is not unfolded, so a fold may still be pending here
    // and would shut the map right after it opened.
    _animator->ResetTrigger(kCloseMap);
    _animator->SetTrigger(_openMapTrigger);
    if (!_extendedMap) return;
    _extendedMap->OnOpen();
    _extendedMap->UpdateMap();
    _extendedMap->ToggleWorlds("");
}

// The manager calls this for both phones if both players are standing, so it has to work on a
// phone whose map is not unfolded.
void UI_PhoneDisplayManager::CloseMap() {
    TakeParts();
    _mapOpen = false;
    if (_extendedMap) _extendedMap->OnClose();
    _animator->ResetTrigger(_openMapTrigger);
    _animator->SetTrigger(kCloseMap);
}

void UI_PhoneDisplayManager::OpenMapShowIndicators() {
    StartRoutine(CoOpenMapShowIndicators());
}

void UI_PhoneDisplayManager::CloseMapShowIndicators() {
    StartRoutine(CoCloseMapShowIndicators());
}

// Shows the map page with its indicators outside the normal pause. _isOpen stays false, so the
// manager's closing passes this phone by; CoCloseMapShowIndicators ends the showing instead.
Routine UI_PhoneDisplayManager::CoOpenMapShowIndicators() {
    TakeParts();
    // A tap on the map is one way to dismiss it.
    TakeTaps(true);
    if (_firstOpenEvent) EventManager::instance()->CallEvent(_firstOpenEvent);
    ScreenManager->ForceLoadingScreenBlack();
    ScreenManager->GotoScreenNoRecord(kMapScreen, -1);
    _animator->ResetTrigger(kClose);
    _animator->ResetTrigger(kCloseMap);
    _animator->SetTrigger(kOpen);
    const Ref<UI_PhoneScreen_MapV2> map = ScreenManager->Screens().at(kMapScreen).As<UI_PhoneScreen_MapV2>();
    // The static indicators are hidden while the phone comes up; the indicators are shown once the
    // map starts to unfold, 0.5 s later.
    if (map) map->HideStaticMapIndicators();
    // The manager has set the time scale to 0 before this, so a wait in game time would not end.
    co_await RealSeconds(kOpenTime);
    // Slot 0 unfolds to the left, any other number to the right: player 1 gets "Open Map Right".
    _animator->SetTrigger(_playerNumber != 0 ? kOpenMapRight : kOpenMapLeft);
    if (map) map->ShowMapIndicators();
    // Nothing follows this wait. It keeps the routine alive until the map has had its time to
    // unfold, for a caller that waits on it.
    co_await RealSeconds(kUnfoldTime);
}

// The map folds first and the phone closes after it; setting both triggers together would let one
// cut into the other.
Routine UI_PhoneDisplayManager::CoCloseMapShowIndicators() {
    TakeParts();
    _animator->SetTrigger(kCloseMap);
    co_await RealSeconds(kFoldTime);
    _animator->ResetTrigger(kOpen);
    _animator->SetTrigger(kClose);
    co_await RealSeconds(kCloseTime);
    // Comes last because the manager starts game time again here, which should wait until both
    // animations have had their time.
    if (_phoneManager) _phoneManager->CloseMapIndicators();
}

// Also runs on a settings change, which can come before there is a current page; then the tabs
// stay as they are.
void UI_PhoneDisplayManager::OnScreenChanged() {
    if (!ScreenManager || !ScreenManager->CurrentScreen()) return;
    const Ref<UI_MenuScreen> current = ScreenManager->CurrentScreen();
    ShowTranslated(_nextScreenNavText, current->NextScreenKey());
    const Ref<UI_MenuScreen_Phone> phone = current.As<UI_MenuScreen_Phone>();
    // The key of the previous screen exists on phone screens alone; for another kind of page the
    // empty string hides that tab.
    ShowTranslated(_previousScreenNavText, phone ? phone->PreviousScreenKey() : std::string());
}

// Passes the tap to the current page, which does the paging; a page that is not a phone screen
// ignores it.
void UI_PhoneDisplayManager::OnTapNextScreen() {
    if (!ScreenManager) return;
    if (const Ref<UI_MenuScreen_Phone> phone = ScreenManager->CurrentScreen().As<UI_MenuScreen_Phone>())
        phone->OnPlayerTapNextScreen();
}

void UI_PhoneDisplayManager::OnTapPreviousScreen() {
    if (!ScreenManager) return;
    if (const Ref<UI_MenuScreen_Phone> phone = ScreenManager->CurrentScreen().As<UI_MenuScreen_Phone>())
        phone->OnPlayerTapPreviousScreen();
}

// Goes through the manager, which closes both phones and ends the pause; Close() deals with this
// phone alone.
void UI_PhoneDisplayManager::CloseAllPhones() {
    TakeParts();
    if (_phoneManager) _phoneManager->ClosePhones();
}

void UI_PhoneDisplayManager::PlayTabLeftAudio() const {
    TVXAudio::PlayOneShot(_tabLeftAudioEvent);
}

void UI_PhoneDisplayManager::PlayTabRightAudio() const {
    TVXAudio::PlayOneShot(_tabRightAudioEvent);
}

void UI_PhoneDisplayManager::PlayBigSelectAudio() const {
    TVXAudio::PlayOneShot(_bigConfirmAudioEvent);
}

void UI_PhoneDisplayManager::SetPhoneFrame(Ref<Sprite> sprite, int /*_positionIndex*/) {
    if (_phoneFrame) _phoneFrame->SetSprite(sprite);
}

// Reached by name from the animation. The manager's subscription to this event is what restarts
// game time.
void UI_PhoneDisplayManager::FireAction_OnCloseAnimationFinish() {
    if (OnCloseAnimationFinish.HasListeners()) OnCloseAnimationFinish.Invoke();
}

// Plays the fold and then clears the map page as well. Both calls below run the extended map's
// OnClose, so that must bear two calls in a row.
void UI_PhoneDisplayManager::ExitGameplay() {
    if (!_mapOpen) return;
    CloseMap();
    ForgetMap();
}

// Tells the map page when it is the current one. Close uses this without CloseMap because its own
// animation takes the map away, and a fold trigger would disturb it.
void UI_PhoneDisplayManager::ForgetMap() {
    _mapOpen = false;
    if (_extendedMap) _extendedMap->OnClose();
    if (ScreenManager && ScreenManager->CurrentScreen()) {
        if (const Ref<UI_PhoneScreen_MapV2> map = ScreenManager->CurrentScreen().As<UI_PhoneScreen_MapV2>())
            map->ExitGameplay();
    }
}

} // namespace TVX

/*
 * Treats the players' phones as the game's pause. Opening stops game time and opens a phone for
 * each player able to use one; closing tells every open phone to close, and the first animation to
 * report its end restarts time and informs the listeners. Update runs throughout: it puts away
 * phones whose players have left and fades the backdrop. _open says whether the pause is wanted,
 * while _currentlyAnimatingPhone says that a close still has to restart time. The world map
 * unfolds on one phone while the other folds away, and the map indicators stop and restart time by
 * themselves, without _open.
 */
#include "game/phone/UI_PhoneManager.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/types/Type.h"
#include "engine/ui/Image.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/localization/Localizer.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_MapIndicator.h"
#include "game/menus/UI_MenuScreen.h"
#include "game/menus/UI_ScreenManager.h"
#include "game/phone/UI_PhoneDisplayManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/MusicManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

/// The unfolded map takes this long to fold back before the other phone comes up again.
constexpr float kReopenFoldedPhoneDelay = 0.25f;
// Compared with a squared length, so it stands for a colour about 0.00001 long over its four
// channels.
constexpr float kTransparentEpsilon = 1e-10f;

} // namespace

REGISTER_TYPE(UI_PhoneManager);

void UI_PhoneManager::Describe(Type<UI_PhoneManager>& type) {
    type.Field("_phones", &UI_PhoneManager::_phones)
        .Field("_darkenBackgroundImage", &UI_PhoneManager::_darkenBackgroundImage)
        .Field("_targetFadeColor", &UI_PhoneManager::_targetFadeColor)
        .Field("_fadeBackgroundTime", &UI_PhoneManager::_fadeBackgroundTime)
        .Field("_phoneFrames", &UI_PhoneManager::_phoneFrames)
        .Field("_rotateAudioEvent", &UI_PhoneManager::_rotateAudioEvent)
        .Field("_pauseAudioEvent", &UI_PhoneManager::_pauseAudioEvent)
        .Field("_unpauseAudioEvent", &UI_PhoneManager::_unpauseAudioEvent)
        .Method("OpenPhones", &UI_PhoneManager::OpenPhones)
        .Method("ClosePhones", &UI_PhoneManager::ClosePhones)
        .Method("FirePhoneClose_IncludingID", &UI_PhoneManager::FirePhoneClose_IncludingID)
        .Method("FadeBackgroundToClear", &UI_PhoneManager::FadeBackgroundToClear)
        .Method("OpenExtendedMap", &UI_PhoneManager::OpenExtendedMap)
        .Method("CloseExtendedMap", &UI_PhoneManager::CloseExtendedMap)
        .Method("ToggleSkipNextTutorial", &UI_PhoneManager::ToggleSkipNextTutorial)
        .Method("ExitGameplay", &UI_PhoneManager::ExitGameplay);
}

void UI_PhoneManager::Check() {
    // Other code relies on exactly two slots: the partner of a slot is found as 1 - slot, and the
    // folded phone is indexed directly.
    if (_phones.size() != 2 || !_phones[0] || !_phones[1])
        GetObject().Source().Fail("the phone manager needs one phone for each of the two player slots");
    // Update divides by this time and uses it as the upper bound of a clamp; 0 would give 0 / 0,
    // and a negative bound is not allowed for std::clamp.
    if (_fadeBackgroundTime <= 0) GetObject().Source().Fail("the backdrop needs a fade time above 0");
    // ShowFrames uses the character's enum value as the index into this list.
    if (_phoneFrames.size() < static_cast<size_t>(PlayerCharacters::Count))
        GetObject().Source().Fail("the phone manager needs a frame for every character");
}

// Accepts any number: -1 or 2 gives an empty reference, which callers test for.
Ref<UI_PhoneDisplayManager> UI_PhoneManager::Phone(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_phones.size()) ? _phones[slot] : nullptr;
}

void UI_PhoneManager::OnEnable() {
    _instance = this;
    _open = false;
    CanOpenPhones = true;
    _currentlyAnimatingPhone = false;
}

void UI_PhoneManager::Start() {
    for (const Ref<UI_PhoneDisplayManager>& phone : _phones) {
        // Both phones report to the same callback, so one closing of the phones can call it twice.
        if (phone) phone->OnCloseAnimationFinish.Add(this, &UI_PhoneManager::OnPhoneCloseAnimationFinish_Callback);
    }
}

void UI_PhoneManager::OnDestroy() {
    for (const Ref<UI_PhoneDisplayManager>& phone : _phones) {
        if (phone) phone->OnCloseAnimationFinish.RemoveAll(this);
    }
    OnPhoneCloseFinish.Clear();
}

void UI_PhoneManager::OpenPhones() {
    if (_open) {
        Log::Info("Phone is already open.");
        return;
    }
    // Set before any phone opens, so that another call meanwhile is turned away above.
    _open = true;
    if (const Ref<Localizer> localizer = Localizer::instance()) localizer->OnRelocalize();
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        for (const Ref<Player>& player : players->Players()) {
            if (!player) continue;
            // Slots without a player are skipped, and so is combat input of another kind than
            // PlayerInput.
            if (const Ref<PlayerInput> input = player->CombatInput.As<PlayerInput>()) input->ResetDebugMenuInput();
        }
    }
    TogglePhones(true);
    // Just sets the direction; Update moves the fade on, frame by frame.
    _fadingBackground = true;
}

void UI_PhoneManager::ClosePhones() {
    if (!_open) {
        Log::Info("Phone is already closed");
        return;
    }
    // The pause is no longer wanted from here on, but game time stays stopped until a close
    // animation ends. The backdrop starts to clear at once.
    _open = false;
    TogglePhones(false);
    _fadingBackground = false;
}

void UI_PhoneManager::TogglePhones(bool open) {
    if (open) {
        Time::SetScale(0);
    } else {
        // Has to be set before the phones are told to close: the callback does nothing without it,
        // even when it is called directly below because no phone was up.
        _currentlyAnimatingPhone = true;
    }
    TVXAudio::PlayOneShot(open ? _pauseAudioEvent : _unpauseAudioEvent);
    ShowFrames(-1);
    if (open) {
        OpenPlayersPhones();
        return;
    }
    // No close animation will report its end when no phone was up: time starts again at once.
    if (CloseOpenPhones() == 0) OnPhoneCloseAnimationFinish_Callback();
}

// May open no phone at all, for instance when both players are dying. The next Update then finds
// none open and calls ClosePhones, which restarts time at once.
void UI_PhoneManager::OpenPlayersPhones() {
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    for (int slot = 0; slot < static_cast<int>(_phones.size()); ++slot) {
        // One player alone gets one phone: with PlayerOneOnly slot 1 is passed over, with
        // PlayerTwoOnly slot 0.
        if (settings && settings->SinglePlayer()) {
            using Active = GlobalSettings::eActivePlayer;
            if (slot == 1 && settings->ActivePlayer() == Active::PlayerOneOnly) continue;
            if (slot == 0 && settings->ActivePlayer() == Active::PlayerTwoOnly) continue;
        }
        const Ref<Player> player = players ? players->Players().at(slot) : nullptr;
        if (!player || player->IsDying() || player->IsDead) continue;
        OpenClosePhone(slot, true);
    }
}

// A phone folded away for the world map still counts as open and is closed too. The count tells
// TogglePhones whether an animation end can be expected.
int UI_PhoneManager::CloseOpenPhones() {
    int closing = 0;
    for (int slot = 0; slot < static_cast<int>(_phones.size()); ++slot) {
        if (_phones[slot] && _phones[slot]->IsOpen()) {
            OpenClosePhone(slot, false);
            ++closing;
        }
    }
    return closing;
}

bool UI_PhoneManager::AnyPhoneOpen() const {
    return std::ranges::any_of(_phones,
                               [](const Ref<UI_PhoneDisplayManager>& phone) { return phone && phone->IsOpen(); });
}

// Runs every frame of the pause. When the last phone goes, ClosePhones finds nothing left to
// close, so time restarts at once rather than at the end of that phone's animation.
void UI_PhoneManager::PutAwayPhonesOfLeavers() {
    if (!_open) return;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players) return;
    for (int slot = 0; slot < static_cast<int>(_phones.size()); ++slot) {
        const Ref<UI_PhoneDisplayManager>& phone = _phones[slot];
        // Skips phones that are not up and those whose slot still has a player.
        if (!phone || !phone->IsOpen() || players->Players().at(slot)) continue;
        // Its player has left the game. A world map unfolded on this phone folds with it, and the partner's phone,
        // which folded away for that map, comes back with its input.
        if (phone->MapOpen()) {
            phone->ExitGameplay();
            const Ref<UI_PhoneDisplayManager> partner = Phone(1 - slot);
            // The partner's phone returns if that player is still in the game; otherwise the loop
            // puts it away as well.
            if (partner && partner->IsOpen() && players->Players().at(1 - slot)) partner->OpenVisually();
        }
        // Comes after the map handling because Close forgets the map, and MapOpen() would then be
        // false. _currentlyAnimatingPhone is not set here, so the end of this animation does not
        // restart time while the partner's phone is up.
        OpenClosePhone(slot, false);
    }
    // The pause lasts only while some phone is up.
    if (!AnyPhoneOpen()) ClosePhones();
}

// -1 updates both phones, 0 or 1 that slot alone. Another number, such as the -2 from
// ShowMapIndicators, matches no slot and changes nothing.
void UI_PhoneManager::ShowFrames(int onlySlot) {
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    if (!settings) return;
    for (int slot = 0; slot < static_cast<int>(_phones.size()); ++slot) {
        if (onlySlot != -1 && slot != onlySlot) continue;
        const auto index = static_cast<size_t>(settings->GetPlayerCharacter(slot));
        if (index < _phoneFrames.size() && _phones[slot])
            _phones[slot]->SetPhoneFrame(_phoneFrames[index], static_cast<int>(index));
    }
}

void UI_PhoneManager::OpenClosePhone(int playerID, bool open) {
    const Ref<UI_PhoneDisplayManager> phone = Phone(playerID);
    if (!phone) return;
    if (open) {
        phone->ResetInputs();
        phone->Open(LastNotificationScreen);
        // The requested page is used up by the phone that opens first; an opening after it gets -1
        // and keeps its last page.
        LastNotificationScreen = -1;
    } else {
        // Kept for the listeners of OnPhoneCloseFinish. Slots close in rising order, so when both
        // phones close the number they receive is 1.
        _LastPhoneCloseID = playerID;
        phone->Close();
    }
}

void UI_PhoneManager::OnPhoneCloseAnimationFinish_Callback() {
    // With two phones closing, only the first to finish counts.
    if (!_currentlyAnimatingPhone) return;
    // State, time scale and music are put back before the listeners run, so they find the game
    // already going.
    GameState::CurrentState = GameStates::Playing;
    _currentlyAnimatingPhone = false;
    Time::SetScale(1);
    if (const Ref<MusicManager> music = MusicManager::instance()) music->OnUnpause();
    FirePhoneClose_IncludingID();
}

// Passes on the slot put away last, which is an older one if no phone was up at the latest close.
void UI_PhoneManager::FirePhoneClose_IncludingID() {
    if (OnPhoneCloseFinish.HasListeners()) OnPhoneCloseFinish.Invoke(_LastPhoneCloseID);
}

void UI_PhoneManager::Update() {
    PutAwayPhonesOfLeavers();
    // Game time stands still while the phones are up, so the fade has to use unscaled time.
    const float step = Time::UnscaledDeltaTime();
    // The timer runs up while the phones are open and down otherwise, held between 0 and the fade
    // time. A close halfway through the fade therefore turns back from the current shade without a
    // jump.
    _fadeBackgroundTimer =
        std::clamp(_fadeBackgroundTimer + (_fadingBackground ? step : -step), 0.0f, _fadeBackgroundTime);
    if (!_darkenBackgroundImage) return;
    // With a fade time of 0.5 s and the timer at 0.2 s the amount is 0.4, so a target alpha of 0.5
    // is shown as 0.2.
    const float amount = std::clamp(_fadeBackgroundTimer / _fadeBackgroundTime, 0.0f, 1.0f);
    const Color color{_targetFadeColor.r * amount, _targetFadeColor.g * amount, _targetFadeColor.b * amount,
                      _targetFadeColor.a * amount};
    _darkenBackgroundImage->SetColor(color);
    const float lengthSquared = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    // Once the timer is back at 0 all four channels are 0 and the image is switched off, rather
    // than drawn with nothing to show.
    _darkenBackgroundImage->SetEnabled(lengthSquared >= kTransparentEpsilon);
}

// Leaves _open false, so ClosePhones and the check for leavers do not touch this showing;
// CloseMapIndicators is what restarts time.
void UI_PhoneManager::ShowMapIndicators(int player) {
    Time::SetScale(0);
    ShowFrames(player == 0 || player == 1 ? player : -2);
    if (const Ref<Localizer> localizer = Localizer::instance()) localizer->OnRelocalize();
    if (const Ref<UI_PhoneDisplayManager> phone = Phone(player)) phone->StartRoutine(phone->CoOpenMapShowIndicators());
}

// The phone calls this at the end of CoCloseMapShowIndicators, after its fold and close waits.
void UI_PhoneManager::CloseMapIndicators() {
    Time::SetScale(1);
    GameState::CurrentState = GameStates::Playing;
    if (const Ref<UI_MapIndicator> indicator = UI_MapIndicator::Instance()) indicator->CloseIndicator();
}

void UI_PhoneManager::OpenExtendedMap(bool left) {
    // Remembered for CoReopenFoldedPhone: with the left map open, slot 0 unfolds and slot 1 is the
    // phone to bring back.
    _leftMapOpened = left;
    const Ref<UI_PhoneDisplayManager> opening = Phone(left ? 0 : 1);
    const Ref<UI_PhoneDisplayManager> folding = Phone(left ? 1 : 0);
    if (opening) opening->OpenMap();
    if (folding) folding->CloseVisually();
    TVXAudio::PlayOneShot(_rotateAudioEvent);
}

// Needs a player who is not dead and has stamina above 0; an empty slot or a missing player
// manager counts as not standing.
bool UI_PhoneManager::IsStanding(int slot) const {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    const Ref<Player> player = players ? players->Players().at(slot) : nullptr;
    return player && !player->IsDead && player->Stamina() > 0;
}

// Asks every standing player's phone to fold its map, not just the one recorded in _leftMapOpened.
void UI_PhoneManager::CloseExtendedMap() {
    for (int slot = 0; slot < static_cast<int>(_phones.size()); ++slot) {
        if (IsStanding(slot) && _phones[slot]) _phones[slot]->CloseMap();
    }
    // Alone, no other phone is up to have folded away. The mode is taken now: a partner who leaves while the map folds
    // makes the game one player's, and the phone that folded away for the map still has to come back to that player.
    const Ref<GlobalSettings> settings = GlobalSettings::instance();
    if (!settings || !settings->SinglePlayer()) StartRoutine(CoReopenFoldedPhone());
    TVXAudio::PlayOneShot(_rotateAudioEvent);
}

Routine UI_PhoneManager::CoReopenFoldedPhone() {
    // Real seconds, because game time is stopped during the pause.
    co_await RealSeconds(kReopenFoldedPhoneDelay);
    // The opposite of the side that unfolded: slot 1 for the left map, slot 0 for the right one.
    const int folded = _leftMapOpened ? 1 : 0;
    // The phones may have been put away meanwhile: a phone brought back then would cut its close animation short,
    // whose end restarts time.
    if (!_open || !_phones[folded] || !_phones[folded]->IsOpen()) co_return;
    // Tested after the wait, so a player who has left or gone down by then does not get the phone
    // back.
    if (IsStanding(folded)) _phones[folded]->OpenVisually();
}

void UI_PhoneManager::ToggleSkipNextTutorial(bool skipIt) {
    for (const Ref<UI_PhoneDisplayManager>& phone : _phones) {
        if (phone && phone->ScreenManager) phone->ScreenManager->SkipTutorial = skipIt;
    }
}

// Folds any unfolded map and resets the current page of both phones. It changes neither _open nor
// the time scale, so ending the pause remains the job of ClosePhones.
void UI_PhoneManager::ExitGameplay() {
    for (const Ref<UI_PhoneDisplayManager>& phone : _phones) {
        if (!phone) continue;
        phone->ExitGameplay();
        if (phone->ScreenManager && phone->ScreenManager->CurrentScreen())
            phone->ScreenManager->CurrentScreen()->Reset();
    }
}

} // namespace TVX

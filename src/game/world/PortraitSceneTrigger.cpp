/*
 * Runs a portrait conversation chosen by the first player's character. Enabling resolves four keys
 * into scripts; a walk-in or a wired call then starts a routine that hands the matching script to
 * the portrait system and plays it. The event flags and wired calls go out either just before the
 * conversation or, through a subscription to the system's end event, after it. A second component
 * only logs the playing state.
 */
#include "game/world/PortraitSceneTrigger.h"

#include "engine/base/Enum.h"
#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/core/settings/GlobalSettings.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/UI_HUDManager.h"
#include "game/hud/UI_PortraitDialogSystem.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {
REGISTER_TYPE(PortraitSceneTrigger);
REGISTER_TYPE(PortraitEndedTrigger);

namespace {

/// Lets the walk-in's own frame end before the conversation takes the screen.
constexpr float kStartDelay = 0.01f;

} // namespace

void PortraitSceneTrigger::Describe(Type<PortraitSceneTrigger>& type) {
    type.Field("_scriptDatabase", &PortraitSceneTrigger::_scriptDatabase)
        .Field("_scriptKeys", &PortraitSceneTrigger::_scriptKeys)
        .Field("_eventToCall", &PortraitSceneTrigger::_eventToCall)
        .Field("_secondaryEventsToCall", &PortraitSceneTrigger::_secondaryEventsToCall)
        .Field("_onCallEvent", &PortraitSceneTrigger::_onCallEvent)
        .Field("_callEventsAfterPortraits", &PortraitSceneTrigger::_callEventsAfterPortraits)
        .Method("PlayDialog", &PortraitSceneTrigger::PlayDialog)
        .Method("OnPortraitsEnded", &PortraitSceneTrigger::OnPortraitsEnded);
}

bool PortraitSceneTrigger::ValidateScriptsOrder(const std::vector<std::string>& scripts) {
    if (scripts.size() != kAllCharacters.size()) return false;
    for (size_t i = 0; i < scripts.size(); ++i) {
        if (scripts[i].empty()) return false;
        // The comparison ignores letter case and needs the character's name merely somewhere in
        // the key, so prefixes and suffixes are free. Position matters, because the same index
        // later picks the script.
        if (!Contains(ToLowerAscii(scripts[i]), ToLowerAscii(EnumName(kAllCharacters[i])))) return false;
    }
    return true;
}

void PortraitSceneTrigger::Check() {
    // A bad list is only logged; the keys are still looked up on enable.
    if (!ValidateScriptsOrder({_scriptKeys.begin(), _scriptKeys.end()})) {
        Log::Error("{} needs one conversation for each character, in their order", GetObject().Name());
    }
}

void PortraitSceneTrigger::OnEnable() {
    for (size_t i = 0; i < _scripts.size(); ++i) {
        // Looked up afresh on each enable; without a database all four entries become null.
        _scripts[i] = _scriptDatabase ? _scriptDatabase->GetDialogByString(_scriptKeys[i]) : nullptr;
    }
}

void PortraitSceneTrigger::OnTriggerEnter(Collider& other) {
    Log::Info("PORTRAIT TRIGGER {}", other.GetObject().Name());
    if (other.GetComponent<Player>()) PlayDialog();
}

void PortraitSceneTrigger::PlayDialog() {
    StartRoutine(Conversation());
}

Routine PortraitSceneTrigger::Conversation() {
    co_await Seconds(kStartDelay);
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) players->StopAllInputToggle(false);
    _portraitSystem = UI_DialogSystem::Portraits();
    if (!_portraitSystem) co_return;
    if (_callEventsAfterPortraits) {
        // Subscribed before PlayPortraits, so the end cannot be missed however soon it comes.
        _portraitSystem->OnPortraitsEnded.Add(this, &PortraitSceneTrigger::OnPortraitsEnded);
    } else {
        FireCalls();
    }
    const auto lead = static_cast<size_t>(GlobalSettings::instance()->GetPlayerCharacter(0));
    // The character's enum value is the index into the scripts. A value outside the four, Count or
    // a negative one turned huge by the cast, selects no script instead of reading past the array.
    _portraitSystem->CurrentScript = lead < _scripts.size() ? _scripts[lead] : nullptr;
    if (const Ref<UI_HUDManager> hud = UI_HUDManager::Instance()) hud->SetPlayerHUDPortraitsDefault();
    // CurrentScript has to be set by now, since this call is not given the script.
    _portraitSystem->PlayPortraits(true);
}

void PortraitSceneTrigger::OnPortraitsEnded() {
    // Unsubscribes before firing, so this conversation's handler is gone by the time a wired call
    // might start another, which adds its own.
    if (_portraitSystem) _portraitSystem->OnPortraitsEnded.Remove(this, &PortraitSceneTrigger::OnPortraitsEnded);
    FireCalls();
}

void PortraitSceneTrigger::FireCalls() {
    if (const Ref<EventManager> events = EventManager::instance()) {
        if (_eventToCall) events->CallEvent(_eventToCall);
        events->CallEvents(_secondaryEventsToCall);
    }
    // Outside the manager check: the wired calls go out even when there is no EventManager to take
    // the flags.
    _onCallEvent.Invoke();
}

void PortraitEndedTrigger::Describe(Type<PortraitEndedTrigger>&) {}

void PortraitEndedTrigger::OnEnable() {
    _portraitSystem = UI_DialogSystem::Portraits();
}

void PortraitEndedTrigger::Update() {
    if (!_portraitSystem) {
        _portraitSystem = UI_DialogSystem::Portraits();
        // The frame that looks the system up logs nothing; reports begin with the next one.
        return;
    }
    Log::Info("Portraits playing: {}", _portraitSystem->IsPlaying);
}

} // namespace TVX

/*
 * Three components work around the dialog ticker. A trigger volume waits out its delay, then turns
 * each line of its script into a ticker message and makes its wired calls. A watcher polls the
 * ticker each frame, notes when its script has been heard and fires once after enough silent
 * frames. A third shows or hides an object by who is speaking. They share no state but the ticker,
 * which each looks up for itself and may find absent.
 */
#include "game/world/PassiveDialogTriggers.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/core/localization/Localizer.h"
#include "game/core/variables/GameState.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/dialog/Data_DialogScript.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/world/TickerSpeaking.h"

namespace TVX {
REGISTER_TYPE(PassiveSceneTrigger);
REGISTER_TYPE(PassiveEndedTrigger);
REGISTER_TYPE(Speaker_PassiveVO);

namespace {

constexpr float kDestroyDelay = 0.1f;
constexpr float kSetActiveDelay = 0.5f;

/// The guard, the principal, Divuz and Roveru speak on the ticker as themselves, never as a fighter's chat.
constexpr std::array kNonPlayerTags{"drel", "prin", "divuz", "roveru"};

// Count stands for "no playable character". The tags are matched anywhere in the lowered name and
// before the enum is tried, so "Principal" becomes "principal", contains "prin" and yields Count.
PlayerCharacters SpeakerAsCharacter(std::string_view speaker) {
    const std::string lowered = ToLowerAscii(speaker);
    if (std::ranges::any_of(kNonPlayerTags, [&](const char* tag) { return Contains(lowered, tag); })) {
        return PlayerCharacters::Count;
    }
    // Anyone else who is none of the four also speaks as themselves.
    return ParseEnum<PlayerCharacters>(speaker).value_or(PlayerCharacters::Count);
}

} // namespace

void PassiveSceneTrigger::Describe(Type<PassiveSceneTrigger>& type) {
    type.Field("_delayDialogTime", &PassiveSceneTrigger::_delayDialogTime)
        .Field("_scriptToPlay", &PassiveSceneTrigger::_scriptToPlay)
        .Field("_eventToCall", &PassiveSceneTrigger::_eventToCall)
        .Field("_OnPlayDialog", &PassiveSceneTrigger::_OnPlayDialog)
        .Field("DisableOnPlaydialog", &PassiveSceneTrigger::DisableOnPlaydialog)
        .Field("CanBePlayed", &PassiveSceneTrigger::CanBePlayed)
        .Method("PlayDialog", &PassiveSceneTrigger::PlayDialog)
        .Method("Invoke_OnPlay", &PassiveSceneTrigger::Invoke_OnPlay)
        .Method("DelayedDestroy", &PassiveSceneTrigger::DelayedDestroy)
        .Method("DelayedSetActive", &PassiveSceneTrigger::DelayedSetActive);
}

void PassiveSceneTrigger::Check() {
    if (!_scriptToPlay) GetObject().Source().Fail("a passive trigger needs its script");
}

void PassiveSceneTrigger::OnTriggerEnter(Collider& other) {
    // Every contact starts its own wait, and what touched the volume is sorted out only
    // afterwards. With a delay of 1 second and players entering at 0 and 0.5, the plays fall at 1
    // and 1.5; if DisableOnPlaydialog is set, the second finds CanBePlayed already false.
    StartRoutine(CheckAfterDelay(&other));
}

Routine PassiveSceneTrigger::CheckAfterDelay(Ref<Collider> body) {
    co_await Seconds(_delayDialogTime);
    // Only the body's existence counts: a player who has walked out again still hears it.
    if (body && body->GetComponent<Player>() && CanBePlayed) PlayDialog();
}

DialogMessage PassiveSceneTrigger::MessageFor(const Data_PassiveDialogScript& script, const PassiveDialogLine& line) {
    const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance();
    DialogMessage message;
    message.VOName = script.ScriptName;
    message.Narrator = line.Character;
    message.PlayerCharacterIfPassive = SpeakerAsCharacter(line.Character);
    message.Character = DialogCharacterTypes::Passive;
    message.Message = Localizer::instance()->GetTranslatedKey(line.Dialog);
    // The ticker is needed here only for the colour, so a message can still be built without one,
    // in white.
    message.NarratorTextColor = ticker ? ticker->GetTickerCharacterColor(line.Character) : kWhite;
    message.Subtype = DialogSubType::Narration;
    message.Overwritters = {DialogCharacterTypes::Boss, DialogCharacterTypes::Count, DialogCharacterTypes::Player,
                            DialogCharacterTypes::System, DialogCharacterTypes::Thug};
    message.HasVO = true;
    message.VO = line.VOPath + line.VOLine;
    return message;
}

// CanBePlayed is not tested here, so a wired call plays the script even after the walk-in has been
// switched off.
void PassiveSceneTrigger::PlayDialog() {
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvent(_eventToCall);
    const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance();
    if (ticker && _scriptToPlay) {
        for (const PassiveDialogLine& line : _scriptToPlay->PassiveDialogLines) {
            ticker->AddDialogMessage(MessageFor(*_scriptToPlay, line));
        }
    }
    _OnPlayDialog.Invoke();
    // Cleared after the wired calls, so with DisableOnPlaydialog set, a call that turns
    // CanBePlayed on again is overruled.
    if (DisableOnPlaydialog) CanBePlayed = false;
}

void PassiveSceneTrigger::DelayedDestroy() {
    StartRoutine(DestroyLater());
}

void PassiveSceneTrigger::DelayedSetActive(bool active) {
    StartRoutine(SetActiveLater(active));
}

Routine PassiveSceneTrigger::DestroyLater() {
    co_await Seconds(kDestroyDelay);
    // Removes this component alone, whereas the delayed SetActive acts on the whole object.
    DestroyComponent();
}

Routine PassiveSceneTrigger::SetActiveLater(bool active) {
    co_await Seconds(kSetActiveDelay);
    GetObject().SetActive(active);
}

void PassiveEndedTrigger::Describe(Type<PassiveEndedTrigger>& type) {
    type.Field("_scriptToWatch", &PassiveEndedTrigger::_scriptToWatch)
        .Field("_triggerOnPassiveEnd", &PassiveEndedTrigger::_triggerOnPassiveEnd)
        .Field("_frameFinishCount", &PassiveEndedTrigger::_frameFinishCount);
}

void PassiveEndedTrigger::Awake() {
    _dialogSystem = UI_DialogSystem::instance();
    _triggered = false;
}

void PassiveEndedTrigger::Update() {
    if (!_dialogSystem) {
        _dialogSystem = UI_DialogSystem::instance();
        return;
    }
    // During the tutorial nothing is noted or counted, so a script that plays entirely within that
    // state does not arm the trigger.
    if (GameState::CurrentState == GameStates::Tutorial || _triggered) return;
    if (TickerSpeaking(*_dialogSystem)) {
        // Any speech restarts the count, including another script's. Once the watched script has
        // been heard, the flag stays set, so lines queued behind it merely postpone the calls
        // until the whole ticker is quiet.
        _framesNotPlaying = 0;
        if (_scriptToWatch && _dialogSystem->GetCurrentPassiveDialogName() == _scriptToWatch->ScriptName) {
            _wasPlayingSameScript = true;
        }
        return;
    }
    if (!_wasPlayingSameScript) return;
    // The count must exceed the setting: with 2, silent frames one and two pass and the third
    // fires.
    if (++_framesNotPlaying > _frameFinishCount) {
        _triggered = true;
        Log::Info("Passive Dialogue Ended");
        _triggerOnPassiveEnd.Invoke();
    }
}

void Speaker_PassiveVO::Describe(Type<Speaker_PassiveVO>& type) {
    type.Field("_speakerVisual", &Speaker_PassiveVO::_speakerVisual);
}

void Speaker_PassiveVO::Update() {
    const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance();
    // Written every frame, so the visual also goes dark when the ticker is missing.
    if (_speakerVisual) _speakerVisual->SetActive(ticker && TickerSpeaking(*ticker) && ticker->IsPrincipalVo());
}

} // namespace TVX

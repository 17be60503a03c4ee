/*
 * Brings several ways of starting a card together in one coroutine, ShowRoutine, which waits out a
 * room change and a delay, asks MayShow, then fires the card's flag and slides the card in. That
 * flag, held by EventManager, is the shared state: once it has fired, MayShow turns down later
 * starts from here and from other triggers with the same flag. Enabling resets the dialog tracking
 * and starts the authored routines, while Update follows the dialog ticker if asked to.
 */
#include "game/world/TutorialTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/bosses/BossBaseEntity.h"
#include "game/core/input/PlayerInput.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/menus/UI_TutorialSlideIn.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/player/RoomSwitch.h"
#include "game/world/TickerSpeaking.h"

namespace TVX {
REGISTER_TYPE(TutorialTrigger);

namespace {
/// Seconds between looks for the flag service while it is still being made.
constexpr float kEventManagerPoll = 0.025f;
} // namespace

void TutorialTrigger::Describe(Type<TutorialTrigger>& type) {
    type.Field("_delayTutorialTrigger", &TutorialTrigger::_delayTutorialTrigger)
        .Field("_triggersOnEnable", &TutorialTrigger::_triggersOnEnable)
        .Field("_triggersOnEvent", &TutorialTrigger::_triggersOnEvent)
        .Field("_triggerEvent", &TutorialTrigger::_triggerEvent)
        .Field("_delayOnTrigger", &TutorialTrigger::_delayOnTrigger)
        .Field("_usesTriggerCollider", &TutorialTrigger::_usesTriggerCollider)
        .Field("_triggersAfterPassiveDialog", &TutorialTrigger::_triggersAfterPassiveDialog)
        .Field("_extraPassiveWaitTime", &TutorialTrigger::_extraPassiveWaitTime)
        .Field("_triggerAfterPassive", &TutorialTrigger::_triggerAfterPassive)
        .Field("_collider", &TutorialTrigger::_collider)
        .Field("_headerText", &TutorialTrigger::_headerText)
        .Field("_bodyText", &TutorialTrigger::_bodyText)
        .Field("_rightSide", &TutorialTrigger::_rightSide)
        .Field("_eventToCall", &TutorialTrigger::_eventToCall)
        .Method("ShowTutorial", &TutorialTrigger::ShowTutorial)
        .Method("CallTutorialEvent", &TutorialTrigger::CallTutorialEvent);
}

void TutorialTrigger::Check() {
    // Without its own flag a card shows at every start, and a shared one hides the other's card.
    if (!_eventToCall) GetObject().Source().Fail("a tutorial needs a flag of its own to remember its card by");
    if (_usesTriggerCollider && !_collider) GetObject().Source().Fail("a tutorial that starts by its volume needs one");
}

bool TutorialTrigger::WasTriggered() const {
    const Ref<EventManager> events = EventManager::instance();
    return events && events->GetEventCalled(_eventToCall) != nullptr;
}

void TutorialTrigger::CallTutorialEvent() {
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvent(_eventToCall);
}

void TutorialTrigger::ShowTutorial(float delayAmount) {
    StartRoutine(ShowRoutine(delayAmount, true));
}

// Matches by name and not by reference, so another event object with the same EventName starts the
// card too.
void TutorialTrigger::TriggerOnEvent(TVX_Event& fired) {
    if (_triggerEvent && fired.EventName == _triggerEvent->EventName) StartRoutine(ShowRoutine(_delayOnTrigger, true));
}

// Every entry of a player starts a routine of its own, and MayShow turns the later ones away once
// the flag has fired.
void TutorialTrigger::OnTriggerEnter(Collider& other) {
    if (_usesTriggerCollider && other.GetComponent<Player>()) StartRoutine(ShowRoutine(0, false));
}

void TutorialTrigger::OnEnable() {
    _passivePlayed = _passiveWasPlaying = _passiveFinished = _passiveTriggered = false;
    if (_triggersOnEnable) StartRoutine(ShowRoutine(_delayTutorialTrigger, true));
    if (_usesTriggerCollider) StartRoutine(EnableColliderLater());
    if (_triggersOnEvent) StartRoutine(SubscribeWhenReady());
}

void TutorialTrigger::OnDisable() {
    if (const Ref<EventManager> events = EventManager::instance()) events->OnEventCalled.RemoveAll(this);
}

// A volume authored as disabled does not react to players until this delay is over.
Routine TutorialTrigger::EnableColliderLater() {
    co_await Seconds(_delayTutorialTrigger);
    if (_collider) _collider->SetEnabled(true);
}

// The flag service may not exist yet when the object is enabled, so this polls until it does.
// OnDisable removes the handler again, which keeps repeated enabling from stacking up
// subscriptions.
Routine TutorialTrigger::SubscribeWhenReady() {
    while (!EventManager::instance()) co_await Seconds(kEventManagerPoll);
    EventManager::instance()->OnEventCalled.Add(this, &TutorialTrigger::TriggerOnEvent);
}

// All tests are made once, after the delay. A refusal drops that start without firing the flag, so
// a later start can still show the card.
bool TutorialTrigger::MayShow() const {
    if (const Ref<BossBaseEntity> boss = Scenes::Find<BossBaseEntity>(); boss && boss->BossStaminaPercentage() <= 0) {
        return false;
    }
    const Ref<EventManager> events = EventManager::instance();
    // Either record is enough to refuse: the event is found among the called ones, or its count of
    // firings is above zero.
    if (events && (events->GetEventCalled(_eventToCall) || events->GetEventTimesFired(_eventToCall) > 0)) return false;
    const Ref<UI_TutorialSlideIn> card = UI_TutorialSlideIn::Instance();
    if (!card || card->ForcedClosed()) return false;
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    // One living player, drawn at random, stands for the group; without one, or with that player's
    // input locked, the card is refused.
    const Ref<Player> tested = players ? players->GetRandomAlivePlayer() : nullptr;
    return tested && tested->Input() && !tested->Input()->LockInput();
}

Routine TutorialTrigger::ShowRoutine(float delay, bool realTime) {
    // The loop also ends when there is no RoomSwitch at all, so scenes without one go straight to
    // the delay.
    while (const Ref<RoomSwitch> rooms = RoomSwitch::FindInstance()) {
        if (!rooms->IsChangingRoom()) break;
        co_await NextFrame();
    }
    co_await (realTime ? RealSeconds(delay) : Seconds(delay));
    // Several starts may wait at once; the first through shows the card, and the flag stops the rest.
    if (!MayShow()) co_return;
    // The flag fires before the card slides in, with no wait since MayShow, so another waiting
    // routine cannot pass the same test in between. For the same reason the card found there is
    // used below without a new null test.
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvent(_eventToCall);
    const Ref<UI_TutorialSlideIn> card = UI_TutorialSlideIn::Instance();
    card->Init(_headerText, _bodyText, _rightSide);
    card->SlideIn();
}

void TutorialTrigger::Update() {
    if (_triggersAfterPassiveDialog) FollowPassiveDialog();
}

// Tells the end of speech from a gap between lines by asking for two silent frames in a row. On
// the first silent frame after speech only _passiveWasPlaying is set; on the second,
// _passiveFinished is set and the card starts. If a line begins on that second frame instead,
// _passiveWasPlaying is cleared and the count starts over.
void TutorialTrigger::FollowPassiveDialog() {
    const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance();
    if (!ticker) return;
    const bool speaking = TickerSpeaking(*ticker);
    if (_passiveWasPlaying && !speaking) _passiveFinished = true;
    if (speaking) {
        _passivePlayed = true;
        _passiveWasPlaying = false;
        return;
    }
    if (_passivePlayed) _passiveWasPlaying = true;
    if (_passiveFinished && !_passiveTriggered) {
        _triggerAfterPassive.Invoke();
        StartRoutine(ShowRoutine(_extraPassiveWaitTime, true));
        // Keeps the event and the card to one start per enabling, since only OnEnable clears this
        // mark.
        _passiveTriggered = true;
    }
}

} // namespace TVX

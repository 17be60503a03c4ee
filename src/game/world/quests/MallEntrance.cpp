/*
 * Lets a floor wake a guard, who throws the players out through a door unless the keys event has
 * been called. Quest_MallEntrance_FloorOnTriggerEnter passes a touching player to
 * Quest_MallEntrance_FloorTrigger, whose OnPlayerHitFloor calls the guard's WakeUp, connected in
 * Awake. WakeUp starts three routines side by side: one kills input, one plays the line, one
 * throws the players out. KillInput leaves the inputs it found disabled, so each use must be
 * followed by the throw-out or by two calls of ResetPlayerInput, the first for the camera and the
 * second for the input.
 */
#include "game/world/quests/MallEntrance.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/InteractEntity.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/dialog/Data_CharacterTickers.h"
#include "game/persistence/flags/EventManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/camera/CameraTarget.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/CollisionShape.h"
#include "game/world/Door.h"

namespace TVX {
REGISTER_TYPE(Quest_MallEntrance_FloorTrigger);
REGISTER_TYPE(Quest_MallEntrance_FloorOnTriggerEnter);
REGISTER_TYPE(Quest_MallEntrance_SecurityGuard);
REGISTER_TYPE(DEBUG_Quest_MallEntrance_ToggleFloor);

namespace {
/// Seconds that a wake-up keeps killing the players' input.
constexpr float kInputKillTime = 0.5f;
/// One wake-up in two hundred, the guard takes his time.
constexpr float kSlowThrowOdds = 0.005f;
// Seconds added to the guard's usual wait in that case.
constexpr float kSlowThrowExtra = 2;
} // namespace

void Quest_MallEntrance_FloorTrigger::Describe(Type<Quest_MallEntrance_FloorTrigger>& type) {
    type.Field("collisionVFX", &Quest_MallEntrance_FloorTrigger::collisionVFX)
        .Field("alwaysPlayVFX", &Quest_MallEntrance_FloorTrigger::alwaysPlayVFX)
        .Field("resetTimer", &Quest_MallEntrance_FloorTrigger::resetTimer)
        .Field("_collisionSFX", &Quest_MallEntrance_FloorTrigger::_collisionSFX)
        .Field("_rumbleOnTrigger", &Quest_MallEntrance_FloorTrigger::_rumbleOnTrigger);
}

// While `_triggered` is set, a repeat touch does nothing unless `alwaysPlayVFX` is on. The sound,
// the cooldown and OnPlayerHitFloor all come after the effect check, so without a `collisionVFX` a
// touch gives at most the rumble and the guard sleeps on.
void Quest_MallEntrance_FloorTrigger::Trigger(Player& player) {
    if (_triggered && !alwaysPlayVFX) return;
    if (_rumbleOnTrigger) {
        if (const Ref<RumbleDefs> rumbles = RumbleDefs::FindInstance()) {
            Rumble::RumbleController(player.PlayerID(), rumbles->EnvToySqueak);
        }
    }
    if (!collisionVFX) return;
    VfxManagerExtensions::PlayInWorld(*VfxManager::Get(), collisionVFX, VfxManager::Flags::None, player.Position(),
                                      true, player.CollisionShape, 0);
    // Set before the listeners run; ClearLater lowers it again after `resetTimer` seconds.
    _triggered = true;
    TVXAudio::PlayOneShot(_collisionSFX, player.Position());
    OnPlayerHitFloor.Invoke();
    StartRoutine(ClearLater());
}

Routine Quest_MallEntrance_FloorTrigger::ClearLater() {
    co_await Seconds(resetTimer);
    _triggered = false;
}

void Quest_MallEntrance_FloorTrigger::OnDestroy() {
    StopAllRoutines();
    _triggered = false;
}

void Quest_MallEntrance_FloorOnTriggerEnter::Describe(Type<Quest_MallEntrance_FloorOnTriggerEnter>& type) {
    type.Field("_floorTrigger", &Quest_MallEntrance_FloorOnTriggerEnter::_floorTrigger);
}

void Quest_MallEntrance_FloorOnTriggerEnter::OnTriggerEnter(Collider& other) {
    // The player must sit on the same object as the collider; parents are not searched.
    const Ref<Player> player = other.GetObject().GetComponent<Player>();
    if (player && _floorTrigger) _floorTrigger->Trigger(*player);
}

void Quest_MallEntrance_SecurityGuard::Describe(Type<Quest_MallEntrance_SecurityGuard>& type) {
    type.Field("_animator", &Quest_MallEntrance_SecurityGuard::_animator)
        .Field("_floorTrigger", &Quest_MallEntrance_SecurityGuard::_floorTrigger)
        .Field("_door", &Quest_MallEntrance_SecurityGuard::_door)
        .Field("_cameraLerp", &Quest_MallEntrance_SecurityGuard::_cameraLerp)
        .Field("_keysCollectedEvent", &Quest_MallEntrance_SecurityGuard::_keysCollectedEvent)
        .Field("_ticker", &Quest_MallEntrance_SecurityGuard::_ticker)
        .Field("_guardLine", &Quest_MallEntrance_SecurityGuard::_guardLine)
        .Field("_timeBeforeLine", &Quest_MallEntrance_SecurityGuard::_timeBeforeLine)
        .Field("_timeBeforeKick", &Quest_MallEntrance_SecurityGuard::_timeBeforeKick)
        .Field("m_canShowPointEvent", &Quest_MallEntrance_SecurityGuard::m_canShowPointEvent)
        .Field("m_showPointEvent", &Quest_MallEntrance_SecurityGuard::m_showPointEvent)
        .Field("m_onShowPoint", &Quest_MallEntrance_SecurityGuard::m_onShowPoint)
        .Method("WakeUp", &Quest_MallEntrance_SecurityGuard::WakeUp)
        .Method("StopPlayerInputShowPoint", &Quest_MallEntrance_SecurityGuard::StopPlayerInputShowPoint)
        .Method("ResetPlayerInput", &Quest_MallEntrance_SecurityGuard::ResetPlayerInput)
        .Method("CanShowPoint", &Quest_MallEntrance_SecurityGuard::CanShowPoint)
        .Method("RemoveKeys", &Quest_MallEntrance_SecurityGuard::RemoveKeys);
}

void Quest_MallEntrance_SecurityGuard::Awake() {
    if (_floorTrigger) _floorTrigger->OnPlayerHitFloor.Add(this, &Quest_MallEntrance_SecurityGuard::WakeUp);
}

void Quest_MallEntrance_SecurityGuard::Check() {
    // A wake-up kills the players' input, and only the throw-out or two wired resets give it back.
    if (!_door) GetObject().Source().Fail("needs a door to throw the players out through, or they stay frozen");
    if (!_floorTrigger || !_cameraLerp) GetObject().Source().Fail("needs its floor and its camera point");
}

void Quest_MallEntrance_SecurityGuard::WakeUp() {
    const Ref<EventManager> events = EventManager::instance();
    // Once the keys event has been called, the guard stays put. Without an event manager the keys
    // count as not collected.
    if (events && events->GetEventCalled(_keysCollectedEvent)) return;
    if (const Ref<InteractEntity> interactable = GetComponent<InteractEntity>()) interactable->SetCanInteract(false);
    if (_animator) _animator->SetTrigger("GetUp");
    StartRoutine(KillInput());
    const float roll = Random.Range(0.0f, 1.0f);
    if (const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance(); ticker && _ticker) {
        ticker->AddDialogMessage(_ticker->CharacterName, DialogTypes::SeePlayer, 0);
    }
    if (_cameraLerp) {
        _cameraLerp->SetLerpToPosition(GetObject());
        _cameraLerp->LerpToPosition(true);
    }
    // Both delays start now and run independently, so a long wait before the line does not hold up
    // the throw-out.
    StartRoutine(SayLine());
    StartRoutine(ThrowOut(roll));
}

// Disables the inputs on every frame for half a second, about 30 times at 60 frames a second, so
// anything that enables one meanwhile is overruled. Nothing is enabled again at the end.
Routine Quest_MallEntrance_SecurityGuard::KillInput() {
    float remaining = kInputKillTime;
    const std::vector<Ref<PlayerInput>> inputs = Scenes::FindAll<PlayerInput>();
    while (remaining > 0) {
        for (const Ref<PlayerInput>& input : inputs) {
            if (!input) continue;
            input->SetEnabled(false);
            input->SetInputsToZero();
            input->ResetDebugMenuInput();
        }
        co_await EndOfFrame();
        remaining -= Time::DeltaTime();
    }
}

Routine Quest_MallEntrance_SecurityGuard::SayLine() {
    co_await RealSeconds(_timeBeforeLine);
    TVXAudio::PlayOneShot(_guardLine, GetObject().Position());
}

Routine Quest_MallEntrance_SecurityGuard::ThrowOut(float roll) {
    co_await Seconds(_timeBeforeKick);
    // With `_timeBeforeKick` at 3, a roll of 0.004 throws them out after 5 seconds, and a roll of
    // 0.5 after 3.
    if (roll < kSlowThrowOdds) co_await Seconds(kSlowThrowExtra);
    if (_door) _door->ForcePlayerLeave(-1, false);
    if (const Ref<UI_DialogSystem> ticker = UI_DialogSystem::instance()) ticker->Clear();
}

// Stops the input without waking the guard, so no throw-out follows to give it back.
void Quest_MallEntrance_SecurityGuard::StopPlayerInputShowPoint() {
    StartRoutine(KillInput());
}

// Works in two steps told apart by `_firstReset`. The first call only sends the camera to player
// one, or to player two if there is no player one, and leaves input off; the next enables the
// inputs. The flag is cleared even if the first call found no player or camera point, so the
// second still gives input back.
void Quest_MallEntrance_SecurityGuard::ResetPlayerInput() {
    if (_firstReset) {
        const Ref<PlayerManager> players = PlayerManager::FindInstance();
        const Ref<Player> first =
            players ? (players->PlayerOne() ? players->PlayerOne() : players->PlayerTwo()) : nullptr;
        if (_cameraLerp && first) {
            _cameraLerp->SetLerpToPosition(first->GetObject());
            _cameraLerp->LerpToPosition(false);
        }
    } else {
        if (_cameraLerp) _cameraLerp->ToggleBrain(true);
        // Inactive ones are asked for too, so that an input on a switched-off object is not left
        // disabled.
        for (const Ref<PlayerInput>& input : Scenes::FindAll<PlayerInput>(Inactive::Include)) input->SetEnabled(true);
    }
    _firstReset = false;
}

// Does nothing until `m_canShowPointEvent` has been called. Listeners run before
// `m_showPointEvent` is called, and no test is made for an earlier showing, so a further call
// repeats both.
void Quest_MallEntrance_SecurityGuard::CanShowPoint() {
    const Ref<EventManager> events = EventManager::instance();
    if (!events || !events->GetEventCalled(m_canShowPointEvent)) return;
    m_onShowPoint.Invoke();
    events->CallEvent(m_showPointEvent);
}

// Changes only the animation. What keeps the guard from waking is `_keysCollectedEvent`, which
// WakeUp tests.
void Quest_MallEntrance_SecurityGuard::RemoveKeys() {
    if (_animator) _animator->SetTrigger("NoKeys");
}

void DEBUG_Quest_MallEntrance_ToggleFloor::Describe(Type<DEBUG_Quest_MallEntrance_ToggleFloor>& type) {
    type.Field("_floor", &DEBUG_Quest_MallEntrance_ToggleFloor::_floor);
}

} // namespace TVX

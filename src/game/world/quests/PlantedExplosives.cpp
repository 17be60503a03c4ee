/*
 * Runs the two halves of a demolition: setting out beeping charges, and blowing them up once all
 * the players have gathered. The first component's routine shows the charges one by one and starts
 * looping beep instances, which its Update then pauses and resumes with the state of the game. The
 * second collects players through trigger callbacks, tests them every frame and runs a single
 * timed routine from freeze to release. They meet where that routine calls StopBeepSFX on the
 * charges, which swaps the running beeps for a short final pattern before the blast.
 */
#include "game/world/quests/PlantedExplosives.h"

#include "engine/assets/Template.h"
#include "engine/base/ScopeExit.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/boot/LoadRequiredAssets.h"
#include "game/core/input/PlayerInput.h"
#include "game/core/input/Rumble.h"
#include "game/core/input/RumbleDefs.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/UI_SceneTransitioner.h"
#include "game/core/variables/GameState.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/session/SessionManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/camera/GameplayCamera.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
REGISTER_TYPE(Quest_PlantedExplosive);
REGISTER_TYPE(Quest_ExplosionTrigger);

namespace {
// Waited only when _delayExplosionSequence is set, and before the freeze, so players can still
// move during it.
constexpr float kSequenceDelay = 3;
constexpr float kFreezeSettle = 0.25f;
// Also the number of explosion sounds layered on each other when _combinedExplosionSFX is set.
constexpr int kFinalBeeps = 4;
constexpr float kBeepSpacing = 0.05f;
// Counted from the last final beep to the blast.
constexpr float kFuse = 3.65f;
constexpr float kBlastToRing = 0.75f;
} // namespace

void Quest_PlantedExplosive::Describe(Type<Quest_PlantedExplosive>& type) {
    type.Field("_explosives", &Quest_PlantedExplosive::_explosives)
        .Field("_timeBetweenPlants", &Quest_PlantedExplosive::_timeBetweenPlants)
        .Field("_plantSFX", &Quest_PlantedExplosive::_plantSFX)
        .Field("_beepSFX", &Quest_PlantedExplosive::_beepSFX)
        .Field("_separateExplosiveSFX", &Quest_PlantedExplosive::_separateExplosiveSFX)
        .Field("_combinedExplosivesSFX", &Quest_PlantedExplosive::_combinedExplosivesSFX)
        .Field("_smokeVFX", &Quest_PlantedExplosive::_smokeVFX)
        .Field("_explosionEvent", &Quest_PlantedExplosive::_explosionEvent)
        .Method("ShowExplosives", &Quest_PlantedExplosive::ShowExplosives)
        .Method("HideExplosives", &Quest_PlantedExplosive::HideExplosives)
        .Method("StopBeepSFX", &Quest_PlantedExplosive::StopBeepSFX);
}

// Turns off only the picture of each charge; whether its object is active is left as it was. Empty
// entries and charges without a sprite renderer are passed over.
void Quest_PlantedExplosive::OnEnable() {
    for (const Ref<SceneObject>& charge : _explosives) {
        if (!charge) continue;
        if (const Ref<SpriteRenderer> renderer = charge->GetComponent<SpriteRenderer>()) renderer->SetEnabled(false);
    }
}

void Quest_PlantedExplosive::Start() {
    _transitioner = LoadRequiredAssets::GetLoadedComponent<UI_SceneTransitioner>();
}

// Old beeps are stopped first, since Plant appends new instances to the same list and would
// otherwise add to those still sounding.
void Quest_PlantedExplosive::ShowExplosives() {
    StopBeepSFX();
    StartRoutine(Plant());
}

void Quest_PlantedExplosive::HideExplosives() {
    StopBeepSFX();
    for (const Ref<SceneObject>& charge : _explosives) {
        if (charge) charge->SetActive(false);
    }
}

// Dropping bPlanted along with the list makes Update return early until a planting has run to its
// end again. Calling this with no beeps running does no harm, which matters because showing,
// hiding, destruction and the explosion all go through it.
void Quest_PlantedExplosive::StopBeepSFX() {
    for (const EventInstance& beep : _beepEventInstances) beep.Stop(StopMode::Immediate);
    _beepEventInstances.clear();
    bPlanted = false;
}

// Without an audio system nothing is added, so the list holds only instances that were really
// created. The reference from emplace_back is used at once, because the next addition may move the
// list's storage.
void Quest_PlantedExplosive::StartBeep() {
    const Ref<TVXAudio> audio = TVXAudio::instance();
    if (!audio) return;
    const EventInstance& beep = _beepEventInstances.emplace_back(audio->CreateEventInstance(_beepSFX));
    beep.Start();
}

// The number of beeps depends on two flags. With three valid charges, _separateExplosiveSFX alone
// starts one beep as each appears, _combinedExplosivesSFX alone starts three together at the end,
// both give six, and neither gives a single beep for the whole group.
Routine Quest_PlantedExplosive::Plant() {
    const Ref<EventManager> events = EventManager::instance();
    for (const Ref<SceneObject>& charge : _explosives) {
        if (!charge) continue;
        charge->SetActive(true);
        if (_smokeVFX) VfxManager::Get()->Play(_smokeVFX, *charge, VfxManager::Flags::None);
        // Once the building has gone up, planting again is silent.
        if (!events || !events->GetEventCalled(_explosionEvent)) TVXAudio::PlayOneShot(_plantSFX);
        if (_separateExplosiveSFX) StartBeep();
        // The wait also follows the last charge. With three charges and 0.5 seconds between them,
        // they appear at 0, 0.5 and 1 second, and the closing beeps start at 1.5.
        co_await Seconds(_timeBetweenPlants);
    }
    if (_combinedExplosivesSFX) {
        // Counts entries and not charges, so an empty entry adds a beep here although the loop
        // above skipped it.
        for (size_t i = 0; i < _explosives.size(); ++i) StartBeep();
    } else if (!_separateExplosiveSFX) {
        StartBeep();
    }
    // Set last, so Update starts pausing and resuming beeps only when the whole group is out.
    bPlanted = true;
}

// A missing player manager counts as silence, while a missing session or transitioner just drops
// its own condition.
bool Quest_PlantedExplosive::ShouldBeSilent() const {
    const Ref<SessionManager> session = SessionManager::FindInstance();
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    return (session && session->IsExiting()) || Time::Scale() <= 0 || GameState::CurrentState == GameStates::Paused ||
           (_transitioner && _transitioner->Fading) || !players || players->GetNumberOfAlivePlayers() == 0;
}

void Quest_PlantedExplosive::Update() {
    const Ref<SceneLoader> loader = SceneLoader::instance();
    if (!bPlanted || (loader && loader->_isSceneLoading)) return;
    const bool silent = ShouldBeSilent();
    for (const EventInstance& beep : _beepEventInstances) {
        // Touches an instance only when its state differs from the wanted one, so a steady state
        // costs no repeated pause calls.
        if (silent != beep.IsPaused()) beep.SetPaused(silent);
    }
}

void Quest_ExplosionTrigger::Describe(Type<Quest_ExplosionTrigger>& type) {
    type.Field("_delayExplosionSequence", &Quest_ExplosionTrigger::_delayExplosionSequence)
        .Field("_aiObject", &Quest_ExplosionTrigger::_aiObject)
        .Field("_plantedExplosives", &Quest_ExplosionTrigger::_plantedExplosives)
        .Field("_explosionVFX", &Quest_ExplosionTrigger::_explosionVFX)
        .Field("_cameraShakeTime", &Quest_ExplosionTrigger::_cameraShakeTime)
        .Field("_cameShakeIntensity", &Quest_ExplosionTrigger::_cameShakeIntensity)
        .Field("_returnPlayerInputTime", &Quest_ExplosionTrigger::_returnPlayerInputTime)
        .Field("_separateBeepSFX", &Quest_ExplosionTrigger::_separateBeepSFX)
        .Field("_combinedBeepSFX", &Quest_ExplosionTrigger::_combinedBeepSFX)
        .Field("_combinedExplosionSFX", &Quest_ExplosionTrigger::_combinedExplosionSFX)
        .Field("_beepSFX", &Quest_ExplosionTrigger::_beepSFX)
        .Field("_explosionSFX", &Quest_ExplosionTrigger::_explosionSFX)
        .Field("_ringSFX", &Quest_ExplosionTrigger::_ringSFX)
        .Field("_eventOnExplosion", &Quest_ExplosionTrigger::_eventOnExplosion)
        .Method("StartExplosionSequence", &Quest_ExplosionTrigger::StartExplosionSequence)
        .Method("DelayExplosionSequence", &Quest_ExplosionTrigger::DelayExplosionSequence)
        .Method("SetAllCollidersEnabled", &Quest_ExplosionTrigger::SetAllCollidersEnabled);
}

// The collider list refuses duplicates, but the player is added once per collider. A player with
// two colliders therefore appears twice in _listPlayer, which the membership test in
// EveryoneInside tolerates.
void Quest_ExplosionTrigger::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = other.GetObject().GetComponent<Player>();
    if (!player || Contains(_playerColliders, Ref<Collider>(&other))) return;
    _playerColliders.emplace_back(&other);
    _listPlayer.push_back(player);
}

void Quest_ExplosionTrigger::OnTriggerExit(Collider& other) {
    const Ref<Player> player = other.GetObject().GetComponent<Player>();
    if (!player) return;
    std::erase(_playerColliders, Ref<Collider>(&other));
    // Removes all entries of the player at once, including those added by further colliders.
    std::erase(_listPlayer, player);
}

// Needs at least one living player, and then each player in the manager's list both inside and
// with stamina above zero. With two players and one of them outside, the loop already answers
// false. The final count also asks for at least as many colliders inside as there are living
// players.
bool Quest_ExplosionTrigger::EveryoneInside() const {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (!players) return false;
    const int living = players->GetNumberOfAlivePlayers();
    if (living < 1 || _listPlayer.empty()) return false;
    for (const Ref<Player>& player : players->Players()) {
        if (!player) continue;
        // A downed player holds the charge back until revived.
        if (!Contains(_listPlayer, player) || player->Stamina() <= 0) return false;
    }
    return static_cast<int>(_playerColliders.size()) >= living;
}

void Quest_ExplosionTrigger::Update() {
    // A player who left the game leaves an empty entry behind.
    std::erase(_listPlayer, Ref<Player>());
    std::erase(_playerColliders, Ref<Collider>());
    if (_Tiggered || !EveryoneInside()) return;
    // Latched before the start, so later frames return above and the zone fires once by itself,
    // even while the optional delay is still running.
    _Tiggered = true;
    StartExplosionSequence();
    if (const Ref<Collider> first = GetComponent<Collider>()) first->SetEnabled(false);
}

void Quest_ExplosionTrigger::StartExplosionSequence() {
    StartRoutine(ExplosionSequence());
}

// Reaches the colliders on this object only, not those on its children.
void Quest_ExplosionTrigger::SetAllCollidersEnabled(bool value) {
    for (const Ref<Collider>& collider : GetObject().GetComponents<Collider>()) collider->SetEnabled(value);
}

// The order is mirrored: the AI object is switched off before the fight is held and the inputs are
// locked, and comes back only after both are released.
void Quest_ExplosionTrigger::Freeze(bool frozen) {
    if (_aiObject && frozen) _aiObject->SetActive(false);
    if (const Ref<CombatEnitityMainManager> fighters = CombatEnitityMainManager::GetInstance(false))
        fighters->HoldFight(frozen);
    if (const Ref<PlayerManager> players = PlayerManager::FindInstance()) {
        for (const Ref<Player>& player : players->Players()) {
            if (player && player->Input()) player->Input()->SetLockInput(frozen);
        }
    }
    if (_aiObject && !frozen) _aiObject->SetActive(true);
}

void Quest_ExplosionTrigger::PlayTimes(const EventPath& sound, int times) const {
    for (int i = 0; i < times; ++i) TVXAudio::PlayOneShot(sound);
}

Routine Quest_ExplosionTrigger::ExplosionSequence() {
    if (_delayExplosionSequence) co_await Seconds(kSequenceDelay);
    Freeze(true);
    // The controls come back even if the room is left mid-way.
    const ScopeExit release([this] { Freeze(false); });
    SetAllCollidersEnabled(false);
    co_await Seconds(kFreezeSettle);

    if (_plantedExplosives) _plantedExplosives->StopBeepSFX();
    // The two flags are independent: the first gives four beeps in a row, the second four at once,
    // both give one pattern after the other, and neither gives a single beep.
    if (_separateBeepSFX) {
        for (int i = 0; i < kFinalBeeps; ++i) {
            TVXAudio::PlayOneShot(_beepSFX);
            if (i + 1 < kFinalBeeps) co_await Seconds(kBeepSpacing);
        }
    }
    if (_combinedBeepSFX) PlayTimes(_beepSFX, kFinalBeeps);
    if (!_separateBeepSFX && !_combinedBeepSFX) TVXAudio::PlayOneShot(_beepSFX);
    co_await Seconds(kFuse);

    // Recorded at the moment of the blast, so leaving during the ringing afterwards no longer
    // changes that the event was called.
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvent(_eventOnExplosion);
    if (const Ref<GameplayCamera> camera = GameplayCamera::FindInstance()) {
        camera->Shake(_cameraShakeTime, _cameShakeIntensity);
    }
    if (const Ref<RumbleDefs> rumbles = RumbleDefs::FindInstance()) Rumble::RumbleAllControllers(rumbles->EnvExplode);
    PlayTimes(_explosionSFX, _combinedExplosionSFX ? kFinalBeeps : 1);
    if (_explosionVFX) {
        // The effect appears at the position stored in its own template, not at this trigger, so
        // moving the trigger does not move the blast.
        VfxManager::Get()->PlayInWorld(_explosionVFX, VfxManager::Flags::None, _explosionVFX->Root().Position());
    }
    co_await Seconds(kBlastToRing);

    TVXAudio::PlayOneShot(_ringSFX);
    co_await Seconds(_returnPlayerInputTime);
}

} // namespace TVX

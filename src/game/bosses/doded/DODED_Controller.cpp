/*
 * Runs the boss DODED from an authored timeline: three data phases chosen by stamina, each a list
 * of sequences of states. Each Update, HandleState ages the current state, places the body, starts
 * the state's attack routine and, at full progress, lets HandleExitState pick the next one, which
 * Begin enters. The sequence and state counters say where the timeline stands, and _currentPhase
 * stays as it is between phase changes even when stamina has moved on. A hit reaction borrows
 * _currentState and hands it back through _previousState. A phase change goes by way of the tired
 * state back to the stage, and death is a state that is never left. Check holds the authored data
 * to the rules that the running code relies on.
 */
#include "game/bosses/doded/DODED_Controller.h"

#include <array>
#include <charconv>

#include "engine/assets/Template.h"
#include "engine/base/Enum.h"
#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/bosses/doded/DODED_AttackProps.h"
#include "game/bosses/doded/DODED_Entity.h"
#include "game/bosses/doded/DODED_GuitarStringManager.h"
#include "game/bosses/doded/DODED_SpinningAxe.h"
#include "game/bosses/doded/DODED_States.h"
#include "game/core/fsm/Fsm.h"
#include "game/core/variables/GameState.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/hud/UI_DialogSystem.h"
#include "game/hud/announcer/UI_BossFightAnnouncer.h"
#include "game/persistence/flags/EventManager.h"
#include "game/persistence/flags/TVX_Event.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/audio/TVXAudio.h"

namespace TVX {
namespace {

using Kind = DODED_Controller::DODEDEntityStates;

/// The data phases by stamina, whatever the frame's thresholds say.
constexpr float kPhaseTwoBelow = 0.75f;
// Both bounds belong to the phase below them: a stamina of exactly 0.75 is already data phase two,
// and exactly 0.25 is phase three.
constexpr float kPhaseThreeBelow = 0.25f;
/// A dash shorter than this in x keeps DODED's facing.
constexpr float kDashTurnDeadZone = 1;
/// Far enough that a state left "at once" ends on the next step.
constexpr float kEndNow = 999999;
// Start value for the nearest-point search; a dash point this far away or farther would never be
// picked.
constexpr float kNoDashPointYet = 999999;
constexpr float kPortraitsAfterDeath = 5;
constexpr std::string_view kDialogName = "DODED";
/// Points of the axe's route in each data phase.
constexpr std::array kAxeRoutePoints{1, 3, 5};

/// The attacks that the timeline may start, by the names that it uses.
struct AttackRoutine {
    // Compared with an attack state's CallbackName, letter for letter.
    std::string_view name;
    // The argument goes by value because the routine can still be running after the call that
    // started it has returned, so it needs a string of its own.
    Routine (DODED_Controller::*routine)(std::string);
};
// HandleState can start only what has a row here, and Check rejects a timeline state that names
// anything else. Describe lists the same methods separately, so a new attack is not reachable from
// the timeline until it is added here.
constexpr std::array kAttackRoutines{
    AttackRoutine{"CoDoShockwave", &DODED_Controller::CoDoShockwave},
    AttackRoutine{"CoSpawnRiffOrbs", &DODED_Controller::CoSpawnRiffOrbs},
    AttackRoutine{"CoSpawnSpinningAxe", &DODED_Controller::CoSpawnSpinningAxe},
    AttackRoutine{"CoDoPortalAttack", &DODED_Controller::CoDoPortalAttack},
    AttackRoutine{"CoIndicatePortalEntrance", &DODED_Controller::CoIndicatePortalEntrance},
};

// Gives null for an unknown name. The pointer stays valid for the whole run, since it points into
// a constant table.
const AttackRoutine* FindAttack(std::string_view name) {
    for (const AttackRoutine& attack : kAttackRoutines) {
        if (attack.name == name) return &attack;
    }
    return nullptr;
}

/// Kinds whose entry chooses where DODED goes, and so need a move state.
bool SetsDestination(Kind kind) {
    // Keep this list in step with EnterShowKind and EnterFightKind: StageEnter sets the start of
    // its move there, the other four its end, and neither works on a state that is no move.
    return kind == Kind::ExitDrop || kind == Kind::Dash || kind == Kind::DashAttack || kind == Kind::StageEnter ||
           kind == Kind::Portal;
}

// Gives null for an empty list, and can also give an empty entry if the list holds one, so callers
// test the result.
template <class T>
Ref<T> PickAtRandom(const std::vector<Ref<T>>& list) {
    if (list.empty()) return nullptr;
    // The result is used as an index, so this relies on the upper bound being left out of the
    // range.
    return list[Random.Range(0, static_cast<int>(list.size()))];
}

} // namespace

REGISTER_TYPE(DODED_Controller);

void DODED_Controller::DODED_State_Sequence::Describe(Type<DODED_State_Sequence>& type) {
    type.Field("SequenceName", &DODED_State_Sequence::SequenceName).Field("States", &DODED_State_Sequence::States);
}

void DODED_Controller::DODED_StatePhases::Describe(Type<DODED_StatePhases>& type) {
    type.Field("PhaseNumber", &DODED_StatePhases::PhaseNumber)
        .Field("Sequence", &DODED_StatePhases::Sequence)
        .Field("RepeatsAt", &DODED_StatePhases::RepeatsAt);
}

// The strings stand apart from the members they name, so renaming a member in code does not change
// its described name.
void DODED_Controller::Describe(Type<DODED_Controller>& type) {
    type.Field("_onDeathEvent", &DODED_Controller::_onDeathEvent)
        .Field("_hurtState", &DODED_Controller::_hurtState)
        .Field("_stageEnterState", &DODED_Controller::_stageEnterState)
        .Field("_stageLandState", &DODED_Controller::_stageLandState)
        .Field("_deathState", &DODED_Controller::_deathState)
        .Field("_phaseOne", &DODED_Controller::_phaseOne)
        .Field("_phaseTwo", &DODED_Controller::_phaseTwo)
        .Field("_phaseThree", &DODED_Controller::_phaseThree)
        .Field("_currentState", &DODED_Controller::_currentState)
        .Field("_dashPositions", &DODED_Controller::_dashPositions)
        .Field("_shockwaveController", &DODED_Controller::_shockwaveController)
        .Field("_songManager", &DODED_Controller::_songManager)
        .Field("_riffOrb", &DODED_Controller::_riffOrb)
        .Field("_riffOrbSpawnDelay", &DODED_Controller::_riffOrbSpawnDelay)
        .Field("_spinningAxe", &DODED_Controller::_spinningAxe)
        .Field("_spinningAxeSpawnOffset", &DODED_Controller::_spinningAxeSpawnOffset)
        .Field("_portalIndicator", &DODED_Controller::_portalIndicator)
        .Field("_portalShockwaveAttack", &DODED_Controller::_portalShockwaveAttack)
        .Field("_slowMoTime", &DODED_Controller::_slowMoTime)
        .Field("_slowMoCurve", &DODED_Controller::_slowMoCurve)
        .Field("_slowMoParticles", &DODED_Controller::_slowMoParticles)
        .Field("_jumpOffStage", &DODED_Controller::_jumpOffStage)
        .Field("_landHard", &DODED_Controller::_landHard)
        .Field("_riffPhaseTwoSFX", &DODED_Controller::_riffPhaseTwoSFX)
        .Field("_riffPhaseThreeSFX", &DODED_Controller::_riffPhaseThreeSFX)
        .Field("_GetHitNormal_NoGuitar", &DODED_Controller::_GetHitNormal_NoGuitar)
        .Field("_GetHitMedium_NoGuitar", &DODED_Controller::_GetHitMedium_NoGuitar)
        .Field("_GetHitHeavy_NoGuitar", &DODED_Controller::_GetHitHeavy_NoGuitar)
        .Field("_GetHitNormal_HasGuitar", &DODED_Controller::_GetHitNormal_HasGuitar)
        .Field("_GetHitMedium_HasGuitar", &DODED_Controller::_GetHitMedium_HasGuitar)
        .Field("_GetHitHeavy_HasGuitar", &DODED_Controller::_GetHitHeavy_HasGuitar)
        .Field("_FanSummon_Phase", &DODED_Controller::_FanSummon_Phase)
        .Method("NEXTSTATE", &DODED_Controller::NEXTSTATE)
        .Method("NEXTSEQUENCE", &DODED_Controller::NEXTSEQUENCE)
        .Method("NEXTPHASE", &DODED_Controller::NEXTPHASE)
        .Method("StartBattle", &DODED_Controller::StartBattle)
        .Method("SummonFans", &DODED_Controller::SummonFans)
        .Method("LaunchGuitar", &DODED_Controller::LaunchGuitar)
        .Method("CoDoShockwave", &DODED_Controller::CoDoShockwave)
        .Method("CoSpawnRiffOrbs", &DODED_Controller::CoSpawnRiffOrbs)
        .Method("CoSpawnSpinningAxe", &DODED_Controller::CoSpawnSpinningAxe)
        .Method("CoDoPortalAttack", &DODED_Controller::CoDoPortalAttack)
        .Method("CoIndicatePortalEntrance", &DODED_Controller::CoIndicatePortalEntrance);
}

// Empty references are passed on as they are, so that Check can report them.
std::vector<Ref<DODED_State>> DODED_Controller::HitReactionStates() const {
    return {_GetHitNormal_NoGuitar,  _GetHitMedium_NoGuitar,  _GetHitHeavy_NoGuitar,
            _GetHitNormal_HasGuitar, _GetHitMedium_HasGuitar, _GetHitHeavy_HasGuitar};
}

// Life

void DODED_Controller::Awake() {
    _entity = GetComponent<DODED_Entity>();
}

// Start-up runs as a routine because it may have to wait several frames for a player to appear.
void DODED_Controller::Start() {
    StartRoutine(CoStartUp());
}

// Update may already run during the wait; HandleEntityCanDamage then supplies a first state by
// itself. Once a player is there, the phase, its timers and the counters are set afresh here.
Routine DODED_Controller::CoStartUp() {
    while (!PlayersPresent()) co_await EndOfFrame();
    _entity = GetComponent<DODED_Entity>();
    RebuildPlayers();
    // Authored facing the crowd, to the left of the deck.
    SetXScale(1);
    DODED_StatePhases& phase = GetCurrentPhase();
    SetCurrentPhase(phase);
    ResetPhaseStates(phase);
    TakeFirstState(phase);
    // Taken once at start-up; entering a PreBattle state puts the body back here.
    _startBattleStartPosition = Position();
}

// The order matters. CheckDeath follows HandleState, so death replaces whatever state the timeline
// has just begun, and slow motion starts in that same frame. KeepBodyClip comes last, so the clip
// it restores belongs to the state that the frame ends with.
void DODED_Controller::Update() {
    HandleEntityCanDamage();
    HandleState();
    _currentStateName = _currentState ? _currentState->StateName : std::string();
    _currentStateTime = _currentState ? _currentState->TimeInStateTimer : 0;
    SilenceWhenEveryoneIsDown();
    CheckDeath();
    StepSlowMotion();
    KeepBodyClip();
}

void DODED_Controller::OnDestroy() {
    SilenceStage();
}

// Tests the authored data for what the timeline code takes for granted, such as indices in range,
// kinds that match their use and attack names that exist.
void DODED_Controller::Check() {
    const Node& source = GetObject().Source();
    // PhaseNumber is more than a label: it is passed on as the song number and selects the riff
    // sound at 1 and 2, so it has to agree with the order of the phases.
    int number = 0;
    for (const DODED_StatePhases* phase : {&_phaseOne, &_phaseTwo, &_phaseThree}) {
        if (phase->PhaseNumber != number++) source.Fail("DODED's data phases are numbered 0, 1 and 2, in order");
        if (phase->Sequence.empty()) source.Fail("each of DODED's data phases needs a sequence");
        // AdvanceCounters jumps to RepeatsAt without testing it. With three sequences and
        // RepeatsAt 1, the phase plays 0, 1, 2, 1, 2 and so on.
        if (phase->RepeatsAt < 0 || phase->RepeatsAt >= Count(phase->Sequence))
            source.Fail("a data phase repeats from one of its own sequences");
        bool damageable = false;
        bool guitar = false;
        for (const DODED_State_Sequence& sequence : phase->Sequence) {
            if (sequence.States.empty()) source.Fail("sequence '" + sequence.SequenceName + "' has no states");
            for (int i = 0; i < Count(sequence.States); ++i) {
                const Ref<DODED_State>& state = sequence.States[i];
                if (!state) source.Fail("sequence '" + sequence.SequenceName + "' lists an empty state");
                // The pointer difference is the index of this sequence. Sequences before RepeatsAt
                // play only once, so a Damageable or HasGuitar state there does not count: with
                // RepeatsAt 1, one found only in sequence 0 still fails.
                const bool looping = &sequence - phase->Sequence.data() >= phase->RepeatsAt;
                damageable = damageable || (looping && state->Damageable);
                guitar = guitar || (looping && state->HasGuitar);
            }
        }
        // Without these the repeated part can never be hurt, or never change phase.
        if (!damageable) source.Fail("the repeated part of each data phase needs a Damageable state");
        // HandleExitState turns to a phase change only when it leaves a state that has HasGuitar.
        if (!guitar) source.Fail("the repeated part of each data phase needs a HasGuitar state");
    }
    // The kind is tested as well as the presence, because the code branches on the kind: Tired is
    // what leads on to _stageEnterState, and Dead is what stops HandleState from moving on.
    const auto need = [&](const Ref<DODED_State>& state, Kind kind, std::string_view what) {
        if (!state) return source.Fail(fmt::format("DODED needs its {}", what));
        if (state->State != kind) source.Fail(fmt::format("DODED's {} is of kind {}", what, EnumName(kind)));
    };
    need(_hurtState, Kind::Tired, "_hurtState");
    need(_deathState, Kind::Dead, "_deathState");
    need(_stageEnterState, Kind::StageEnter, "_stageEnterState");
    if (!_stageLandState) source.Fail("DODED needs its _stageLandState");
    if (_stageEnterState && !_stageEnterState.As<DODED_State_Move>())
        source.Fail("DODED's _stageEnterState carries DODED back onto the deck, so it must be a move state");
    for (const Ref<DODED_State>& state : HitReactionStates()) {
        if (!state) source.Fail("DODED needs all six reaction states");
        // Only this kind makes HandleState return to the interrupted state. A reaction of another
        // kind would end through HandleExitState and push the timeline forward.
        if (state && state->State != Kind::HitReaction) source.Fail("DODED's reaction states are of kind HitReaction");
    }
    CheckAxeRoutes();
    // StepSlowMotion finishes by evaluating the curve at 1 and then leaves the time scale alone,
    // so the last key decides the speed from then on.
    if (_slowMoCurve.Keys().empty() || _slowMoCurve.Keys().back().value != 1)
        source.Fail("DODED's slow motion must end at time scale 1, or the game stays slow");
    // Gathers only the states listed in sequences; the single states and the reactions have their
    // own tests above.
    std::vector<Ref<DODED_State>> all;
    for (const DODED_StatePhases* phase : {&_phaseOne, &_phaseTwo, &_phaseThree}) {
        for (const DODED_State_Sequence& sequence : phase->Sequence)
            all.insert(all.end(), sequence.States.begin(), sequence.States.end());
    }
    for (const Ref<DODED_State>& state : all) {
        if (!state) continue;
        if (SetsDestination(state->State) && !state.As<DODED_State_Move>())
            source.Fail(fmt::format("'{}' chooses where DODED goes, so it must be a move state", state->StateName));
        // An empty CallbackName is allowed: HandleState then starts nothing.
        if (const auto attack = state.As<DODED_State_Attack>();
            attack && !attack->CallbackName.empty() && !FindAttack(attack->CallbackName))
            source.Fail(fmt::format("'{}' starts no attack called '{}'", state->StateName, attack->CallbackName));
    }
}

// Checks each AxeSpin state together with the states that follow it in the same sequence: some
// dashes, then AxeCatchWait, then AxeCatch.
void DODED_Controller::CheckAxeRoutes() const {
    const Node& source = GetObject().Source();
    // The axe's route has one point for each dash after the throw, and the wait for its return comes next.
    int phaseIndex = 0;
    for (const DODED_StatePhases* phase : {&_phaseOne, &_phaseTwo, &_phaseThree}) {
        // These counts must match what BuildAxeRoute appends: one point, then two more from phase
        // two on, then another two in phase three.
        const int routePoints = kAxeRoutePoints[phaseIndex++];
        for (const DODED_State_Sequence& sequence : phase->Sequence) {
            const std::vector<Ref<DODED_State>>& states = sequence.States;
            for (size_t i = 0; i < states.size(); ++i) {
                if (!states[i] || states[i]->State != Kind::AxeSpin) continue;
                // A trip back to the deck from the throw itself would leave the axe to end one of its steps.
                if (states[i]->HasGuitar)
                    source.Fail(fmt::format("'{}' throws the guitar, so it does not hold it", states[i]->StateName));
                // Steps over the run of dashes, so next - i - 1 is their number. With the throw at
                // 2 and dashes at 3, 4 and 5, next ends at 6 and the count is 3, which just fits
                // phase two; entries 6 and 7 must then be the wait and the catch.
                size_t next = i + 1;
                while (next < states.size() && states[next] && states[next]->State == Kind::Dash) ++next;
                if (static_cast<int>(next - i - 1) > routePoints)
                    source.Fail(
                        fmt::format("sequence '{}' dashes more often after its throw than the axe's route has points",
                                    sequence.SequenceName));
                // The size is tested first, which keeps both next and next + 1 inside the list.
                if (next + 1 >= states.size() || !states[next] || states[next]->State != Kind::AxeCatchWait ||
                    !states[next + 1] || states[next + 1]->State != Kind::AxeCatch)
                    source.Fail(fmt::format("sequence '{}' must wait for the axe and catch it after its throw",
                                            sequence.SequenceName));
            }
        }
    }
}

// The data phase and the players

DODED_Controller::DODED_StatePhases& DODED_Controller::GetCurrentPhase() {
    // Looked up here too, in case the phase is asked for before anything has set _entity. Without
    // an entity the percentage counts as 1, which means phase one.
    if (!_entity) _entity = GetComponent<DODED_Entity>();
    const float percent = _entity ? _entity->StaminaPercent() : 1;
    if (percent > kPhaseTwoBelow) return _phaseOne;
    if (percent > kPhaseThreeBelow) return _phaseTwo;
    if (percent <= kPhaseThreeBelow) return _phaseThree;
    // Reached only by a percentage that is not a number, since such a value fails all three
    // comparisons.
    return _phaseOne;
}

bool DODED_Controller::PlayersPresent() const {
    const Ref<PlayerManager> manager = PlayerManager::FindInstance();
    return manager && (manager->PlayerOne() || manager->PlayerTwo());
}

// Player one goes in first when present, and that order carries over to LivePlayers, whose first
// entry is the target of ExitDrop.
void DODED_Controller::RebuildPlayers() {
    _players.clear();
    const Ref<PlayerManager> manager = PlayerManager::FindInstance();
    if (!manager) return;
    for (const Ref<Player>& player : {manager->PlayerOne(), manager->PlayerTwo()}) {
        if (player) _players.push_back(player->GetObject());
    }
}

// Filters at the moment of the call, because _players may still hold someone who has since become
// inactive. The result can be empty.
std::vector<Ref<SceneObject>> DODED_Controller::LivePlayers() const {
    std::vector<Ref<SceneObject>> live;
    for (const Ref<SceneObject>& player : _players) {
        if (player && player->ActiveInHierarchy()) live.push_back(player);
    }
    return live;
}

// Null when no player is active; CoSpawnRiffOrbs hands that on to the orb as its target.
Ref<SceneObject> DODED_Controller::RandomPlayer() const {
    return PickAtRandom(LivePlayers());
}

// The timeline's sign is the opposite of the entity's facing sign. This and SetXScale both flip
// it, so what is set reads back the same; change them together. Without an entity it reads 1.
int DODED_Controller::XScale() const {
    return _entity ? -_entity->Facing.FacingSign() : 1;
}

void DODED_Controller::SetXScale(int scale) {
    // The timeline's +1 is DODED turned to the crowd on its left.
    if (_entity) _entity->Facing.SetFacingFromSign(scale >= 0 ? -1 : 1);
}

// The timeline

void DODED_Controller::ResetPhaseStates(DODED_StatePhases& phase) {
    // The state objects are reused each time the phase repeats and keep their timers, so the marks
    // of the last round are cleared here.
    for (DODED_State_Sequence& sequence : phase.Sequence) {
        for (const Ref<DODED_State>& state : sequence.States) {
            if (!state) continue;
            state->TimeInStateTimer = 0;
            state->PlayingEndAnimation = false;
        }
    }
}

// Only points the timeline at the start of the phase; the entry work that Begin does is not run.
void DODED_Controller::TakeFirstState(DODED_StatePhases& phase) {
    _sequenceCounter = 0;
    _stateCounter = 0;
    if (phase.Sequence.empty() || phase.Sequence.front().States.empty()) return;
    _currentState = phase.Sequence.front().States.front();
}

// Copies the current state's Damageable flag to the entity every frame, first choosing a state if
// there is none yet. A state begun later in the frame therefore takes effect on the next one.
void DODED_Controller::HandleEntityCanDamage() {
    if (!_entity) _entity = GetComponent<DODED_Entity>();
    if (!_currentState) {
        DODED_StatePhases& phase = GetCurrentPhase();
        SetCurrentPhase(phase);
        TakeFirstState(phase);
    }
    if (_entity && _currentState) _entity->CanBeDamaged = _currentState->Damageable;
}

// One step of the timeline. The timer grows only for the current state, so a state interrupted by
// a reaction stands still until it is handed back.
void DODED_Controller::HandleState() {
    if (!_currentState) return;
    _currentState->TimeInStateTimer += Time::DeltaTime();
    // A finished reaction gives way before anything else, so the rest of this step already works
    // on the state that was interrupted.
    if (_currentState->State == Kind::HitReaction && _currentState->Progress() >= 1 && _previousState)
        ReturnFromReaction();
    DODED_State& state = *_currentState;
    const float progress = state.Progress();
    // Notes the position once for each change of state. A reaction in the middle of a dash thus
    // holds DODED where it was hit, and the dash afterwards goes on from its own progress.
    if (_heldState != _currentState) {
        _heldState = _currentState;
        _holdPosition = Position();
    }
    // Only the timeline moves DODED: a state that is no move keeps it where the state found it.
    const auto* move = dynamic_cast<const DODED_State_Move*>(&state);
    if (_entity) {
        _entity->PlaceBody(move ? move->PositionAt(progress) : _holdPosition);
        // Speed left over from physics would carry the body away from the placed position before
        // the next step.
        if (const Ref<RigidBody> body = _entity->GetRigidBody()) body->SetVelocity({});
    }
    if (auto* attack = dynamic_cast<DODED_State_Attack*>(&state);
        attack && attack->TimeInStateTimer >= attack->CallbackTime && !attack->CallbackName.empty() &&
        !attack->CallbackCalled) {
        // Set before the lookup, so the attack starts once, and an unknown name is logged once
        // rather than every frame. NEXTSTATE's huge timer also passes CallbackTime, so an attack
        // not yet started still starts before its state is left.
        attack->CallbackCalled = true;
        if (const AttackRoutine* routine = FindAttack(attack->CallbackName)) {
            StartRoutine((this->*(routine->routine))(attack->CallbackArgument));
        } else {
            Log::Error("DODED has no attack called {}", attack->CallbackName);
        }
    }
    if (state.HasEndAnimation && state.TimeInStateTimer >= state.TimeInStateEndAnimation &&
        !state.PlayingEndAnimation) {
        // Plays once, since the flag holds until the state is entered again or its phase is reset.
        if (_entity) _entity->PlayAnimation(state.EndAnimation, 0);
        state.PlayingEndAnimation = true;
    }
    // Death is a state that DODED never leaves: it would go on to the next and die again.
    if (progress >= 1 && state.State != Kind::Dead) HandleExitState();
}

void DODED_Controller::ReturnFromReaction() {
    // Emptying _previousState lets the next hit store a fresh one. The timer is left alone: a 3
    // second state hit after 1.2 seconds still has 1.8 to run.
    _currentState = std::exchange(_previousState, nullptr);
    // The interrupted action goes on, and so does its clip.
    if (_entity && _currentState) _entity->PlayAnimation(_currentState->Animation, 0);
}

// Chooses what follows a finished state. The trip back to the stage comes first, then the landing,
// then a pending phase change, and only otherwise the next entry of the timeline.
void DODED_Controller::HandleExitState() {
    if (!_currentState) return;
    const Ref<DODED_State> leaving = _currentState;
    // Second leg of the phase change that CheckExitToStage began. The flag tells this Tired state
    // from one that an ordinary sequence may contain, which just moves on.
    if (_goingBackToStage && leaving->State == Kind::Tired) {
        Begin(_stageEnterState);
        _goingBackToStage = false;
        return;
    }
    Ref<DODED_State> next;
    if (leaving == _stageEnterState && _currentPhase != &_phaseOne) {
        // The landing is slipped in without touching the counters, so the one after it still
        // begins the phase at its first state. Phase one goes straight to the timeline.
        next = _stageLandState;
    } else if (leaving->HasGuitar && _entity && _entity->m_ChangingPhase) {
        // A phase change waits for the end of a state that has HasGuitar, so one that falls due
        // during the axe's flight is held back until then.
        return CheckExitToStage();
    } else {
        AdvanceCounters();
        if (leaving->State == Kind::AxeSpin) SummonFans();
        next = StateAtCounters();
    }
    Begin(next);
}

// Moves one state on. With sequences of 2 and 3 states and RepeatsAt 1, the steps are (0,0),
// (0,1), (1,0), (1,1), (1,2), then back to (1,0).
void DODED_Controller::AdvanceCounters() {
    if (!_currentPhase) SetCurrentPhase(GetCurrentPhase());
    DODED_StatePhases& phase = *_currentPhase;
    // After a phase change the counter stands at -1, so this brings it to the first state.
    ++_stateCounter;
    if (_sequenceCounter >= 0 && _sequenceCounter < Count(phase.Sequence) &&
        _stateCounter >= Count(phase.Sequence[_sequenceCounter].States)) {
        ++_sequenceCounter;
        _stateCounter = 0;
    }
    if (_sequenceCounter >= Count(phase.Sequence)) {
        _sequenceCounter = phase.RepeatsAt;
        _stateCounter = 0;
        ResetPhaseStates(phase);
    }
}

// Gives null instead of reading out of range; Begin logs that and keeps the current state.
Ref<DODED_State> DODED_Controller::StateAtCounters() const {
    if (!_currentPhase) return nullptr;
    const std::vector<DODED_State_Sequence>& sequences = _currentPhase->Sequence;
    if (_sequenceCounter < 0 || _sequenceCounter >= Count(sequences)) return nullptr;
    const std::vector<Ref<DODED_State>>& states = sequences[_sequenceCounter].States;
    if (_stateCounter < 0 || _stateCounter >= Count(states)) return nullptr;
    return states[_stateCounter];
}

void DODED_Controller::Begin(Ref<DODED_State> state) {
    if (!state)
        return Log::Error("DODED's timeline has no state at sequence {}, state {}", _sequenceCounter, _stateCounter);
    _currentState = state;
    // Comes before the entry work, so the positions which that work writes into a move state are
    // the ones that last.
    state->ChangeToThisState(Position());
    HandleEntryState();
}

void DODED_Controller::HandleEntryState(DODEDEntityStates /*ignored*/) {
    if (!_currentState) return;
    // A list whose first player is missing or inactive is dropped as a whole and rebuilt below
    // from the manager.
    if (_players.empty() || !_players.front() || !_players.front()->ActiveInHierarchy()) _players.clear();
    // With no player present the entry stops here: no clip, no dialog line and none of the work of
    // the state's kind.
    if (!PlayersPresent()) return;
    if (_players.empty()) RebuildPlayers();

    DODED_State& state = *_currentState;
    state.TimeInStateTimer = 0;
    state.PlayingEndAnimation = false;
    if (_entity) _entity->PlayAnimation(state.Animation, 0);
    if (state.HasDialogMessage) {
        const int line =
            state.RandomDialogMessage
                ? static_cast<int>(Random.Range(state.RandomDialogMessageRange.x, state.RandomDialogMessageRange.y))
                : state.DialogMessage;
        if (const Ref<UI_DialogSystem> dialog = UI_DialogSystem::instance())
            dialog->AddDialogMessage(kDialogName, state.DialogType, line);
    }
    EnterKind(state);
}

// With copy set, EndPositionActual follows EndPosition; without it, EndPositionActual keeps its
// value. Only a dash along the axe's route leaves it out.
void DODED_Controller::SetDestination(DODED_State& state, Vec3 destination, bool copy) const {
    auto* move = dynamic_cast<DODED_State_Move*>(&state);
    if (!move) return Log::Error("'{}' chooses where DODED goes but is no move state", state.StateName);
    move->EndPosition = destination;
    if (copy) move->EndPositionActual = destination;
}

void DODED_Controller::FaceDestination(Vec3 destination, bool deadZone, int sign) {
    const float dx = Position().x - destination.x;
    if (deadZone && std::abs(dx) <= kDashTurnDeadZone) return;
    _dashDirection = dx >= 0 ? 1 : -1;
    SetXScale(sign * _dashDirection);
}

void DODED_Controller::EnterKind(DODED_State& state) {
    // EnterFightKind sees only kinds that EnterShowKind does not know. A kind listed in both
    // switches would run only its show part.
    if (!EnterShowKind(state)) EnterFightKind(state);
}

bool DODED_Controller::EnterShowKind(DODED_State& state) {
    const Ref<DODED_GuitarStringManager> songs = _songManager;
    // The song number is that of the held phase, or 0 while there is none.
    const int song = _currentPhase ? _currentPhase->PhaseNumber : 0;
    switch (state.State) {
        case Kind::PreBattle:
            if (songs) {
                songs->StopSong();
                songs->PlayCrowdIdle(1);
                songs->SetCrowdIdleVolume(songs->crowdQuietVolume());
            }
            if (_entity) _entity->PlaceBody(_startBattleStartPosition);
            return true;
        case Kind::Stage:
            if (songs) songs->StopSong();
            return true;
        case Kind::StageSong:
            if (songs) {
                songs->SpawnSpeakers();
                songs->StopSong();
                songs->StopBandIdle();
                songs->PlaySong(song, false);
            }
            return true;
        case Kind::ExitStage:
            // Leaving the stage completes the phase change, so the next HasGuitar state does not
            // start another.
            if (_entity) _entity->m_ChangingPhase = false;
            TVXAudio::PlayOneShot(_jumpOffStage);
            // Later dashes choose neighbouring points again instead of following an old axe route.
            _doingAxeSpin = false;
            if (songs) {
                songs->PlayCrowdCheer();
                songs->DespawnSpeakers();
                songs->StopSong();
            }
            return true;
        case Kind::StageEnter:
            // The way back starts wherever DODED happens to stand; the end is not set here.
            if (auto* move = dynamic_cast<DODED_State_Move*>(&state)) move->StartPosition = Position();
            if (songs) {
                songs->PlayCrowdIdle(1);
                songs->SetCrowdIdleVolume(songs->crowdLoudVolume());
                songs->PlayCrowdCheer();
            }
            return true;
        case Kind::Tired:
            if (songs) {
                songs->StopSong();
                songs->PlayBandIdle(1);
                songs->PlayCrowdBoo();
            }
            return true;
        default: return false;
    }
}

void DODED_Controller::EnterFightKind(DODED_State& state) {
    switch (state.State) {
        case Kind::ExitDrop: {
            const std::vector<Ref<SceneObject>> live = LivePlayers();
            const Vec3 target = live.empty() ? Position() : live.front()->Position();
            // Height 0 is used whatever the player's own height, so a jumping player does not
            // raise the landing point. With no live player DODED drops where it is.
            SetDestination(state, {target.x, 0, target.z}, true);
            if (_songManager) _songManager->PlaySong(_currentPhase ? _currentPhase->PhaseNumber : 0, true);
            break;
        }
        case Kind::Dash: EnterDash(state); break;
        case Kind::DashAttack: {
            _doingAxeSpin = false;
            const Ref<DODED_DashPoint> next = NextDashPoint();
            const Vec3 destination = next ? next->Position() : Position();
            SetDestination(state, destination, true);
            FaceDestination(destination, false, -1);
            break;
        }
        // The route is built on entry, before the state's callback can spawn the axe, because
        // CoSpawnSpinningAxe gives the finished route to it.
        case Kind::AxeSpin: BuildAxeRoute(); break;
        case Kind::AxeCatch: _doingAxeSpin = false; break;
        case Kind::Portal: {
            const Ref<DODED_DashPoint> point = PickAtRandom(_dashPositions);
            SetDestination(state, point ? point->Position() : Position(), true);
            break;
        }
        case Kind::JumpLand: TVXAudio::PlayOneShot(_landHard); break;
        default: break;
    }
}

// During an axe spin the dash follows the stored route; otherwise it goes to a random neighbour of
// the closest point. With no point to go to, DODED dashes on the spot.
void DODED_Controller::EnterDash(DODED_State& state) {
    Vec3 destination = Position();
    if (_doingAxeSpin) {
        // Along the axe's route, one point a dash.
        if (_dashPointCounter < Count(_dashPointSequence) && _dashPointSequence[_dashPointCounter])
            destination = _dashPointSequence[_dashPointCounter]->Position();
        // Counts on even when there was no point, so each dash keeps its own place in the route.
        ++_dashPointCounter;
        SetDestination(state, destination, false);
    } else {
        if (const Ref<DODED_DashPoint> next = NextDashPoint()) destination = next->Position();
        SetDestination(state, destination, true);
    }
    FaceDestination(destination, true, 1);
}

// The axe spin and the phase change

void DODED_Controller::BuildAxeRoute() {
    // Builds the points that DODED's dashes and the axe share: 1 in phase one, 1 + 2 = 3 in phase
    // two, 3 + 2 = 5 in phase three.
    const Ref<DODED_DashPoint> closest = GetClosestDashPoint();
    if (closest && closest->IsEdgePoint() && _currentPhase == &_phaseThree) SetXScale(XScale() >= 0 ? -1 : 1);
    _doingAxeSpin = true;
    _dashPointCounter = 0;
    _dashPointSequence.clear();
    const auto append = [this](const Ref<DODED_DashPoint>& from) {
        // Each point is a neighbour of the one before. Once a neighbour is missing, the later
        // calls get null as well, and the route simply ends short.
        const Ref<DODED_DashPoint> next = from ? from->GetRandomAdjacentAxeGrindPoint() : nullptr;
        if (next) _dashPointSequence.push_back(next);
        return next;
    };
    Ref<DODED_DashPoint> last = append(closest);
    if (_currentPhase == &_phaseOne) return;
    for (int i = 0; i < 2; ++i) last = append(last);
    if (_currentPhase == &_phaseTwo) return;
    for (int i = 0; i < 2; ++i) last = append(last);
}

void DODED_Controller::CheckExitToStage() {
    // Cleared at once, so the landing state cannot start the same change again if it has
    // HasGuitar.
    if (_entity) _entity->m_ChangingPhase = false;
    _sequenceCounter = 0;
    // One before the first state: the tired, enter and land states do not advance the counters,
    // and the AdvanceCounters after them makes this 0.
    _stateCounter = -1;
    _goingBackToStage = true;
    _currentState = _hurtState;
    // Chosen by the stamina of this moment, so a heavy loss can lead from phase one straight to
    // three.
    SetCurrentPhase(GetCurrentPhase());
    HandleEntryState();
}

void DODED_Controller::SummonFans() {
    if (!_entity) return;
    // Indexes by the entity's own health phase, not by _currentPhase; an index out of range or an
    // empty entry summons nobody.
    const int phase = _entity->m_HealthPhase;
    if (phase < 0 || phase >= Count(_FanSummon_Phase) || !_FanSummon_Phase[phase]) return;
    _FanSummon_Phase[phase]->SpawnOnAllPosition();
}

// Compares distances in all three axes. Of equally near points the first in the list wins, and the
// result is null if there is none.
Ref<DODED_DashPoint> DODED_Controller::GetClosestDashPoint() const {
    Ref<DODED_DashPoint> closest;
    float best = kNoDashPointYet;
    for (const Ref<DODED_DashPoint>& point : _dashPositions) {
        if (!point) continue;
        const float distance = glm::distance(Position(), point->Position());
        if (distance < best) {
            best = distance;
            closest = point;
        }
    }
    return closest;
}

Ref<DODED_DashPoint> DODED_Controller::NextDashPoint() const {
    const Ref<DODED_DashPoint> closest = GetClosestDashPoint();
    return closest ? closest->GetRandomAdjacentPoint() : nullptr;
}

// Hit reactions

void DODED_Controller::HitReaction(ReactionType hitType) {
    // A dead DODED no longer reacts, which keeps a late hit from pulling it out of its last state.
    if (!_currentState || _currentState->State == Kind::Dead) return;
    // Read from whatever is current, so a second hit goes by the HasGuitar of the reaction already
    // playing.
    const bool guitar = _currentState->HasGuitar;
    Ref<DODED_State> chosen;
    switch (hitType) {
        case ReactionType::Medium:
        case ReactionType::AirBlownback: chosen = guitar ? _GetHitMedium_HasGuitar : _GetHitMedium_NoGuitar; break;
        case ReactionType::Heavy:
        case ReactionType::Blownback: chosen = guitar ? _GetHitHeavy_HasGuitar : _GetHitHeavy_NoGuitar; break;
        default: chosen = guitar ? _GetHitNormal_HasGuitar : _GetHitNormal_NoGuitar; break;
    }
    if (!chosen) return;
    // A hit during a reaction keeps the action stored by the first hit. Storing the reaction
    // instead would lose the timeline's place.
    if (_currentState->State != Kind::HitReaction) _previousState = _currentState;
    _currentState = chosen;
    // A reaction lasts its whole time at each use, not what its last use left of it.
    chosen->TimeInStateTimer = 0;
    // Only the clip is played: a reaction skips HandleEntryState and with it dialog lines and
    // entry work.
    if (_entity) _entity->PlayAnimation(chosen->Animation, 0);
}

void DODED_Controller::KeepBodyClip() {
    if (!_entity || !_currentState) return;
    const std::string& body = _entity->Fsm->GetCurrentState();
    // Acts only when the body's state changes, so the timeline's clip is not restarted every
    // frame.
    if (body == _bodyStateSeen) return;
    _bodyStateSeen = body;
    // The body's own reaction bends DODED for its clip; any other body state would only hide the timeline's.
    if (!body.ends_with("EnemyGetHit")) _entity->PlayAnimation(_currentState->Animation, 0);
}

// The debug jumps

void DODED_Controller::NEXTSTATE() {
    // Leaves a reaction first; ending the reaction itself would only lead back to the interrupted
    // state.
    if (_currentState && _currentState->State == Kind::HitReaction && _previousState)
        _currentState = std::exchange(_previousState, nullptr);
    if (_currentState) _currentState->TimeInStateTimer = kEndNow;
}

// Begins the first state of the next sequence at once, wrapping to RepeatsAt after the last one.
void DODED_Controller::NEXTSEQUENCE() {
    if (!_currentPhase) SetCurrentPhase(GetCurrentPhase());
    _stateCounter = 0;
    ++_sequenceCounter;
    if (_sequenceCounter >= Count(_currentPhase->Sequence)) {
        _sequenceCounter = _currentPhase->RepeatsAt;
        ResetPhaseStates(*_currentPhase);
    }
    Begin(StateAtCounters());
}

void DODED_Controller::NEXTPHASE() {
    if (!_entity) return;
    const float percent = _entity->StaminaPercent();
    // Works from the stamina left: with a full 1000 the first jump gives 749, which is phase two,
    // and the next gives 749 * 0.25 - 1, cut to 186, which is phase three. In phase three stamina
    // stays as it is.
    const auto stamina = static_cast<float>(_entity->Stamina());
    if (percent > kPhaseTwoBelow) {
        _entity->SetStamina(static_cast<int>(stamina * kPhaseTwoBelow - 1));
    } else if (percent > kPhaseThreeBelow) {
        _entity->SetStamina(static_cast<int>(stamina * kPhaseThreeBelow - 1));
    }
    _currentState = _hurtState;
}

void DODED_Controller::StartBattle() {
    SetCurrentPhase(_phaseOne);
}

// Death

void DODED_Controller::CheckDeath() {
    if (!_entity || _entity->Stamina() > 0) return;
    // Lets everything below happen once, since stamina stays at zero in the frames that follow.
    if (_currentState && _currentState->State == Kind::Dead) return;
    _entity->_ANIMATION_FormChange_AttackPlayerAndEnemies();
    LaunchGuitar();
    // With nothing stored, no pending reaction can bring the timeline back to life.
    _previousState = nullptr;
    _currentState = _deathState;
    if (_currentState) {
        _currentState->TimeInStateTimer = 0;
        _currentState->PlayingEndAnimation = false;
        HandleEntryState();
    }
    if (_slowMoParticles) Instantiate(_slowMoParticles, &GetObject());
    if (_songManager) {
        _songManager->SetCrowdIdleVolume(_songManager->crowdQuietVolume());
        _songManager->PlayRiff(false);
        _songManager->StopSong();
    }
    StartRoutine(CoWaitAfterDeath());
    if (_onDeathEvent) {
        if (const Ref<EventManager> events = EventManager::instance()) events->CallEvent(_onDeathEvent);
    }
}

void DODED_Controller::LaunchGuitar() {
    const Ref<DODED_DashPoint> point = PickAtRandom(_dashPositions);
    if (!point) return;
    // Uses the axe already in flight if there is one, and otherwise spawns one at DODED's
    // position. Without a dash point to aim at, nothing is launched.
    Ref<SceneObject> axe = _spawnedSpinningAxe;
    if (!axe && _spinningAxe) axe = Instantiate(_spinningAxe, Position(), {}, nullptr);
    if (!axe) return;
    if (const Ref<DODED_SpinningAxe> spinning = axe->GetComponent<DODED_SpinningAxe>())
        spinning->Launch(point->Position());
}

Routine DODED_Controller::CoWaitAfterDeath() {
    co_await Seconds(kPortraitsAfterDeath);
    UI_BossFightAnnouncer::ForcePortraits();
}

void DODED_Controller::StepSlowMotion() {
    if (!_currentState || _currentState->State != Kind::Dead) return;
    // While the game is paused neither the timer nor the time scale is touched, so the pause's own
    // scale is not overwritten.
    if (GameState::CurrentState == GameStates::Paused || _slowMoTimer >= _slowMoTime) return;
    // Unscaled, because the slowed time that this method sets would otherwise stretch its own
    // clock.
    _slowMoTimer += Time::UnscaledDeltaTime();
    // The announcer's knock-out holds time still for itself; the curve goes on by the real clock meanwhile.
    if (const Ref<UI_BossFightAnnouncer> announcer = UI_BossFightAnnouncer::FindInstance();
        announcer && announcer->IsPlayingKO())
        return;
    // The last step writes the curve's end, which the content check keeps at full speed.
    Time::SetScale(_slowMoCurve.Evaluate(_slowMoTime > 0 ? std::min(_slowMoTimer / _slowMoTime, 1.0f) : 1));
}

void DODED_Controller::SilenceWhenEveryoneIsDown() const {
    if (!_songManager) return;
    const Ref<PlayerManager> manager = PlayerManager::FindInstance();
    if (!manager) return;
    for (const Ref<Player>& player : manager->Players()) {
        // One player with stamina left keeps the music going; an empty list counts as everyone
        // being down.
        if (player && player->Stamina() > 0) return;
    }
    SilenceStage();
}

void DODED_Controller::SilenceStage() const {
    if (!_songManager) return;
    _songManager->StopSong();
    _songManager->StopBandIdle();
    _songManager->StopCrowdIdle();
}

// The attacks

Routine DODED_Controller::CoDoShockwave(std::string /*_arg*/) {
    if (_entity) _entity->_ANIMATION_FormChange_AttackPlayerAndEnemies();
    if (_shockwaveController) _shockwaveController->TriggerWaves();
    // Nothing is awaited, but co_return makes this a coroutine, as the return type in the attack
    // table requires.
    co_return;
}

Routine DODED_Controller::CoSpawnRiffOrbs(std::string _amount) {
    // Goes by the current stamina, not by the held phase. The sound plays before the amount is
    // read, so it is heard even when no orb follows.
    const int phase = GetCurrentPhase().PhaseNumber;
    if (phase == 1) TVXAudio::PlayOneShot(_riffPhaseTwoSFX);
    if (phase == 2) TVXAudio::PlayOneShot(_riffPhaseThreeSFX);
    int count = 0;
    const auto [end, error] = std::from_chars(_amount.data(), _amount.data() + _amount.size(), count);
    // The whole string has to be a number: "3" spawns three orbs, while "3x", " 3" or an empty
    // string spawns none.
    if (error != std::errc() || end != _amount.data() + _amount.size() || !_riffOrb) co_return;
    for (int i = 0; i < count; ++i) {
        // Picked anew for each orb, so one volley can split between the players.
        const Ref<SceneObject> target = RandomPlayer();
        const Ref<SceneObject> orb = Instantiate(_riffOrb, Position(), {}, nullptr);
        // For four orbs, the first pair is Init(false, -1) and Init(false, 1), and the second pair
        // takes the same two sides with true.
        if (const Ref<DODED_RiffOrb> riff = orb ? orb->GetComponent<DODED_RiffOrb>() : nullptr)
            riff->Init(i > 1, i % 2 == 1 ? 1 : -1, target);
        co_await Seconds(_riffOrbSpawnDelay);
    }
}

Routine DODED_Controller::CoSpawnSpinningAxe(std::string /*_phase*/) {
    if (!_spinningAxe) co_return;
    // The x offset is mirrored by the facing: 1.5 becomes -1.5 at a scale of -1.
    const Vec3 at = Position() + Vec3(_spinningAxeSpawnOffset.x * static_cast<float>(XScale()),
                                      _spinningAxeSpawnOffset.y, _spinningAxeSpawnOffset.z);
    // Kept so that LaunchGuitar can send this same axe away when DODED dies.
    _spawnedSpinningAxe = Instantiate(_spinningAxe, at, {}, nullptr);
    if (const Ref<DODED_SpinningAxe> axe = _spawnedSpinningAxe->GetComponent<DODED_SpinningAxe>())
        axe->Init(_dashPointSequence, Ref<DODED_Controller>(this));
    co_return;
}

Routine DODED_Controller::CoDoPortalAttack(std::string /*_phase*/) {
    if (_portalShockwaveAttack) Instantiate(_portalShockwaveAttack, Position(), {}, nullptr);
    co_return;
}

// Progress 1 gives the end of the current move, so CoIndicatePortalEntrance can mark the spot
// before DODED arrives. In a state that is no move, it is DODED's own position.
Vec3 DODED_Controller::CurrentMoveEnd() const {
    const auto move = _currentState.As<DODED_State_Move>();
    return move ? move->PositionAt(1) : Position();
}

Routine DODED_Controller::CoIndicatePortalEntrance(std::string /*_phase*/) {
    if (_portalIndicator) Instantiate(_portalIndicator, CurrentMoveEnd(), {}, nullptr);
    co_return;
}

} // namespace TVX

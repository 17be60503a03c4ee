#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Curve.h"
#include "game/combat/hits/DamageInfo.h"
#include "game/core/Game.h"

namespace TVX {

class DODED_DashPoint;
class DODED_Entity;
class DODED_GuitarStringManager;
class DODED_ShockwaveController;
class DODED_State;
class FloatingChasingObjectManager;
class TVX_Event;

/// The rock singer's show. DODED has no brain: this plays an authored timeline of state assets, three data phases of
/// sequences, moving DODED along each state's curves, playing its clip, starting its attack by name, and running the
/// stage song, the lanes, the hit reactions, the trip back to the stage at a phase change, and the death.
class DODED_Controller : public Component {
public:
    enum class DODEDEntityStates {
        PreBattle,
        Stage,
        StageSong,
        ExitStage,
        ExitDrop,
        ExitAttack,
        ExitStun,
        Dash,
        DashAttack,
        AxeSpin,
        AxeCatch,
        Slash,
        Riff,
        Idle,
        StageEnter,
        Portal,
        Taunt,
        Tired,
        PortalAttack,
        Dead,
        JumpStart,
        AxeCatchWait,
        JumpLand,
        HitReaction,
        Count,
    };
    enum class DODEDEntityEntryConditional { Nothing, NearPlayer };

    struct DODED_State_Sequence {
        static void Describe(Type<DODED_State_Sequence>& type);

        /// For the people who write the timeline.
        std::string SequenceName;
        std::vector<Ref<DODED_State>> States;
    };

    struct DODED_StatePhases {
        static void Describe(Type<DODED_StatePhases>& type);

        /// The song to sing, and the riff's sound.
        int PhaseNumber = 0;
        std::vector<DODED_State_Sequence> Sequence;
        /// Where the phase goes on once its last sequence has ended.
        int RepeatsAt = 0;
    };

    static void Describe(Type<DODED_Controller>& type);

    /// The data phase for the body's stamina: above three quarters, above one quarter, the rest.
    DODED_StatePhases& GetCurrentPhase();
    /// Called by the body with every reaction it is asked for.
    void HitReaction(ReactionType hitType);
    /// Ends the current state at once: the thrown axe calls it when it has flown its route.
    void NEXTSTATE();
    void NEXTSEQUENCE();
    /// Drops the stamina just under the next data phase and starts the trip back to the stage.
    void NEXTPHASE();
    void StartBattle();
    Vec3 GetAxeGrabPosition() const { return _spinningAxeSpawnOffset; }

    void SummonFans();
    void LaunchGuitar();
    Ref<DODED_DashPoint> GetClosestDashPoint() const;
    void HandleEntityCanDamage();
    void HandleState();
    void HandleEntryState(DODEDEntityStates ignored = DODEDEntityStates::Count);
    void HandleExitState();
    void CheckExitToStage();

    // The attacks, started by name from the timeline with their one argument.
    Routine CoDoShockwave(std::string _arg);
    Routine CoSpawnRiffOrbs(std::string _amount);
    Routine CoSpawnSpinningAxe(std::string _phase);
    Routine CoDoPortalAttack(std::string _phase);
    Routine CoIndicatePortalEntrance(std::string _phase);

    Ref<DODED_State> CurrentState() const { return _currentState; }
    Ref<DODED_State> PreviousState() const { return _previousState; }
    const DODED_StatePhases& PhaseOne() const { return _phaseOne; }
    const DODED_StatePhases& PhaseTwo() const { return _phaseTwo; }
    const DODED_StatePhases& PhaseThree() const { return _phaseThree; }
    const DODED_StatePhases* CurrentPhase() const { return _currentPhase; }
    int SequenceCounter() const { return _sequenceCounter; }
    int StateCounter() const { return _stateCounter; }
    const std::vector<Ref<DODED_DashPoint>>& AxeRoute() const { return _dashPointSequence; }
    Ref<SceneObject> SpawnedSpinningAxe() const { return _spawnedSpinningAxe; }
    Ref<DODED_GuitarStringManager> SongManager() const { return _songManager; }
    /// The players that the attacks aim at, those who are still in the scene.
    std::vector<Ref<SceneObject>> LivePlayers() const;
    /// DODED's facing as the timeline writes it: +1 looks left, where the stage's crowd is.
    int XScale() const;
    void SetXScale(int scale);

    Ref<DODED_State> _hurtState;
    Ref<DODED_State> _stageEnterState;
    Ref<DODED_State> _stageLandState;
    Ref<DODED_State> _deathState;
    std::vector<Ref<DODED_State>> HitReactionStates() const;

    float _riffOrbSpawnDelay = 0.05f;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Check() override;

    void CheckAxeRoutes() const;
    Routine CoStartUp();
    Routine CoWaitAfterDeath();

    bool PlayersPresent() const;
    void RebuildPlayers();
    /// A random player still in the scene, or none.
    Ref<SceneObject> RandomPlayer() const;
    void SetCurrentPhase(DODED_StatePhases& phase) { _currentPhase = &phase; }
    /// Makes the first state of the phase's first sequence current, without entering it.
    void TakeFirstState(DODED_StatePhases& phase);
    static void ResetPhaseStates(DODED_StatePhases& phase);
    /// Makes the state current, restarted where DODED stands, and enters it.
    void Begin(Ref<DODED_State> state);
    void AdvanceCounters();
    Ref<DODED_State> StateAtCounters() const;
    void EnterKind(DODED_State& state);
    /// The stage's kinds, which start and stop songs and crowd; false for the others.
    bool EnterShowKind(DODED_State& state);
    void EnterFightKind(DODED_State& state);
    void EnterDash(DODED_State& state);
    void SetDestination(DODED_State& state, Vec3 destination, bool copy) const;
    /// Turns DODED by where it is going, unless the way is too short; `sign` -1 turns it away.
    void FaceDestination(Vec3 destination, bool deadZone, int sign);
    void BuildAxeRoute();
    /// A random neighbour of the dash point nearest DODED, or none.
    Ref<DODED_DashPoint> NextDashPoint() const;
    void ReturnFromReaction();
    void CheckDeath();
    void StepSlowMotion();
    void SilenceWhenEveryoneIsDown() const;
    /// Stops the song, the band and the crowd.
    void SilenceStage() const;
    /// Puts the body's clip back after its own reaction states have replaced it.
    void KeepBodyClip();
    /// The point where the current move state ends.
    Vec3 CurrentMoveEnd() const;

    Ref<TVX_Event> _onDeathEvent;
    DODED_StatePhases _phaseOne;
    DODED_StatePhases _phaseTwo;
    DODED_StatePhases _phaseThree;
    Ref<DODED_State> _currentState;
    DODED_StatePhases* _currentPhase = nullptr;
    std::vector<Ref<DODED_DashPoint>> _dashPositions;
    Ref<DODED_ShockwaveController> _shockwaveController;
    Ref<DODED_GuitarStringManager> _songManager;
    Ref<Template> _riffOrb;
    Ref<Template> _spinningAxe;
    Vec3 _spinningAxeSpawnOffset;
    Ref<Template> _portalIndicator;
    Ref<Template> _portalShockwaveAttack;
    float _slowMoTime = 1;
    Curve _slowMoCurve;
    Ref<Template> _slowMoParticles;
    EventPath _jumpOffStage;
    EventPath _landHard;
    EventPath _riffPhaseTwoSFX;
    EventPath _riffPhaseThreeSFX;
    Ref<DODED_State> _GetHitNormal_NoGuitar;
    Ref<DODED_State> _GetHitMedium_NoGuitar;
    Ref<DODED_State> _GetHitHeavy_NoGuitar;
    Ref<DODED_State> _GetHitNormal_HasGuitar;
    Ref<DODED_State> _GetHitMedium_HasGuitar;
    Ref<DODED_State> _GetHitHeavy_HasGuitar;
    std::vector<Ref<FloatingChasingObjectManager>> _FanSummon_Phase;

    int _sequenceCounter = 0;
    int _stateCounter = 0;
    Ref<DODED_State> _previousState;
    bool _doingAxeSpin = false;
    std::vector<Ref<DODED_DashPoint>> _dashPointSequence;
    int _dashPointCounter = 0;
    int _dashDirection = 1;
    bool _goingBackToStage = false;
    Vec3 _startBattleStartPosition;
    Ref<DODED_Entity> _entity;
    std::vector<Ref<SceneObject>> _players;
    Ref<SceneObject> _spawnedSpinningAxe;
    float _slowMoTimer = 0;
    std::string _currentStateName;
    float _currentStateTime = 0;
    /// Where a state that is no move holds DODED.
    Ref<DODED_State> _heldState;
    Vec3 _holdPosition;
    /// The body state that was playing last frame, so that a new one can be told.
    std::string _bodyStateSeen;
};

} // namespace TVX

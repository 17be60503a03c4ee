#pragma once

#include <optional>

#include "game/core/Game.h"

namespace TVX {

class Climable;
class CombatEntity;

/// Knows the climbable that a fighter touches or stands above, and moves the fighter while it climbs.
class Climb {
public:
    static void Describe(Type<Climb>& type);

    void SetCombatEntity(CombatEntity& owner) { _combatEntity = &owner; }

    bool CanClimb() const;
    bool CanClimbDown() const;
    void Start();
    void End();
    /// Once a physics step, before steering.
    void Update();
    /// Looks for a climbable below the feet.
    bool ClimbDownProbe();

    void TouchClimableSurface(Ref<Climable> surface);
    void UntouchClimableSurface();
    /// The height of the current climbable's top, or 0.
    float ClimableHeight() const;
    /// The middle of the current climbable's front.
    std::optional<Vec3> ClimablePos() const;

    /// Once a frame.
    void OnUpdate_TrackLastClimb() { _lastClimbCount += Time::DeltaTime(); }
    void ResetClimbCount() { _lastClimbCount = 0; }

    /// How far below the top a climber's feet are when it starts to pull itself over.
    float ClimbTopOffset = 1.6f;
    float ClimbSpeed = 1.5f;
    Ref<Climable> CurrentClimable;
    bool TouchingClimbSurface = false;
    bool ProbeDownTouching = false;
    bool IsClimbing = false;
    /// Refuses to climb until the fighter has landed.
    bool FallNoClimb = false;

private:
    bool WantsToClimb(int verticalDir) const;
    void Move();
    void Animate();

    CombatEntity* _combatEntity = nullptr;
    bool _pausedAnim = false;
    /// The way to face when the climb ends.
    int _facing = 1;
    /// Seconds since the last climb ended.
    float _lastClimbCount = 0;
};

} // namespace TVX

#include "game/space/entity/Climb.h"

#include <span>

#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/core/input/CombatInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/space/entity/ProbeHits.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"
#include "game/world/Climable.h"

namespace TVX {
namespace {

/// How much of a climbable has to lie above the feet.
constexpr float kLeastClimb = 0.5f;
/// An enemy climbs only where its path rises or falls this much, and not again for this many seconds.
constexpr float kLeastPathStep = 0.2f;
constexpr float kEnemyRest = 2;
constexpr float kProbeStart = 0.5f;
constexpr float kProbeLength = 2.5f;
constexpr float kLeastAnimatedSpeed = 0.3f;

/// A grounded fighter probes below its feet as its step begins and again on finding the ground in the same step,
/// mostly from the same place. Ladders are scenery and nothing else counts, so the second probe from where the first
/// was cast finds the first one's ladder, unless the first ran out of room for its hits.
struct LastProbe {
    const Climb* climber = nullptr;
    /// The step: the frame, and how many more steps it owes.
    int64_t frame = -1;
    double stepsOwed = 0;
    bool inStep = false;
    Vec3 start{};
    Ref<Climable> found;

    bool Answers(const Climb& asker, Vec3 from) const {
        const Clock& clock = Clock::Get();
        return climber == &asker && frame == Time::FrameCount() && stepsOwed == clock.stepsOwed &&
               inStep == clock.inPhysicsStep && start == from;
    }
};
LastProbe s_lastProbe;

} // namespace

void Climb::Describe(Type<Climb>& type) {
    type.Field("ClimbTopOffset", &Climb::ClimbTopOffset).Field("ClimbSpeed", &Climb::ClimbSpeed);
}

bool Climb::CanClimb() const {
    return TouchingClimbSurface && WantsToClimb(1) &&
           CurrentClimable->Bounds().max.y - _combatEntity->Position().y > kLeastClimb;
}

bool Climb::CanClimbDown() const {
    return ProbeDownTouching && WantsToClimb(-1);
}

bool Climb::WantsToClimb(int verticalDir) const {
    if (!CurrentClimable || FallNoClimb || _combatEntity->CombatInput->VerticalDir != verticalDir) return false;
    if (!dynamic_cast<const EnemyEnitity*>(_combatEntity)) return true;
    const auto agent = _combatEntity->GetComponentInChildren<EnemyNavMeshAgent>();
    return agent && agent->DoPathChangeYPosition(kLeastPathStep) && _lastClimbCount >= kEnemyRest;
}

void Climb::Start() {
    CombatEntity& owner = *_combatEntity;
    _pausedAnim = false;
    owner.EntityPhysics.Velocity = {};
    owner.EntityPhysics.Acceleration = {};
    owner.ResetFrameVelocity();
    owner.CombatInput->SetInputsToZero();
    owner.GetRigidBody()->SetVelocity({});
    _facing = owner.Facing.FacingSign();
    IsClimbing = true;
}

void Climb::End() {
    _combatEntity->GetAnimator()->SetSpeed(1);
    _combatEntity->Facing.SetFacingFromSign(_facing);
    IsClimbing = false;
    ResetClimbCount();
}

void Climb::Update() {
    if (_combatEntity->IsGrounded) {
        FallNoClimb = false;
        ClimbDownProbe();
    } else {
        ProbeDownTouching = false;
    }
    if (!IsClimbing || !CurrentClimable) return;
    Move();
    Animate();
}

void Climb::Move() {
    CombatEntity& owner = *_combatEntity;
    const CombatInput& input = *owner.CombatInput;
    owner.EntityPhysics.ApplyGravity = false;
    owner.EntityPhysics.SetVelocityY(0);
    owner.ResetFrameVelocity();

    Vec2 request = ClimbSpeed * Vec2(input.HorizontalDir, input.VerticalDir);
    if (CurrentClimable->LockPlayerX) {
        owner.SetPosition({CurrentClimable->Bounds().Center().x, owner.Position().y, owner.Position().z});
        owner.EntityPhysics.SetVelocityX(0);
        request.x = 0;
    }
    owner.SetFrameVelocity(request.x, request.y, 0);
    if (input.HorizontalDir != 0) _facing = input.HorizontalDir;
}

/// The clip runs in every second step, and only while the climber moves.
void Climb::Animate() {
    const bool advances = _pausedAnim && glm::length(_combatEntity->FrameVelocity) > kLeastAnimatedSpeed;
    _combatEntity->GetAnimator()->SetSpeed(advances ? 1 : 0);
    _pausedAnim = !advances;
}

bool Climb::ClimbDownProbe() {
    const Vec3 start = _combatEntity->Position() + kUp * kProbeStart;
    ProbeDownTouching = false;
    if (s_lastProbe.Answers(*this, start)) {
        if (s_lastProbe.found) CurrentClimable = s_lastProbe.found;
        ProbeDownTouching = s_lastProbe.found != nullptr;
        return ProbeDownTouching;
    }
    // Most fighters stand nowhere near a ladder, and their ray could meet none.
    const Bounds reach{start - kUp * kProbeLength, start};
    const std::span<CastHit> hits = Climable::AnyWithin(reach)
                                        ? Physics::RaycastAll(start, -kUp, kProbeLength, s_probeHits, Layer())
                                        : std::span<CastHit>();
    Ref<Climable> below;
    for (const CastHit& hit : hits) {
        if ((below = Climable::GetClimableFromCollider(hit.collider))) break;
    }
    if (below) {
        CurrentClimable = below;
        ProbeDownTouching = true;
    }
    s_lastProbe = {};
    if (hits.size() < s_probeHits.size()) {
        const Clock& clock = Clock::Get();
        s_lastProbe = {this, Time::FrameCount(), clock.stepsOwed, clock.inPhysicsStep, start, below};
    }
    return ProbeDownTouching;
}

void Climb::TouchClimableSurface(Ref<Climable> surface) {
    CurrentClimable = surface;
    TouchingClimbSurface = true;
}

void Climb::UntouchClimableSurface() {
    CurrentClimable = nullptr;
    TouchingClimbSurface = false;
}

float Climb::ClimableHeight() const {
    return CurrentClimable ? CurrentClimable->Height : 0;
}

std::optional<Vec3> Climb::ClimablePos() const {
    if (!CurrentClimable) return std::nullopt;
    const Bounds bounds = CurrentClimable->Bounds();
    return Vec3(bounds.Center().x, bounds.Center().y, bounds.min.z);
}

} // namespace TVX

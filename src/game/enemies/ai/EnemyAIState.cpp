/*
 * Steers an enemy by pressing its pad, and holds what the brain states have in common. Two kinds
 * of steering share the same checks: DoNavMesh_AgentMove follows the corners of a path, and the
 * DoInputToMove methods head straight for a band or a spot. Both reduce the way to go to -1, 0 or
 * 1 on each axis, drop an axis that leads into a pit or, in some cases, over a mesh edge, and
 * return true while there is still way to go. OnEnter must run before any steering, as it resets
 * the pad and the memory of the last position.
 */
#include "game/enemies/ai/EnemyAIState.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/navigation/Navigation.h"
#include "game/enemies/NPCEntity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"
#include "game/world/Climable.h"

namespace TVX {
namespace {

const Layer kSceneryLayer("Default");
const LayerMask kPitProbeLayers{Layer("DetectEntity"), kSceneryLayer};
constexpr std::string_view kNoWalkTag = "Raycast_AIWalk";
constexpr std::string_view kZombieClass = "ZombieSchoolBoy";

// A pit probe starts half a unit above the spot under test, so that a floor level with the enemy
// is still hit from above. The two steps say how far ahead of the enemy that spot lies on each
// axis.
constexpr float kPitProbeHeight = 0.5f;
constexpr float kPitProbeLength = 1000;
constexpr float kPitProbeStepX = 0.5f;
constexpr float kPitProbeStepZ = 0.35f;

/// Beside the target, where the ray to a destination starts; farther out from a climbing player.
constexpr float kBesideTarget = 0.05f;
constexpr float kBesideClimbingPlayer = 0.51f;
/// The anchor is lifted off the floor so that a wall test does not graze it.
constexpr float kAnchorLift = 0.01f;
constexpr float kCornerTolerance = 0.1f;
constexpr float kDepthTolerance = 0.01f;
constexpr float kArrivedTolerance = 0.05f;
constexpr float kDestinationReach = 0.1f;
constexpr float kClimbTopMargin = 0.15f;
/// Seconds without a step of progress, pressing on, before the way counts as barred. Longer than a landing or a
/// stagger.
constexpr float kLongestHold = 0.75f;

// How far ahead the mesh is tested for an edge, per axis. Townsfolk look only 0.1 ahead and so can
// walk closer to an edge than other enemies.
struct ProbeStep {
    float x;
    float z;
};
constexpr ProbeStep kEnemyStep{0.5f, 0.2f};
constexpr ProbeStep kTownsfolkStep{0.1f, 0.1f};

/// A wall on the band's side of the anchor leaves no room there, so the band goes to the other side.
void KeepBandClearOfWalls(Vec3 anchor, float& min, float& max) {
    const Vec3 lifted = anchor + Vec3(0, kAnchorLift, 0);
    // The ray ends at the band's near edge, which is max for a band on the left and min for one on
    // the right. With a wall in between, a band of 1.25 to 2 becomes -2 to -1.25, which keeps min
    // below max.
    const Vec3 bandSide = lifted + Vec3(max < 0 ? max : min, 0, 0);
    if (Physics::Linecast(lifted, bandSide, kSceneryLayer, Triggers::Ignore)) {
        const float nearSide = min;
        min = -max;
        max = -nearSide;
    }
}

/// Within about 25 degrees of square to the move: a wall or a drop ahead.
constexpr float kFacingTheMove = 0.9f;

// The sign of a difference, with a dead zone so that small offsets do not make the enemy jitter:
// with a tolerance of 0.1, 0.05 gives 0 and -0.3 gives -1.
int DirectionBeyond(float difference, float tolerance) {
    if (difference > tolerance) return 1;
    if (difference < -tolerance) return -1;
    return 0;
}

} // namespace

void EnemyAIState::SetOwner(Ref<Component> owner) {
    IState::SetOwner(owner);
    _enemy = owner.As<EnemyEnitity>();
}

// Null without an owner. The component lookup serves an owner that is no enemy, or an enemy that
// has no input of its own yet.
Ref<EnemyInput> EnemyAIState::EnemyInput() const {
    if (!Owner()) return nullptr;
    // The input that an enemy found on waking stays the first on its object for as long as it lives.
    if (const Ref<EnemyEnitity> enemy = Enemy(); enemy && enemy->Input()) return enemy->Input();
    return Owner()->GetComponent<TVX::EnemyInput>();
}

Ref<EnemyNavMeshAgent> EnemyAIState::NavMeshAgent() const {
    const Ref<EnemyEnitity> enemy = Enemy();
    return enemy ? enemy->mNavMeshAgent : nullptr;
}

Ref<CombatEntity> EnemyAIState::Target() const {
    const Ref<EnemyEnitity> enemy = Enemy();
    return enemy ? enemy->GetTarget() : nullptr;
}

bool EnemyAIState::IsClimbing() const {
    return Enemy()->Climb.IsClimbing;
}

// Lets go of the run button and centres the pad, so a derived OnEnter that moves the pad must call
// this first or lose its move.
void EnemyAIState::OnEnter() {
    if (PitFallRaycastLayer == LayerMask()) PitFallRaycastLayer = kPitProbeLayers;
    const Ref<EnemyEnitity> enemy = Enemy();
    if (!enemy) return;
    SetLastPosOnEnter(enemy->Position());
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) {
        pad->ToggleInput(EnemyInput::typeOfInput::Run, false);
        pad->Move(0, 0);
    }
    // Gravity and the old path are reset only for a state that names an entry animation; the
    // others keep both as they were.
    if (EnterAnim().empty()) return;
    enemy->PlayAnimation(EnterAnim());
    enemy->EntityPhysics.ApplyGravity = true;
    if (const Ref<EnemyNavMeshAgent> agent = NavMeshAgent()) agent->ResetPath();
}

// The role is read first because that may bring a new target; the enemy goes idle only if it still
// has none.
void EnemyAIState::LoseTarget() {
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) {
        pad->ToggleInput(EnemyInput::typeOfInput::Run, false);
        pad->Move(0, 0);
    }
    ReadRoleAgain();
    if (!Target()) ChangeState<AI_Idle>();
}

void EnemyAIState::ReadRoleAgain() const {
    if (const Ref<EnemyEnitity> enemy = Enemy()) enemy->ChangeState_GoToTargetBaseOnIndexOfAttackBy(true);
}

// Steering along a path

bool EnemyAIState::NavMesh_NavMeshAgentMove(float min, float max, MyFailedCalculatedFunction fallback,
                                            bool bIncludeJump, Vec3 overridePosition) {
    return DoNavMesh_AgentMove(min, max, true, overridePosition, fallback, bIncludeJump, false);
}

bool EnemyAIState::NavMesh_NavMeshAgentMove(float min, float max, MyFailedCalculatedFunction fallback,
                                            bool bIncludeJump, bool bForceCalculation) {
    return DoNavMesh_AgentMove(min, max, false, {}, fallback, bIncludeJump, bForceCalculation);
}

// One frame of following a path: search again if it is this agent's turn, fall back to plain
// steering if the last search failed, otherwise press towards the next corner. True means still on
// the way. False covers arrival, a barred way, and a missing agent or target, so a caller cannot
// take it as proof of arrival.
bool EnemyAIState::DoNavMesh_AgentMove(float min, float max, bool bOverridePos, Vec3 vec3OverridePos,
                                       MyFailedCalculatedFunction fallback, bool bIncludeJump, bool bForceCalculation) {
    EnemyEnitity& enemy = *Enemy();
    const Ref<CombatEntity> target = Target();
    const Ref<EnemyNavMeshAgent> agent = NavMeshAgent();
    if ((!bOverridePos && !target) || !agent) return false;

    const Vec3 anchor = bOverridePos ? vec3OverridePos : target->Position();
    // Only a new path and the steering without one use the band, and most frames take neither.
    bool bBandPlaced = false;
    // Placed at most once a call, since the search and the fallback may both ask for it. A second
    // test on a mirrored band with a wall on that side too would flip it back, and the two would
    // use different bands.
    const auto placeBand = [&] {
        if (!std::exchange(bBandPlaced, true)) KeepBandClearOfWalls(anchor, min, max);
    };

    const bool bIsZombie = enemy.ClassName == kZombieClass;
    const bool bOnFoot = enemy.IsGrounded || enemy.Climb.IsClimbing;
    // The turn is asked for only on foot, because && stops before TakePathTurn in mid-air; a
    // jumping enemy keeps the path it has.
    if (bOnFoot && agent->TakePathTurn(bForceCalculation)) {
        placeBand();
        const Vec3 destination = bOverridePos ? vec3OverridePos : GetDestinationOfNavmeshFromTarget(min, max);
        agent->SearchPath(destination, bIncludeJump && !bIsZombie, true);
    }
    if (!agent->IsLastCalculationSuccessful && fallback &&
        (enemy.IsGrounded || enemy.Fsm->IsCurrentState<EnemyClimb>())) {
        placeBand();
        // The fallback takes over the whole frame, so its result is returned as it is. For
        // DoInputToMoveInRange_Outside the last two numbers mean passing the target at least 1
        // away in depth.
        return (this->*fallback)(enemy.GetObject(), anchor, min, max, 0.2f, true, 0, 1);
    }

    std::optional<NavArea> area;
    // DoWeSwitchLocation fills in area as it answers, and the branch below reads it as well. An
    // area left empty matches neither kind.
    if (agent->DoWeSwitchLocation(area) && area == NavArea::Jump && !bIsZombie) {
        enemy.SetJumpImpulse(EnemyEnitity::enum_JumpImpulse::Navigation);
        EnemyInput()->Jump_Max();
    } else if (area == NavArea::Climb) {
        agent->ResetTimer();
    }

    const Vec3 own = enemy.Position();
    const Vec3 corner = agent->GetNextCorner();
    int h = DirectionBeyond(corner.x - own.x, kCornerTolerance);
    int v = 0;
    if (enemy.Climb.IsClimbing) {
        // On a climbable v means up and down instead of depth, and is worked out from height. A
        // corner at a lower z then overrides it with down.
        v = ClimbDirection(own.y - corner.y, kDepthTolerance);
        if (corner.z - own.z < -kDepthTolerance) v = -1;
    } else {
        v = DirectionBeyond(corner.z - own.z, kDepthTolerance);
        // Pits are not checked while touching a climbable.
        if (enemy.Climb.TouchingClimbSurface) {
            if (!enemy.IsGrounded && v == 0 && corner.y >= own.y) v = 1;
        } else {
            CheckForPitMovement(v, h);
        }
    }

    // With two points or fewer no corner is left to round, so the destination itself decides when
    // to stop. Height and depth must both match before v is dropped, because v stands for either.
    if (agent->GetPath().size() <= 2) {
        const Vec3 destination = agent->GetDestination();
        if (std::abs(own.y - destination.y) < kArrivedTolerance && std::abs(own.z - destination.z) < kArrivedTolerance)
            v = 0;
        if (std::abs(own.x - destination.x) < kArrivedTolerance) h = 0;
    }
    // Drops one axis at most: when height and depth already match the corner, x is left to finish,
    // and otherwise a matching x leaves v to finish.
    if (std::abs(own.z - corner.z) < kArrivedTolerance && std::abs(own.y - corner.y) < kArrivedTolerance) {
        v = 0;
    } else if (std::abs(own.x - corner.x) < kArrivedTolerance) {
        h = 0;
    }

    // The move is given up along the axis whose own ray meets the edge; an edge only on the diagonal stops neither.
    switch (MeshEdgeAhead(h, v, true)) {
        case MeshEdge::AcrossX: h = 0; break;
        case MeshEdge::AcrossZ: v = 0; break;
        case MeshEdge::None:
        case MeshEdge::Diagonal: break;
    }

    // Sent even when both are 0, so that the pad is centred before this returns false.
    EnemyInput()->Move(h, v);
    if (h == 0 && v == 0) return false;
    // The way on is barred, and the state moves on rather than press against it for ever.
    if (IsHeldInPlace(own, *enemy.Fsm)) return false;
    return !agent->AtDestination(kDestinationReach);
}

Vec3 EnemyAIState::GetDestinationOfNavmeshFromTarget(float min, float max) {
    const Ref<EnemyEnitity> enemy = Enemy();
    const Ref<CombatEntity> target = Target();
    if (!target) return GetDestinationOfNavmeshFromTarget_vec3Return = enemy->Position();

    const Vec3 at = target->Position();
    // Not std::clamp: a band authored the wrong way round must still give a place, the lower bound winning.
    const float x = enemy->Position().x;
    Vec3 destination{x <= at.x + min ? at.x + min : x >= at.x + max ? at.x + max : x, at.y, at.z};
    const bool bClimbingPlayer = target->Fsm && target->Fsm->IsCurrentState<PlayerClimb>();
    const float beside = bClimbingPlayer ? kBesideClimbingPlayer : kBesideTarget;
    const Vec3 from = at + Vec3(destination.x >= at.x ? beside : -beside, 0, 0);
    // If the mesh ends between the target and the band, the destination is pulled in to that edge,
    // so it stays on the target's side of it.
    if (const auto edge = Navigation::Raycast(from, destination)) destination = edge->position;
    return GetDestinationOfNavmeshFromTarget_vec3Return = destination;
}

// A normal straight along the move gives 1 and counts. A wall slanting at 45 degrees gives about
// 0.71 and does not, so the enemy may slide along it.
bool EnemyAIState::StandsAcross(float normalAlongMove) {
    return std::abs(normalAlongMove) > kFacingTheMove;
}

bool EnemyAIState::NavMeshRayCheckDirection(int h, int v, bool CheckForStrightLineOnNavmesh) const {
    return MeshEdgeAhead(h, v, CheckForStrightLineOnNavmesh) != MeshEdge::None;
}

EnemyAIState::MeshEdge EnemyAIState::MeshEdgeAhead(int h, int v, bool CheckForStrightLineOnNavmesh) const {
    const Ref<EnemyNavMeshAgent> agent = NavMeshAgent();
    // A path with more than two points skips the rays when the caller asks for this.
    if (CheckForStrightLineOnNavmesh && agent && agent->GetPath().size() > 2) return MeshEdge::None;

    const EnemyEnitity& enemy = *Enemy();
    const ProbeStep step = enemy.IsTownsfolk() ? kTownsfolkStep : kEnemyStep;
    const Vec3 own = enemy.Position();
    const auto edgeTowards = [&](Vec3 offset) { return Navigation::Raycast(own, own + offset); };
    if (h != 0) {
        const auto edge = edgeTowards({static_cast<float>(h) * step.x, 0, 0});
        if (edge && StandsAcross(edge->normal.x)) return MeshEdge::AcrossX;
    }
    if (v != 0) {
        const auto edge = edgeTowards({0, 0, static_cast<float>(v) * step.z});
        if (edge && StandsAcross(edge->normal.z)) return MeshEdge::AcrossZ;
    }
    // Tried only after both single axes have passed, and without a test of the normal: any edge on
    // the slant counts.
    const bool diagonal =
        h != 0 && v != 0 && edgeTowards({static_cast<float>(h) * step.x, 0, static_cast<float>(v) * step.z});
    return diagonal ? MeshEdge::Diagonal : MeshEdge::None;
}

// Steering without a path

bool EnemyAIState::DoInputToMoveInRange(bool bTrackZ, Vec3 own, Vec3 target, float min, float max, float offsetZ) {
    // With the target at 10 and a band of -2 to -1.25, the enemy walks right below 8, left above
    // 8.75, and stands in between.
    int h = own.x < target.x + min ? 1 : own.x > target.x + max ? -1 : 0;
    int v = 0;
    if (IsClimbing()) {
        v = ClimbDirection(own.y - target.y, offsetZ);
    } else if (bTrackZ) {
        v = -DirectionBeyond(own.z - target.z, offsetZ);
        CheckForPitMovement(v, h);
    }
    if (!Enemy()->IsTownsfolk() && NavMeshRayCheckDirection(h, v, false)) return false;

    EnemyInput()->Move(h, v);
    if (h == 0 && v == 0) return false;
    // An enemy that has not moved since the last call reports false, so its state does not wait
    // for ever on a blocked way.
    return !CheckIsLastPos(own);
}

// Takes its arguments in the order in which a fallback is called; the last two matter only to the
// outside version below.
bool EnemyAIState::DoInputToMoveInRange(SceneObject& me, Vec3 target, float min, float max, float offsetZ, bool bTrackZ,
                                        float /*fMoveZAwayIfCloseX*/, float /*fMoveFarAwayFromZ*/) {
    return DoInputToMoveInRange(bTrackZ, me.Position(), target, min, max, offsetZ);
}

bool EnemyAIState::DoInputToMoveInRange_Outside(SceneObject& me, Vec3 target, float min, float max, float offsetZ,
                                                bool bTrackZ, float fMoveZAwayIfCloseX, float fMoveFarAwayFromZ) {
    const Vec3 own = me.Position();
    int h = own.x < target.x + min ? 1 : own.x > target.x + max ? -1 : 0;
    int v = 0;
    if (bTrackZ) {
        const float dz = own.z - target.z;
        // On its way to the far side it steps out of the target's lane rather than walk into it.
        const bool bMustPassTarget = (h == -1 && max < 0 && own.x > target.x + max + fMoveZAwayIfCloseX) ||
                                     (h == 1 && min > 0 && own.x < target.x + min - fMoveZAwayIfCloseX);
        if (bMustPassTarget) {
            // With the target at x 10, a band of -6 to -5 and the enemy at 12, it must pass. At a
            // depth difference of 0.3 and a limit of 1 it moves away in depth until it is 1 apart.
            // At exactly level it goes towards higher z.
            if (std::abs(dz) < fMoveFarAwayFromZ) v = dz < 0 ? -1 : 1;
        } else if (IsClimbing()) {
            v = ClimbDirection(own.y - target.y, offsetZ);
        } else {
            v = -DirectionBeyond(dz, offsetZ);
            CheckForPitMovement(v, h);
        }
    }
    EnemyInput()->Move(h, v);
    if (h == 0 && v == 0) return false;
    return !CheckIsLastPos(own);
}

bool EnemyAIState::DoInputToMoveToLocation(Vec3 current, Vec3 target, float fOffset_X, float fOffset_Z) {
    int h = -DirectionBeyond(current.x - target.x, fOffset_X);
    int v = 0;
    if (IsClimbing()) {
        v = ClimbDirection(current.y - target.y, fOffset_Z);
    } else {
        v = -DirectionBeyond(current.z - target.z, fOffset_Z);
        CheckForPitMovement(v, h);
    }
    EnemyInput()->Move(h, v);
    if (CheckIsLastPos(current)) return false;
    return h != 0 || v != 0;
}

// dy is the enemy's height minus the goal's, so a negative value means the goal is above. Only the
// way up can be refused.
int EnemyAIState::ClimbDirection(float dy, float tolerance) const {
    if (dy < -tolerance) return CanClimbUpTop() ? 1 : 0;
    if (dy > tolerance) return -1;
    return 0;
}

// Pits and climbables

void EnemyAIState::CheckForPitMovement(int& vertical, int& horizontal) {
    const Vec3 own = Enemy()->Position();
    const auto climbableInFront = [&] {
        return std::abs(vertical) == 1 && CheckForClimable(static_cast<float>(vertical));
    };
    const float stepX = static_cast<float>(horizontal) * kPitProbeStepX;

    if (vertical != 0 && IsNoWalkSurfaceBelow(own + Vec3(0, 0, static_cast<float>(vertical) * kPitProbeStepZ)) &&
        !climbableInFront()) {
        vertical = 0;
    }
    if (horizontal == 0) return;
    if (IsNoWalkSurfaceBelow(own + Vec3(stepX, 0, 0))) {
        horizontal = 0;
    } else if (vertical != 0 &&
               IsNoWalkSurfaceBelow(own + Vec3(stepX, 0, static_cast<float>(vertical) * kPitProbeStepZ)) &&
               !climbableInFront()) {
        vertical = horizontal = 0;
    }
}

bool EnemyAIState::IsNoWalkSurfaceBelow(Vec3 point) {
    if (PitFallRaycastLayer == LayerMask()) PitFallRaycastLayer = kPitProbeLayers;
    const std::span<CastHit> hits = Physics::RaycastAll(point + Vec3(0, kPitProbeHeight, 0), -kUp, kPitProbeLength,
                                                        PitFallRaycastResults, PitFallRaycastLayer);
    // Only the topmost surface counts: a floor at height 0 over a no-walk surface at -5 can be
    // walked on. A spot with nothing below it is not reported either.
    const auto highest = std::ranges::max_element(hits, {}, [](const CastHit& hit) { return hit.point.y; });
    return highest != hits.end() && highest->collider->GetObject().Tag() == kNoWalkTag;
}

bool EnemyAIState::CheckForClimable(float /*fVertical*/) {
    const Vec3 own = Enemy()->Position();
    // Starts half a unit lower and deeper than the enemy and looks back one unit, whichever way it
    // means to go. It writes to the same result buffer as the pit probe, so hits from one must be
    // read before the other runs.
    const std::span<CastHit> hits =
        Physics::RaycastAll(own + Vec3(0, -0.5f, 0.5f), -kForward, 1, PitFallRaycastResults, PitFallRaycastLayer);
    return std::ranges::any_of(
        hits, [](const CastHit& hit) { return Climable::GetClimableFromCollider(hit.collider.Get()) != nullptr; });
}

// Holds an enemy back only when it and its target are climbing the same thing. With a top at 5 and
// a ClimbTopOffset of 1, it may go up while below 3.85.
bool EnemyAIState::CanClimbUpTop() const {
    const Ref<EnemyEnitity> enemy = Enemy();
    const Ref<CombatEntity> target = Target();
    if (!target || !enemy->Climb.CurrentClimable || !target->Climb.CurrentClimable) return true;
    if (!enemy->Climb.IsClimbing || !target->Climb.IsClimbing) return true;
    if (enemy->Climb.CurrentClimable != target->Climb.CurrentClimable) return true;
    const float top = enemy->Climb.CurrentClimable->WorldHeight();
    return enemy->Position().y + enemy->Climb.ClimbTopOffset < top - kClimbTopMargin;
}

// Progress

bool EnemyAIState::CheckIsLastPos(Vec3 position) {
    if (position.x == mfLastX && position.z == mfLastZ) return true;
    mfLastX = position.x;
    mfLastZ = position.z;
    return false;
}

void EnemyAIState::SetLastPosOnEnter(Vec3 position) {
    // Shifted by 1 so that the first check after entry finds a different position and does not
    // take the enemy for stuck.
    mfLastX = position.x - 1;
    mfLastZ = position.z - 1;
    _heldFor = 0;
}

// Counts time only while the body is in a walking, running or carrying state; any other state or
// any change of position starts again from 0. At 60 updates a second it takes about 45 without
// movement to reach 0.75 seconds.
bool EnemyAIState::IsHeldInPlace(Vec3 position, const Fsm& body) {
    const bool bWalking = body.IsCurrentStateAny<EnemyWalk, EnemyRun, EnemyObjectCarryWalk, EnemyObjectCarryRun>();
    if (!bWalking || position != _heldAt) {
        _heldAt = position;
        _heldFor = 0;
        return false;
    }
    _heldFor += Time::DeltaTime();
    return _heldFor >= kLongestHold;
}

void EnemyAIState::DebugLog(std::string_view text) const {
    Log::Info("EnemyAIState = {}", text);
}

} // namespace TVX

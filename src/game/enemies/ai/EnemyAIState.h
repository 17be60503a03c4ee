#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/physics/Physics.h"
#include "game/core/fsm/IState.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

class EnemyInput;
class EnemyNavMeshAgent;

/// A state of an enemy's brain. It decides and then tilts directions and presses buttons on the enemy's pad; the
/// shared steps below turn "get there" into pad directions that follow the navigation mesh and keep out of pits.
class EnemyAIState : public IState {
public:
    /// Steers without a path, towards the band (min, max) in x beside `target`. The last two are how far in x the
    /// enemy still has to go round the target before it steps aside in depth, and how far it steps aside.
    using MyFailedCalculatedFunction = bool (EnemyAIState::*)(SceneObject& me, Vec3 target, float min, float max,
                                                              float offsetZ, bool bTrackZ, float fMoveZAwayIfCloseX,
                                                              float fMoveFarAwayFromZ);

    void SetOwner(Ref<Component> owner) override;
    Ref<EnemyEnitity> Enemy() const { return _enemy; }
    Ref<TVX::EnemyInput> EnemyInput() const;
    Ref<EnemyNavMeshAgent> NavMeshAgent() const;
    virtual std::string_view EnterAnim() const { return {}; }

    void OnEnter() override;
    void OnUpdate() override {}
    void OnFixedUpdate() override {}
    void OnExit() override {}

    template <class T>
    void ChangeState(int priority = -1) const;
    template <class T>
    void ChangeState_NonStandard(int priority = -1) const;

    // Steering. Each writes the pad's directions and answers whether the enemy is still on its way.

    /// Follows a path to `overridePosition`.
    bool NavMesh_NavMeshAgentMove(float min, float max, MyFailedCalculatedFunction fallback, bool bIncludeJump,
                                  Vec3 overridePosition);
    /// Follows a path into the band (min, max) in x beside the target.
    bool NavMesh_NavMeshAgentMove(float min, float max, MyFailedCalculatedFunction fallback, bool bIncludeJump,
                                  bool bForceCalculation);
    bool DoNavMesh_AgentMove(float min, float max, bool bOverridePos, Vec3 vec3OverridePos,
                             MyFailedCalculatedFunction fallback, bool bIncludeJump, bool bForceCalculation);
    bool DoInputToMoveInRange(bool bTrackZ, Vec3 own, Vec3 target, float min, float max, float offsetZ);
    /// The same from where `me` stands, in the shape of a fallback.
    bool DoInputToMoveInRange(SceneObject& me, Vec3 target, float min, float max, float offsetZ, bool bTrackZ,
                              float fMoveZAwayIfCloseX, float fMoveFarAwayFromZ);
    /// Goes round the target in depth when the band lies on its far side.
    bool DoInputToMoveInRange_Outside(SceneObject& me, Vec3 target, float min, float max, float offsetZ, bool bTrackZ,
                                      float fMoveZAwayIfCloseX, float fMoveFarAwayFromZ);
    bool DoInputToMoveToLocation(Vec3 current, Vec3 target, float fOffset_X, float fOffset_Z);

    // Questions

    /// The point of the band nearest the enemy, pulled back to where the mesh ends; the enemy's own position without
    /// a target.
    Vec3 GetDestinationOfNavmeshFromTarget(float min, float max);
    /// Cancels a direction that would step onto ground tagged as no-walk, unless a climbable stands in front.
    void CheckForPitMovement(int& vertical, int& horizontal);
    /// A climbable just in front in depth.
    bool CheckForClimable(float fVertical);
    /// Keeps a climber from going over the top of the climbable that its target also climbs.
    bool CanClimbUpTop() const;
    /// Whether the mesh ends within a step in that direction.
    bool NavMeshRayCheckDirection(int h, int v, bool CheckForStrightLineOnNavmesh) const;
    /// Where the mesh ends within a step: across the move in x, across it in depth, or only on the diagonal.
    enum class MeshEdge { None, AcrossX, AcrossZ, Diagonal };
    MeshEdge MeshEdgeAhead(int h, int v, bool CheckForStrightLineOnNavmesh) const;
    /// Also remembers the position, when it differs.
    bool CheckIsLastPos(Vec3 position);
    /// So that the first step never looks stuck.
    void SetLastPosOnEnter(Vec3 position);
    void SetOnGroundNextState() {}
    void DebugLog(std::string_view text) const;

    bool bNavMesh_Jumping = false;
    Vec3 GetDestinationOfNavmeshFromTarget_vec3Return;
    float mfLastX = 0;
    float mfLastZ = 0;

protected:
    /// The target, which may have gone.
    Ref<CombatEntity> Target() const;
    /// Releases the pad and lets the role decide again; for a state whose target has gone.
    void LoseTarget();
    /// Asks the brain frame for the role that the enemy's place in its target's list gives it.
    void ReadRoleAgain() const;
    bool IsClimbing() const;
    /// Whether an edge of the mesh, by its normal's part along a move on one axis, stands across that move rather than
    /// along it. The mesh's outline cuts the corners of what it goes round at 45 degrees, and a move along a side
    /// passes such a corner.
    static bool StandsAcross(float normalAlongMove);

private:
    bool IsNoWalkSurfaceBelow(Vec3 point);
    /// The vertical direction for a climber that is `dy` above its goal.
    int ClimbDirection(float dy, float tolerance) const;
    /// Whether the enemy has walked on the spot for a while: held by something that the mesh does not know, such as a
    /// crate lying on the floor.
    bool IsHeldInPlace(Vec3 position, const Fsm& body);

    /// The owner as an enemy, which every step of a brain asks for.
    Ref<EnemyEnitity> _enemy;
    std::array<CastHit, 16> PitFallRaycastResults{};
    LayerMask PitFallRaycastLayer;
    Vec3 _heldAt;
    float _heldFor = 0;
};

template <class T>
void EnemyAIState::ChangeState(int priority) const {
    if (const Ref<EnemyEnitity> enemy = Enemy()) enemy->AI_ChangeState<T>(priority);
}

template <class T>
void EnemyAIState::ChangeState_NonStandard(int priority) const {
    if (const Ref<EnemyEnitity> enemy = Enemy()) enemy->AI_ChangeState_NonStandard<T>(priority);
}

} // namespace TVX

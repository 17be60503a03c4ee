/*
 * Drives a townsperson through three brain states that hand over to one another. Standing counts
 * fixed steps, then starts a stroll or asks NPCEntity for a waypoint. A stroll is ended from
 * outside, by NPCEntity's collision handler, while the walk to a waypoint ends itself. Both
 * walking states steer through the input pad and must zero it on exit, or the last direction would
 * stay on it.
 */
#include "game/enemies/NPCBrainStates.h"

#include "game/enemies/NPCEntity.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"

namespace TVX {
namespace {

/// How long a townsperson stands before it sets off again.
constexpr float kStandTime = 2;
/// Near enough to a waypoint along x.
constexpr float kWaypointReach = 0.1f;

} // namespace

Ref<NPCEntity> NPC_AI_State::NPC() const {
    return Owner().As<NPCEntity>();
}

void NPC_AI_StandStill::OnEnter() {
    NPC_AI_State::OnEnter();
    fTimePassed = 0;
    bStop = false;
}

void NPC_AI_StandStill::OnFixedUpdate() {
    const Ref<NPCEntity> npc = NPC();
    // After a change of state has been requested, bStop keeps later steps from requesting it
    // again; OnEnter clears it.
    if (!npc || bStop || npc->StandsStill()) return;
    fTimePassed += Time::FixedDeltaTime();
    if (fTimePassed <= kStandTime) return;
    switch (npc->_WhatActionDoesNPCTake) {
        case NPCEntity::NPC_Actions::WalkInOneDirection_TurnArround:
            ChangeState<NPC_AI_MoveForward>();
            bStop = true;
            break;
        case NPCEntity::NPC_Actions::SpecialWayPoint:
            // Every waypoint may be taken; then it asks again two seconds later.
            if (npc->FindDestinationAndGo()) {
                bStop = true;
            } else {
                fTimePassed = 0;
            }
            break;
        default: break;
    }
}

void NPC_AI_MoveForward::OnEnter() {
    NPC_AI_State::OnEnter();
    const Ref<NPCEntity> npc = NPC();
    // Zero means that no direction is set yet. Later strolls find the value that OnExit turned
    // round.
    if (npc && npc->_NPC_DirectionToWalk == 0) npc->_NPC_DirectionToWalk = npc->Facing.FacingSign();
}

void NPC_AI_MoveForward::OnFixedUpdate() {
    const Ref<NPCEntity> npc = NPC();
    // The type needs its namespace because the member function EnemyInput() hides it here.
    if (const Ref<TVX::EnemyInput> pad = EnemyInput(); npc && pad) pad->Move(npc->_NPC_DirectionToWalk, 0);
}

void NPC_AI_MoveForward::OnExit() {
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
    // A stroll with direction 1 is followed by one with -1, whatever ended the first.
    if (const Ref<NPCEntity> npc = NPC()) npc->_NPC_DirectionToWalk = -npc->_NPC_DirectionToWalk;
}

void NPC_AI_MoveToPoints::OnEnter() {
    NPC_AI_State::OnEnter();
    const Ref<NPCEntity> npc = NPC();
    if (npc && npc->mNavMeshAgent && npc->_NPC_Destination) {
        npc->mNavMeshAgent->ResetPath(npc->_NPC_Destination->Position());
    }
}

void NPC_AI_MoveToPoints::OnFixedUpdate() {
    const Ref<NPCEntity> npc = NPC();
    if (!npc || !npc->_NPC_Destination) return ChangeState<NPC_AI_StandStill>();
    const bool moving = NavMesh_NavMeshAgentMove(-kWaypointReach, kWaypointReach, &EnemyAIState::DoInputToMoveInRange,
                                                 true, npc->_NPC_Destination->Position());
    // The waypoint stays claimed while the townsperson stands, until FindDestinationAndGo swaps it
    // for another.
    if (!moving) ChangeState<NPC_AI_StandStill>();
}

void NPC_AI_MoveToPoints::OnExit() {
    if (const Ref<TVX::EnemyInput> pad = EnemyInput()) pad->Move(0, 0);
}

} // namespace TVX

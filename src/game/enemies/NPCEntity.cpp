/*
 * Gives a townsperson its start-up, its reaction to bumps and hits, and its share of the scene's
 * waypoints. The standing brain state calls FindDestinationAndGo, which asks the controller for a
 * free point, moves the claim to it and starts the walk. A claim is the waypoint's
 * _CurrentlyOwnedBy, and only points where it is null are offered. A hit leads to NPCHitReaction,
 * which returns to idle when its animation ends.
 */
#include "game/enemies/NPCEntity.h"

#include "engine/base/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/types/Type.h"
#include "game/enemies/NPCBrainStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/achievements/AchievementTracker.h"
#include "game/space/navigation/EnemyNavMeshAgent.h"

namespace TVX {
namespace {

// Seconds a body has to come to rest before it is frozen on all axes.
constexpr float kSettleTime = 1;

} // namespace

REGISTER_TYPE(NPCEntity, EnemyEnitity);
REGISTER_TYPE(NPC_WayPoint_SingleLocation);
REGISTER_TYPE(NPC_WayPointsMainController);

void NPCEntity::Describe(Type<NPCEntity>& type) {
    type.Field("_WhatActionDoesNPCTake", &NPCEntity::_WhatActionDoesNPCTake)
        .Field("_NPC_DirectionToWalk", &NPCEntity::_NPC_DirectionToWalk)
        .Field("FaceOnHit", &NPCEntity::FaceOnHit);
}

void NPC_WayPoint_SingleLocation::Describe(Type<NPC_WayPoint_SingleLocation>& /*type*/) {}

void NPC_WayPointsMainController::Describe(Type<NPC_WayPointsMainController>& /*type*/) {}

void NPCEntity::Start() {
    EnemyEnitity::Start();
    AI_ChangeState<NPC_AI_StandStill>();
    // May come after the change of state, since standing lasts two seconds before it asks for a
    // waypoint. In a scene without a controller, the search simply fails.
    _NPCWayPointController = Scenes::Find<NPC_WayPointsMainController>();
    StartRoutine(FreezeWhenSettled());
}

Routine NPCEntity::FreezeWhenSettled() {
    co_await Seconds(kSettleTime);
    // Only a townsperson who stays put is pinned; walkers would otherwise step on the spot for ever.
    if (!StandsStill()) co_return;
    if (const Ref<RigidBody> body = GetRigidBody()) body->Freeze(Axes::All);
}

void NPCEntity::OnCollisionEnter(const Contact& contact) {
    EnemyEnitity::OnCollisionEnter(contact);
    // Leaving NPC_AI_MoveForward this way also flips the direction for the next stroll.
    if (_WhatActionDoesNPCTake == NPC_Actions::WalkInOneDirection_TurnArround)
        AI_ChangeState_NonStandard<NPC_AI_StandStill>();
}

bool NPCEntity::FindDestinationAndGo() {
    const Ref<NPC_WayPoint_SingleLocation> next =
        _NPCWayPointController ? _NPCWayPointController->GetDestination() : nullptr;
    // The old claim is given up only once a new point is found. As it still holds during the
    // search, the same point cannot be drawn twice running: from A, with only B free, the next is
    // B.
    if (!next) return false;
    if (_NPC_Destination) _NPC_Destination->_CurrentlyOwnedBy = nullptr;
    _NPC_Destination = next;
    next->_CurrentlyOwnedBy = this;
    AI_ChangeState_NonStandard<NPC_AI_MoveToPoints>();
    return true;
}

void NPCEntity::DamageEvent(const SharedDamageInfo& info) {
    // A hit during the flinch is ignored, so the reaction is not restarted.
    if (Fsm->IsCurrentState<NPCHitReaction>()) return;
    const Ref<IAttacking> attacker = info ? info->Attacker : nullptr;
    const Ref<SceneObject> by = attacker ? attacker->GetOwnerObject() : nullptr;
    // Turns towards the attacker: at x 4, hit from x 6, the sign is 1; at equal x it is -1.
    if (FaceOnHit && by) Facing.SetFacingFromSign(Position().x >= by->Position().x ? -1 : 1);
    ChangeState<NPCHitReaction>();
    std::string name = Name();
    // Lower-casing lets "Detention" match in any case. The parameter is unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.find("detention") == std::string::npos) return;
    if (const Ref<AchievementTracker> achievements = AchievementTracker::Instance()) {
        achievements->SetAchievementPercentComplete(AchievementList::DetentionNpcHit, 1);
    }
}

void NPC_WayPointsMainController::Awake() {
    _AllDestinations = GetComponentsInChildren<NPC_WayPoint_SingleLocation>(Inactive::Include);
}

Ref<NPC_WayPoint_SingleLocation> NPC_WayPointsMainController::GetDestination() {
    // A member used as scratch space, so the last search's points must go first.
    lst_TempFindingDestination.clear();
    for (const Ref<NPC_WayPoint_SingleLocation>& point : _AllDestinations) {
        if (point && !point->_CurrentlyOwnedBy) lst_TempFindingDestination.push_back(point);
    }
    if (lst_TempFindingDestination.empty()) return nullptr;
    // With three free points the index has to be 0, 1 or 2; the empty list was dealt with above.
    const int pick = Random.Range(0, static_cast<int>(lst_TempFindingDestination.size()));
    return lst_TempFindingDestination[static_cast<size_t>(pick)];
}

void NPCHitReaction::OnEnter() {
    EnemyStates::OnEnter();
    LockPad();
}

void NPCHitReaction::OnFixedUpdate() {
    if (IsAnimFinished()) ChangeState<EnemyIdle>();
}

void NPCHitReaction::OnExit() {
    EnemyStates::OnExit();
    // A forced idle facing overrides the turn made in DamageEvent; 0 means none is set, and the
    // turn stays.
    if (Self()._ForceFacingOnIdle != 0) Self().Facing.SetFacingFromSign(Self()._ForceFacingOnIdle);
}

} // namespace TVX

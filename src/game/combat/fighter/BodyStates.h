#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;
class Fsm;

/// The groups of body states that the rules of combat ask about. Like the machine's own tests, they match exact
/// classes.
namespace BodyStates {

// Players and enemies
bool IsGetHit(const Fsm& body);
bool IsGroundhit(const Fsm& body);
/// Knocked down or blown back, and still in the air.
bool IsFlying(const Fsm& body);
bool IsMasterThrow(const Fsm& body);
/// Climbing, attacking or being hit, any of which may lift a grounded fighter.
bool IsOffTheFloor(const Fsm& body);
/// Hit, floored, getting up or attacking: no time to use a door or pick something up.
bool IsBarredFromInteracting(const Fsm& body);

// Players
bool IsPlayerAttack(const Fsm& body);
bool IsPlayerMasterThrow(const Fsm& body);
bool IsPlayerDeathLie(const Fsm& body);
bool IsEnteringDoor(const Fsm& body);
bool IsLeavingDoor(const Fsm& body);
/// Standing, walking or running, with or without a load.
bool IsPlayerOnFoot(const Fsm& body);
/// Anywhere from being hit to getting up, or about to be.
bool IsPlayerInHitState(const Fsm& body);

// Enemies
bool IsEnemyAttack(const Fsm& body);
bool IsEnemyCharging(const Fsm& body);
/// Standing or walking, when it keeps its face to its target.
bool IsEnemyWatchingTarget(const Fsm& body);
/// Anywhere from being floored to getting up.
bool IsEnemyDown(const Fsm& body);
/// Anywhere from being hit, stunned or splatted against a wall to getting up: not yet on its feet.
bool IsEnemyReeling(const Fsm& body);
bool CanEnemyRetaliate(const Fsm& body);
/// A recruit leaping off or onto the screen.
bool IsRecruitLeap(const Fsm& body);
/// An assist that moves although time stands still.
bool IsAssistAirborne(const Fsm& body);

/// Sends a player or an enemy that a grab has let go to its idle state.
void ReleaseToIdle(Ref<CombatEntity> fighter);
/// For a state of a hold that is being left, so that every way out of a hold ends it: a holder that goes anywhere but
/// into another of its holding states lets its victim go to idle, and a victim taken out of its held states is let go.
void EndHoldOnLeaving(CombatEntity& fighter);

} // namespace BodyStates
} // namespace TVX

/*
 * Answers questions about a fighter's body by testing its state machine against fixed lists of
 * state types, and acts on it in two places: sending a fighter to idle and breaking a hold.
 * Players and enemies have separate state types, so a question that concerns both must name both.
 * The queries look at the current state, and a few also at the one being entered. A new state has
 * to be added to each list it belongs in, or these questions answer false for it.
 */
#include "game/combat/fighter/BodyStates.h"

#include "game/bosses/zudove/ZudoveStates.h"
#include "game/core/fsm/Fsm.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

template <class... States>
bool IsInAny(const Fsm& body) {
    return body.IsCurrentStateAny<States...>();
}

template <class... States>
bool IsEnteringAny(const Fsm& body) {
    return body.IsNextStateAny<States...>();
}

template <class... States>
bool IsInOrEnteringAny(const Fsm& body) {
    return IsInAny<States...>(body) || IsEnteringAny<States...>(body);
}

} // namespace

bool BodyStates::IsGetHit(const Fsm& body) {
    return IsInAny<PlayerGetHit, EnemyGetHit>(body);
}

bool BodyStates::IsGroundhit(const Fsm& body) {
    return IsInAny<PlayerGroundhit, EnemyGroundhit>(body);
}

// The knockdown bounce is not counted as flying, though IsEnemyDown does count it.
bool BodyStates::IsFlying(const Fsm& body) {
    return IsInAny<PlayerKnockdown, PlayerBlownback, EnemyKnockdown, EnemyBlownback>(body);
}

bool BodyStates::IsMasterThrow(const Fsm& body) {
    return IsInAny<PlayerMasterThrow, EnemyMasterThrow>(body);
}

// Climbs and attacks count only once they are the current state, while a hit already counts when
// it is the next one.
bool BodyStates::IsOffTheFloor(const Fsm& body) {
    return IsInAny<PlayerClimb, EnemyClimb, PlayerAttack, EnemyAttack, Zudove_DoubleTornado_Attacking>(body) ||
           IsInOrEnteringAny<PlayerGetHit, EnemyGetHit>(body);
}

// Lists the hit states and attacks by current state alone. Holding and throwing states are not in
// it, so this test does not bar a fighter in a hold.
bool BodyStates::IsBarredFromInteracting(const Fsm& body) {
    return IsInAny<PlayerGetHit, PlayerKnockdown, PlayerKnockdownBounce, PlayerBlownback, PlayerLie, PlayerGroundhit,
                   PlayerGetup, PlayerAttack, EnemyGetHit, EnemyKnockdown, EnemyKnockdownBounce, EnemyBlownback,
                   EnemyLie, EnemyGroundhit, EnemyGetup, EnemyAttack>(body);
}

bool BodyStates::IsPlayerAttack(const Fsm& body) {
    return IsInAny<PlayerAttack>(body);
}

bool BodyStates::IsPlayerMasterThrow(const Fsm& body) {
    return IsInAny<PlayerMasterThrow>(body);
}

bool BodyStates::IsPlayerDeathLie(const Fsm& body) {
    return IsInAny<PlayerDeathLie_Down>(body);
}

bool BodyStates::IsEnteringDoor(const Fsm& body) {
    return IsInAny<PlayerEnterDoor>(body);
}

bool BodyStates::IsLeavingDoor(const Fsm& body) {
    return IsInAny<PlayerLeaveDoor>(body);
}

bool BodyStates::IsPlayerOnFoot(const Fsm& body) {
    return IsInAny<PlayerIdle, PlayerWalk, PlayerRun, PlayerObjectCarryIdle, PlayerObjectCarryWalk,
                   PlayerObjectCarryRun>(body);
}

// Unlike IsBarredFromInteracting, this also sees a hit state that is only about to begin, and it
// leaves attacks out.
bool BodyStates::IsPlayerInHitState(const Fsm& body) {
    return IsInOrEnteringAny<PlayerGetHit, PlayerKnockdown, PlayerKnockdownBounce, PlayerBlownback, PlayerLie,
                             PlayerGroundhit, PlayerGetup>(body);
}

bool BodyStates::IsEnemyAttack(const Fsm& body) {
    return IsInAny<EnemyAttack>(body);
}

bool BodyStates::IsEnemyCharging(const Fsm& body) {
    return IsInAny<EnemyChargeAttack>(body);
}

bool BodyStates::IsEnemyWatchingTarget(const Fsm& body) {
    return IsInAny<EnemyIdle, EnemyWalk, EnemyObjectCarryWalk>(body);
}

bool BodyStates::IsEnemyDown(const Fsm& body) {
    return IsInAny<EnemyKnockdown, EnemyBlownback, EnemyKnockdownBounce, EnemyLie, EnemyGroundhit, EnemyGetup>(body);
}

// Builds on IsEnemyDown, so a state added there counts as reeling too.
bool BodyStates::IsEnemyReeling(const Fsm& body) {
    return IsEnemyDown(body) || IsInAny<EnemyGetHit, EnemyGroggy, EnemyWallHitIntro>(body);
}

// Being hit counts, but being down does not; AntiInfinite relies on this to hold back its stamina
// check while the enemy is on the ground.
bool BodyStates::CanEnemyRetaliate(const Fsm& body) {
    return IsInAny<EnemyGetHit, EnemyIdle, EnemyWalk>(body);
}

bool BodyStates::IsRecruitLeap(const Fsm& body) {
    return IsInAny<EnemyRecruitJumpOffScreen, Enemy_Assist_Jumpin>(body);
}

// Takes in the recruit leaps through IsRecruitLeap, so the two answers stay in step.
bool BodyStates::IsAssistAirborne(const Fsm& body) {
    return IsInAny<EnemyKnockdown, EnemyJump, EnemyFall>(body) || IsRecruitLeap(body);
}

void BodyStates::ReleaseToIdle(Ref<CombatEntity> fighter) {
    constexpr int kReleasePriority = 10;
    // The casts are two separate tests, because each kind has its own idle state. A fighter that
    // is neither kind keeps its state.
    if (fighter.As<Player>()) fighter->ChangeState<PlayerIdle>(kReleasePriority);
    if (fighter.As<EnemyEnitity>()) fighter->ChangeState<EnemyIdle>(kReleasePriority);
}

// Judges by the state being entered, so it has to run while the change is under way and the next
// state is known. A master going from PlayerMasterIdle to PlayerMasterAttack keeps the hold; one
// going to PlayerIdle breaks it.
void BodyStates::EndHoldOnLeaving(CombatEntity& fighter) {
    const Fsm& body = *fighter.Fsm;
    if (fighter.Puppet.IsMaster && !IsEnteringAny<PlayerMasterIdle, PlayerMasterAttack, PlayerMasterThrow,
                                                  EnemyMasterIdle, EnemyMasterAttack, EnemyMasterThrow>(body)) {
        // The argument tells which side is leaving: true for the master, false for the slave.
        fighter.Puppet.Break(true);
    } else if (fighter.Puppet.IsSlave && !IsEnteringAny<PlayerSlaveIdle, PlayerHeldhit, PlayerSlaveThrow,
                                                        EnemySlaveIdle, EnemyHeldhit, EnemySlaveThrow>(body)) {
        fighter.Puppet.Break(false);
    }
}

} // namespace TVX

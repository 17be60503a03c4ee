/*
 * Runs the flying hazard's behaviour: it chases, switches to the turn when its target is behind
 * it, and returns to the chase when the turn animation ends. Shared entry work sits in the base
 * OnEnter, which the overriding states call first. The explosion state ends by destroying the
 * hazard.
 */
#include "game/enemies/hazards/FloatingChasingObjectStates.h"

#include "engine/physics/RigidBody.h"

namespace TVX {

FloatingChasingEntity& FloatingChasingObjectState::Hazard() const {
    return *Owner().As<FloatingChasingEntity>();
}

RigidBody& FloatingChasingObjectState::EntityBody() const {
    return *Hazard().GetRigidBody();
}

void FloatingChasingObjectState::OnEnter() {
    // A state without a suffix leaves gravity as it was, too.
    if (EnterAnim().empty()) return;
    FloatingChasingEntity& hazard = Hazard();
    hazard.PlayAnimation(hazard.ClassName + std::string(EnterAnim()));
    hazard.EntityPhysics.ApplyGravity = false;
}

void FCO_MoveToTarget::OnEnter() {
    FloatingChasingObjectState::OnEnter();
    Hazard().FindTarget();
    Hazard().FaceTarget();
}

void FCO_MoveToTarget::OnFixedUpdate() {
    FloatingChasingEntity& hazard = Hazard();
    hazard.FindTarget();
    if (!hazard.mTarget) return hazard.Stop();
    const float ahead = hazard.mTarget->Position().x - hazard.Position().x;
    // At exactly the same x, neither test holds and the hazard flies on without turning.
    if ((ahead > 0 && hazard.Facing.FacingSign() < 0) || (ahead < 0 && hazard.Facing.FacingSign() > 0)) {
        return ChangeState<FCO_TurnAround>();
    }
    EntityBody().SetVelocity(hazard.DirectionToTarget(false) * hazard.mSpeed.x);
}

void FCO_TurnAround::OnUpdate() {
    FloatingChasingEntity& hazard = Hazard();
    // The target is not looked up again during the turn; if it is gone, the direction is zero and
    // so is the velocity.
    EntityBody().SetVelocity(hazard.DirectionToTarget(false) * hazard.mSpeed.x);
    if (hazard.IsAnimFinished()) ChangeState<FCO_MoveToTarget>();
}

void FCO_Explode::OnEnter() {
    FloatingChasingObjectState::OnEnter();
    Hazard().Stop();
}

void FCO_Explode::OnUpdate() {
    if (Hazard().IsAnimFinished()) Hazard().FinishExploding();
}

} // namespace TVX

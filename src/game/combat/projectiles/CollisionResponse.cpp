/*
 * Relays trigger contacts to events that other code or content subscribes to, so a volume needs no
 * logic of its own. The 3D relay passes itself along with the collider it met, which lets one
 * handler serve several volumes and tell them apart; the 2D relay passes only the collider. With
 * the test flag on, either one starts its 2D body falling once.
 */
#include "game/combat/projectiles/CollisionResponse.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/types/Type.h"

namespace TVX {
namespace {

constexpr Vec2 kTestFall{0, -3};

} // namespace

REGISTER_TYPE(CollisionResponse);
REGISTER_TYPE(CollisionResponse2D);

void CollisionResponse::Describe(Type<CollisionResponse>& type) {
    type.Field("m_Action_Collision", &CollisionResponse::m_Action_Collision)
        .Field("m_Action_OnTrigger_Exit", &CollisionResponse::m_Action_OnTrigger_Exit)
        .Field("bTestGravity", &CollisionResponse::bTestGravity);
}

void CollisionResponse::Start() {
    if (const auto body = GetComponent<RigidBody2D>(); body && bTestGravity) body->SetVelocity(kTestFall);
}

void CollisionResponse::OnTriggerEnter(Collider& other) {
    // A contact met while the relay is disabled is dropped: nothing queues it for later.
    if (IsActiveAndEnabled()) m_Action_Collision.Invoke(Ref(this), Ref(&other));
}

void CollisionResponse::OnTriggerExit(Collider& other) {
    if (IsActiveAndEnabled()) m_Action_OnTrigger_Exit.Invoke(Ref(this), Ref(&other));
}

void CollisionResponse2D::Describe(Type<CollisionResponse2D>& type) {
    type.Field("m_Action_Collision", &CollisionResponse2D::m_Action_Collision)
        .Field("bTestGravity", &CollisionResponse2D::bTestGravity);
}

void CollisionResponse2D::Start() {
    if (const auto body = GetComponent<RigidBody2D>(); body && bTestGravity) body->SetVelocity(kTestFall);
}

void CollisionResponse2D::OnTriggerEnter2D(Collider2D& other) {
    if (IsActiveAndEnabled()) m_Action_Collision.Invoke(Ref(&other));
}

} // namespace TVX

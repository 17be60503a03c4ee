#include "game/combat/projectiles/CollisionResponse.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/types/Type.h"
#include "game/combat/projectiles/BulletProjectiles.h"

namespace TVX {
namespace {

constexpr Vec2 kTestFall{0, -3};
constexpr std::string_view kPooledBullet = "Seamstress_BulletHell_Projectiles";

} // namespace

REGISTER_TYPE(CollisionResponse);
REGISTER_TYPE(CollisionResponse2D);
REGISTER_TYPE(OutOfBoundWallForBullets);

void CollisionResponse::Describe(Type<CollisionResponse>& type) {
    type.Field("m_Action_Collision", &CollisionResponse::m_Action_Collision)
        .Field("m_Action_OnTrigger_Exit", &CollisionResponse::m_Action_OnTrigger_Exit)
        .Field("bTestGravity", &CollisionResponse::bTestGravity);
}

void CollisionResponse::Start() {
    if (const auto body = GetComponent<RigidBody2D>(); body && bTestGravity) body->SetVelocity(kTestFall);
}

void CollisionResponse::OnTriggerEnter(Collider& other) {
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

void OutOfBoundWallForBullets::Describe(Type<OutOfBoundWallForBullets>& type) {
    type.Method("DisableBullet", &OutOfBoundWallForBullets::DisableBullet)
        .Method("DisableBullet2D", &OutOfBoundWallForBullets::DisableBullet2D);
}

void OutOfBoundWallForBullets::DisableBullet(Ref<CollisionResponse> response, Ref<Collider> other) {
    if (!response || !other || !other->Name().starts_with(kPooledBullet)) return;
    if (const auto bullet = other->GetComponentInParent<BulletProjectiles>())
        bullet->WhenColidedWithWall(response->Name());
}

void OutOfBoundWallForBullets::DisableBullet2D(Ref<Collider2D> other) {
    Log::Info("DisableBullet 2D name = ");
    if (other && other->Name().starts_with(kPooledBullet)) other->GetObject().SetActive(false);
}

} // namespace TVX

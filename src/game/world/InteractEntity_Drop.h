#pragma once

#include "engine/base/Curve.h"
#include "game/combat/InteractEntity.h"

namespace engine {
class RigidBody;
struct Contact;
} // namespace engine

namespace TVX {

class InteractEntity_DropBehavior;
class LerpTool;

/// A pick-up that breakable props and scripted events throw out: it hops from where it appears, bounces to rest with
/// a shadow that shrinks with height, and is collected by touch or by the button. Its drop behaviour says what the
/// collecting player gets.
class InteractEntity_Drop : public InteractEntity {
public:
    static void Describe(Type<InteractEntity_Drop>& type);

    InteractEntityType InteractType() const override { return InteractEntityType::Pickup; }
    void AttemptAutoInteract(int playerID) override;
    void Interact(int player, bool& successfulInteract) override;

    /// The upward speed that reaches the first hop's apex.
    float CalculateStartingVelocity() const;
    void SetTargetVelocity(Vec3 velocity) { m_directionAndVelocity = velocity; }
    void SetGravity(float gravity) { m_gravity = gravity; }
    void SetHasSpawnAnim(bool hasSpawnAnim) { m_hasSpawnAnim = hasSpawnAnim; }
    Ref<InteractEntity_DropBehavior> DropBehavior() const { return m_dropBehavior; }
    /// Still hopping or bouncing.
    bool IsMoving() const { return m_canDoSpawnAnim; }
    /// Being lifted away: it can no longer be used.
    bool IsBeingPickedUp() const { return m_canDoPickupAnim; }

    /// The current velocity; a spawner may replace the launch right after creating it.
    Vec3 m_directionAndVelocity;

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionStay(const Contact& contact) override;

    void OnPickupSuccessfull();
    void PickupAnimationComplete();
    void StepPickupAnimation(float deltaTime);
    void PlaceShadow();
    void Bounce(const Contact& contact);

    Ref<InteractEntity_DropBehavior> m_dropBehavior;
    float m_velocityAtEachBounceX = 0.9f;
    float m_velocityAtEachBounceY = 0.55f;
    float m_velocityAtEachBounceZ = 0.9f;
    /// Units per second squared.
    float m_gravity = 40;
    float m_firstHightAbove = 1.3f;
    /// An upward bounce slower than this ends the motion.
    float m_whatVelocityToStopOnBounce = 3;
    /// Height over which the shadow shrinks to its smallest.
    float m_shadowShrinkMaxDistance = 0.9f;
    bool m_hasSpawnAnim = true;
    Ref<SceneObject> m_spawnAnimShadowTransform;
    /// Launch speeds: sideways within ±x, in depth within ±y.
    Vec2 m_spawnAnimMoveDirectionRange{1, 0.75f};
    bool m_hasPickupAnim = true;
    /// Seconds.
    float m_pickupAnimTime = 0.4f;
    float m_pickupAnimYFactor = 0.75f;
    Curve m_pickupAnimYCurve = Curve::EaseInOut(0, 0, 1, 1);
    Curve m_pickupAnimFadeCurve = Curve::Linear(0, 1, 1, 0);
    Ref<Template> m_vfx_Pickup;
    Ref<LerpTool> _cannotPickupLerpAnimation;

    Ref<RigidBody> m_rigidbody;
    Vec3 m_spawnAnimStartShadowScale{1, 1, 1};
    Vec3 m_shadowBasePos;
    Vec3 m_pickupAnimStartPosition;
    float m_pickupAnimTimer = 0;
    bool m_canDoSpawnAnim = true;
    bool m_canDoPickupAnim = false;
};

} // namespace TVX

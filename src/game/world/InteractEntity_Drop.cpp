/*
 * Moves a thrown pick-up until it rests and hands it over when a player collects it. OnEnable sets
 * the launch, FixedUpdate moves the body and applies gravity, and OnCollisionStay bends the
 * velocity until a weak bounce ends the motion. Interact asks the drop behaviour to pay; success
 * starts the lift, or hides the drop at once. Two flags steer this: m_canDoSpawnAnim while it
 * moves, and m_canDoPickupAnim while it is lifted.
 */
#include "game/world/InteractEntity_Drop.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/core/util/LerpTool.h"
#include "game/persistence/flags/EventManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/DropMotion.h"
#include "game/world/InteractEntity_DropBehavior.h"

namespace TVX {
namespace {

/// The shadow's ray starts this far above the drop, and the resting ray this far.
constexpr float kShadowRayHeight = 0.5f;
constexpr float kRestRayHeight = 1;
/// At the shrink distance the shadow is this share of its size.
constexpr float kSmallestShadow = 0.1f;

} // namespace

REGISTER_TYPE(InteractEntity_Drop, InteractEntity);

void InteractEntity_Drop::Describe(Type<InteractEntity_Drop>& type) {
    type.Field("m_dropBehavior", &InteractEntity_Drop::m_dropBehavior)
        .Field("m_velocityAtEachBounceX", &InteractEntity_Drop::m_velocityAtEachBounceX)
        .Field("m_velocityAtEachBounceY", &InteractEntity_Drop::m_velocityAtEachBounceY)
        .Field("m_velocityAtEachBounceZ", &InteractEntity_Drop::m_velocityAtEachBounceZ)
        .Field("m_gravity", &InteractEntity_Drop::m_gravity)
        .Field("m_firstHightAbove", &InteractEntity_Drop::m_firstHightAbove)
        .Field("m_whatVelocityToStopOnBounce", &InteractEntity_Drop::m_whatVelocityToStopOnBounce)
        .Field("m_shadowShrinkMaxDistance", &InteractEntity_Drop::m_shadowShrinkMaxDistance)
        .Field("m_hasSpawnAnim", &InteractEntity_Drop::m_hasSpawnAnim)
        .Field("m_spawnAnimShadowTransform", &InteractEntity_Drop::m_spawnAnimShadowTransform)
        .Field("m_spawnAnimMoveDirectionRange", &InteractEntity_Drop::m_spawnAnimMoveDirectionRange)
        .Field("m_hasPickupAnim", &InteractEntity_Drop::m_hasPickupAnim)
        .Field("m_pickupAnimTime", &InteractEntity_Drop::m_pickupAnimTime)
        .Field("m_pickupAnimYFactor", &InteractEntity_Drop::m_pickupAnimYFactor)
        .Field("m_pickupAnimYCurve", &InteractEntity_Drop::m_pickupAnimYCurve)
        .Field("m_pickupAnimFadeCurve", &InteractEntity_Drop::m_pickupAnimFadeCurve)
        .Field("m_vfx_Pickup", &InteractEntity_Drop::m_vfx_Pickup)
        .Field("_cannotPickupLerpAnimation", &InteractEntity_Drop::_cannotPickupLerpAnimation);
}

// An assigned behaviour wins over the search, which also covers inactive children. With neither,
// the drop still moves but Interact turns everyone away.
void InteractEntity_Drop::Awake() {
    InteractEntity::Awake();
    if (!m_dropBehavior) m_dropBehavior = GetComponentInChildren<InteractEntity_DropBehavior>(Inactive::Include);
    if (!m_dropBehavior)
        Log::Error("{} InteractEntity_Drop - Failure to find a valid DropBehavior!", GetObject().Name());
}

// Runs on each enabling and rolls a new launch, so a spawner that wants its own velocity must set
// it afterwards. The shadow's offset and size are read here as the base for PlaceShadow.
void InteractEntity_Drop::OnEnable() {
    m_rigidbody = GetComponent<RigidBody>();
    m_canDoSpawnAnim = true;
    if (m_spawnAnimShadowTransform) {
        m_shadowBasePos = m_spawnAnimShadowTransform->LocalPosition();
        m_spawnAnimStartShadowScale = m_spawnAnimShadowTransform->LocalScale();
    }
    const Vec2 range = m_spawnAnimMoveDirectionRange;
    m_directionAndVelocity = {Random.Range(-range.x, range.x), CalculateStartingVelocity(),
                              Random.Range(-range.y, range.y)};
}

// This is v = sqrt(2gh): the defaults 40 and 1.3 give sqrt(104), about 10.2 units per second. The
// product must not be negative. A SetGravity after OnEnable leaves the launch speed as it was.
float InteractEntity_Drop::CalculateStartingVelocity() const {
    return std::sqrt(2 * m_gravity * m_firstHightAbove);
}

// Pays nothing: it only answers a refusal, and passing true lets the behaviour sound it.
void InteractEntity_Drop::AttemptAutoInteract(int playerID) {
    if (!m_dropBehavior || m_dropBehavior->CanApply(playerID, true)) return;
    // The behaviour has made its refusal sound.
    if (_cannotPickupLerpAnimation) _cannotPickupLerpAnimation->Begin();
}

void InteractEntity_Drop::Interact(int player, bool& successfulInteract) {
    successfulInteract = false;
    // Once it is being lifted away it pays nothing more, however often the touch re-arms it.
    if (m_canDoPickupAnim || !_canInteract || !m_dropBehavior) return;
    // CanApply is asked silently here. Apply may still refuse, and then the drop stays where it is
    // for another try.
    if (!m_dropBehavior->CanApply(player, false) || !m_dropBehavior->Apply(player)) return;
    // Without a lift this has already deactivated the drop by the time the base class's Interact
    // runs.
    OnPickupSuccessfull();
    InteractEntity::Interact(player, successfulInteract);
    // Set after the base call, which receives the flag by reference, so that a paid drop reports
    // success.
    successfulInteract = true;
}

void InteractEntity_Drop::OnPickupSuccessfull() {
    TVXAudio::PlayOneShot(_onInteractSound, GetObject().Position());
    if (const Ref<EventManager> events = EventManager::instance()) events->CallEvents(_onInteractEvents);
    if (m_hasPickupAnim) {
        m_pickupAnimTimer = 0;
        // The lift is measured from where the avatar is now, which the steps need as a fixed
        // start.
        m_pickupAnimStartPosition = _avatar ? _avatar->LocalPosition() : Vec3();
        m_canDoPickupAnim = true;
        return;
    }
    if (m_vfx_Pickup) {
        const VfxObject effect =
            VfxManager::Get()->PlayInWorld(m_vfx_Pickup, VfxManager::Flags::None, GetObject().Position());
        if (const Ref<SceneObject> shown = effect.Vfx()) {
            if (const auto proxy = shown->GetComponent<SortProxy>()) proxy->updateTarget();
        }
    }
    GetObject().SetActive(false);
}

void InteractEntity_Drop::PickupAnimationComplete() {
    // Cleared so that the drop can be collected again if it is enabled later.
    m_canDoPickupAnim = false;
    GetObject().SetActive(false);
}

void InteractEntity_Drop::FixedUpdate() {
    const float step = Time::FixedDeltaTime();
    if (m_canDoSpawnAnim && m_hasSpawnAnim && m_rigidbody) {
        // The position moves by the old velocity before gravity lowers it for the next step.
        m_rigidbody->MoveTo(GetObject().Position() + m_directionAndVelocity * step);
        m_directionAndVelocity.y -= m_gravity * step;
    }
    if (m_canDoPickupAnim) StepPickupAnimation(step);
    PlaceShadow();
}

void InteractEntity_Drop::StepPickupAnimation(float deltaTime) {
    // The lift holds references to this drop's curves, so it is built for the one step and not
    // kept.
    const PickupLift lift{m_pickupAnimYFactor, m_pickupAnimYCurve, m_pickupAnimFadeCurve};
    if (lift.Step(m_pickupAnimTimer, m_pickupAnimTime, deltaTime, m_pickupAnimStartPosition, _avatar, _avatarSprite,
                  _shadowSprite))
        PickupAnimationComplete();
}

void InteractEntity_Drop::PlaceShadow() {
    if (!m_spawnAnimShadowTransform) return;
    SceneObject& shadow = *m_spawnAnimShadowTransform;
    const Vec3 at = GetObject().Position();
    // At rest the authored offset is enough, and no ray is cast.
    if (!m_canDoSpawnAnim) {
        shadow.SetLocalPosition(m_shadowBasePos);
        return;
    }
    // Starting above the drop lets the ray find the floor even when the drop's origin lies on it
    // or slightly below.
    const Vec3 rayFrom = at + Vec3(0, kShadowRayHeight, 0);
    const std::optional<Vec3> floor = DropBounce::FloorBelow(rayFrom);
    // Over a gap deeper than the ray's reach the shadow keeps its last place and size.
    if (!floor) return;
    // It lies on the floor itself, not a little above it: height is drawn straight up the screen, so any lift would
    // float the shadow over the spot that it marks.
    shadow.SetPosition({at.x + m_shadowBasePos.x, floor->y + m_shadowBasePos.y, at.z + m_shadowBasePos.z});
    const float distance = rayFrom.y - floor->y;
    // m_shadowShrinkMaxDistance must be above 0, as it divides here.
    const float shrink =
        std::clamp(std::max(0.0f, distance + m_shadowBasePos.y) / m_shadowShrinkMaxDistance, 0.0f, 1.0f);
    const Vec3 full = m_spawnAnimStartShadowScale;
    // Blends from the remembered full scale, not the current one, or the shadow would shrink
    // further on each step. A shrink of 0 gives full size, 0.5 gives 0.55 of it and 1 gives 0.1.
    shadow.SetLocalScale({full.x + shrink * (kSmallestShadow * full.x - full.x),
                          full.y + shrink * (kSmallestShadow * full.y - full.y), full.z});
}

// With the defaults on level ground, and ignoring the rounding of steps, a launch at 10.2 bounces
// up at about 5.6, then 3.1, then 1.7. The last is below 3, so the third landing settles it. Walls
// turn the drop but cannot settle it, because hitFloor stays false.
void InteractEntity_Drop::OnCollisionStay(const Contact& contact) {
    if (!m_canDoSpawnAnim) return;
    const Vec3 factors{m_velocityAtEachBounceX, m_velocityAtEachBounceY, m_velocityAtEachBounceZ};
    const DropBounce::Result bounce = DropBounce::Apply(m_directionAndVelocity, contact.normal, factors);
    m_directionAndVelocity = bounce.velocity;
    if (!bounce.hitFloor || m_directionAndVelocity.y >= m_whatVelocityToStopOnBounce) return;
    // At rest, on the floor beneath.
    m_canDoSpawnAnim = false;
    m_directionAndVelocity = {};
    if (!m_rigidbody) return;
    // Puts the drop exactly on the floor, since the contact may have been reported slightly above
    // or below it. If the ray finds nothing, it stays where it stopped.
    if (const auto floor = DropBounce::FloorBelow(GetObject().Position() + Vec3(0, kRestRayHeight, 0)))
        m_rigidbody->MoveTo(*floor);
}

} // namespace TVX

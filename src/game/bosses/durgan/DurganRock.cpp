/*
 * Drives a reusable falling rock and the point from which it can be lifted once it lies on the
 * floor. StartDrop resets the pieces and starts the Fall routine, which waits, moves the body
 * down, swaps the falling collider for the solid one and finally switches on the pick-up point.
 * That point's active flag doubles as the record of having landed. Lifting creates a separate rock
 * for the fighter to carry and calls RemoveRock on the lying one, which hides it until the next
 * StartDrop.
 */
#include "game/bosses/durgan/DurganRock.h"

#include "engine/assets/Template.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/bosses/durgan/DurganEntity.h"
#include "game/bosses/durgan/DurganRockObjects.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/space/audio/TVXAudio.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

/// Below this height the falling rock starts to hurt; above it, it is still coming into view.
constexpr float kHarmfulBelow = 10;
constexpr int kLandedDustPriority = 1;
constexpr int kDisperseSortPriority = -199;
constexpr Color kUntinted{0, 0, 0, 0};

} // namespace

REGISTER_TYPE(DurganRock);
REGISTER_TYPE(DurganRockLocationPickup, PickupObject);
REGISTER_TYPE(DurganRockShadowForceToZero);

void DurganRock::Describe(Type<DurganRock>& type) {
    type.Field("mySceneObject", &DurganRock::mySceneObject)
        .Field("m_StartFallPosition", &DurganRock::m_StartFallPosition)
        .Field("m_DamageInfo", &DurganRock::m_DamageInfo)
        .Field("m_TransformRockToFall", &DurganRock::m_TransformRockToFall)
        .Field("m_ColliderRockToFall", &DurganRock::m_ColliderRockToFall)
        .Field("m_RigidbodyRockToFall", &DurganRock::m_RigidbodyRockToFall)
        .Field("m_SpriteComponent_Grounded", &DurganRock::m_SpriteComponent_Grounded)
        .Field("m_Collider_Grounded", &DurganRock::m_Collider_Grounded)
        .Field("m_RockPickupLocation", &DurganRock::m_RockPickupLocation)
        .Field("m_FallDuration", &DurganRock::m_FallDuration)
        .Field("m_WaitTimeBeforeFall", &DurganRock::m_WaitTimeBeforeFall)
        .Field("mSprite_Shadow", &DurganRock::mSprite_Shadow)
        .Field("mSprite_Landed", &DurganRock::mSprite_Landed)
        .Field("mVFX_Landed", &DurganRock::mVFX_Landed)
        .Field("_sfx_Landed", &DurganRock::_sfx_Landed)
        .Field("mVFX_Disberse", &DurganRock::mVFX_Disberse)
        .Field("mVFX_DisberseInAir", &DurganRock::mVFX_DisberseInAir)
        .Field("mVFX_WarningDropLocation", &DurganRock::mVFX_WarningDropLocation)
        .Field("mLocations", &DurganRock::mLocations)
        .Field("_Shadow_OnOff", &DurganRock::_Shadow_OnOff)
        .Field("mbDurganLeftSide", &DurganRock::mbDurganLeftSide)
        .Field("mbDurganRightSide", &DurganRock::mbDurganRightSide);
}

void DurganRock::Awake() {
    // Authored damage is kept; otherwise an empty record is created so that GetDamageInfo has an
    // object to offer.
    if (!m_DamageInfo) m_DamageInfo = std::make_shared<DamageInfo>();
}

void DurganRock::Check() {
    const Node& source = GetObject().Source();
    if (!mySceneObject || !m_StartFallPosition || !m_TransformRockToFall || !m_RigidbodyRockToFall ||
        !m_ColliderRockToFall || !m_SpriteComponent_Grounded || !m_Collider_Grounded || !m_RockPickupLocation)
        source.Fail(
            "a big rock needs its root, start point, falling body, floor picture, solid body and pick-up point");
    if (mLocations.size() < 2 || !mLocations[1] || mLocations[1]->Name() != "RightSide")
        source.Fail("a big rock needs two grab spots, the second named RightSide");
    // Fall arms the collider as soon as the body is below this height, so a lower start would make
    // the rock harmful from its first step. Exactly 10 is refused too.
    if (m_StartFallPosition && m_StartFallPosition->LocalPosition().y <= kHarmfulBelow)
        source.Fail("a big rock starts its fall above height 10");
}

void DurganRock::Start() {
    if (mySceneObject) mySceneObject->SetActive(false);
}

void DurganRock::OnDestroy() {
    // The landed effect is played with NoAutoKill, so it has to be handed back here as well as in
    // RemoveRock.
    ReturnLandedEffect();
}

SharedDamageInfo DurganRock::GetDamageInfo(SceneObject& /*victim*/) {
    return Offer(m_DamageInfo);
}

bool DurganRock::HasLanded() const {
    // Reads the pick-up point's own flag, which StartDrop clears and Fall sets as its last step.
    // RemoveRock does not clear it, so the answer can stay true for a hidden rock; IsOn tells
    // whether the rock is showing.
    return m_RockPickupLocation && m_RockPickupLocation->ActiveSelf();
}

void DurganRock::ShowFloorPicture(Ref<Sprite> sprite) const {
    if (!m_SpriteComponent_Grounded) return;
    m_SpriteComponent_Grounded->sprite = sprite;
    m_SpriteComponent_Grounded->color = kUntinted;
}

void DurganRock::StartDrop(Vec3 vec3Location, bool DurganLeftSide, bool DurganRightSide) {
    // The move comes before the shared StartDrop, which reads the start point's world position to
    // place the falling body.
    GetObject().SetPosition(vec3Location);
    mbDurganLeftSide = DurganLeftSide;
    mbDurganRightSide = DurganRightSide;
    StartDrop();
}

void DurganRock::StartDrop() {
    ShowFloorPicture(mSprite_Shadow);
    if (_Shadow_OnOff) _Shadow_OnOff->SetActive(true);
    m_RockPickupLocation->SetActive(false);
    // The collider is off before the body jumps back to the start point, and stays off until Fall
    // sees the body below the harmful height.
    m_ColliderRockToFall->SetEnabled(false);
    m_TransformRockToFall->SetPosition(m_StartFallPosition->Position());
    m_TransformRockToFall->SetRotation({});
    // Fall deactivates this object on landing, so a rock being used again needs it switched back
    // on.
    m_ColliderRockToFall->GetObject().SetActive(true);
    m_Collider_Grounded->SetEnabled(false);
    mySceneObject->SetActive(true);
    // One blow per fall: a victim standing under it is struck once on the way down.
    IAttacking::HitId = UniqueHitId::GetId();
    if (mVFX_WarningDropLocation) {
        VfxManager::Get()->PlayInWorld(mVFX_WarningDropLocation, VfxManager::Flags::FireAndForget,
                                       m_StartFallPosition->Position());
    }
    // Ends a fall still under way; otherwise two routines would move the same body.
    _coStartRockFall.Stop();
    _coStartRockFall = StartRoutine(Fall());
}

Routine DurganRock::Fall() {
    co_await NextFrame();
    const Vec3 start = m_StartFallPosition->Position();
    const Vec3 floor = m_SpriteComponent_Grounded->GetObject().Position();
    // The body comes down to the floor picture's x and y but keeps its own depth: from (4, 20, 1)
    // with the picture at (4, 0, 2), it ends at (4, 0, 1).
    const Vec3 end{floor.x, floor.y, start.z};
    float progress = 0;
    // Progress runs from 0 to 1, so a duration of 3 gives a third per second. A duration of zero
    // or less uses 1000, which at 60 frames a second finishes in the first step.
    const float speed = m_FallDuration > 0 ? 1 / m_FallDuration : 1000;
    co_await Seconds(m_WaitTimeBeforeFall);
    co_await NextFrame();
    while (progress < 1) {
        progress += speed * Time::DeltaTime();
        // Height falls at a constant rate, without acceleration. From 30 to 0 in 3 seconds, the
        // body passes height 10 after 2 seconds, and the collider is armed from then on. The clamp
        // stops the last step from carrying the body below the floor.
        m_RigidbodyRockToFall->MoveTo(glm::mix(start, end, std::clamp(progress, 0.0f, 1.0f)));
        if (m_TransformRockToFall->Position().y < kHarmfulBelow && !m_ColliderRockToFall->IsEnabled())
            m_ColliderRockToFall->SetEnabled(true);
        co_await NextFrame();
    }
    // The solid collider takes over before the falling one goes, so the rock is never without a
    // body between the two.
    m_Collider_Grounded->SetEnabled(true);
    m_ColliderRockToFall->GetObject().SetActive(false);
    ShowFloorPicture(mSprite_Landed);
    if (_Shadow_OnOff) _Shadow_OnOff->SetActive(false);
    // An effect left from an earlier landing is returned first, because storing the new handle
    // would lose the old one.
    ReturnLandedEffect();
    if (mVFX_Landed) {
        mVFXObject_Landed = VfxManager::Get()->PlayInWorld(mVFX_Landed, VfxManager::Flags::NoAutoKill,
                                                           m_SpriteComponent_Grounded->GetObject().Position());
        VfxHelper::SetSortProxy(mVFXObject_Landed, kLandedDustPriority, m_SpriteComponent_Grounded->GetObject(),
                                kLandedDustPriority);
    }
    // The landing thuds across the whole yard, so it is not placed at the rock.
    TVXAudio::PlayOneShot(_sfx_Landed);
    // Listeners run before the pick-up point is switched on, so HasLanded() is still false inside
    // them unless they change it.
    OnRockDropLanded.Invoke(*this);
    m_RockPickupLocation->SetActive(true);
}

void DurganRock::ReturnLandedEffect() {
    if (!mVFXObject_Landed) return;
    // The manager may be null, in which case only the handle is cleared. Clearing it makes a
    // repeated call return at once.
    if (const Ref<VfxManager> manager = VfxManager::Get()) manager->KillVfxObject(mVFXObject_Landed);
    mVFXObject_Landed = {};
}

void DurganRock::RemoveRock(bool /*playDestroyVFX*/) {
    // Decides which effect plays: a landed rock disperses at the floor picture, one still falling
    // or waiting breaks up where its body is.
    const bool landed = HasLanded();
    if (mySceneObject) mySceneObject->SetActive(false);
    ReturnLandedEffect();
    if (landed && mVFX_Disberse) {
        const VfxObject dust = VfxManager::Get()->PlayInWorld(mVFX_Disberse, VfxManager::Flags::FireAndForget,
                                                              m_SpriteComponent_Grounded->GetObject().Position());
        VfxHelper::SetSortProxy(dust, kDisperseSortPriority);
    } else if (!landed && mVFX_DisberseInAir && m_TransformRockToFall) {
        VfxManager::Get()->PlayInWorld(mVFX_DisberseInAir, VfxManager::Flags::FireAndForget,
                                       m_TransformRockToFall->Position());
    }
    // Without this stop, a rock removed in mid-fall would go on to play its landing and switch on
    // its pick-up point.
    _coStartRockFall.Stop();
    _coStartRockFall = {};
}

// The pick-up point

void DurganRockLocationPickup::Describe(Type<DurganRockLocationPickup>& type) {
    type.Field("_template_RockForPlayer", &DurganRockLocationPickup::_template_RockForPlayer)
        .Field("_template_RockForDurgan", &DurganRockLocationPickup::_template_RockForDurgan)
        .Field("_HowManyToPickUp", &DurganRockLocationPickup::_HowManyToPickUp);
}

void DurganRockLocationPickup::OnEnable() {
    PickupObject::OnEnable();
    // Refilled on each activation, so a rock that is dropped again can be lifted again.
    _HowManyToPickUp = kPickups;
}

void DurganRockLocationPickup::Pickup(CombatEntity& combatEntity) {
    if (combatEntity.IsCarryingPickupObject()) {
        Log::Warning("CombatEntity is already picking up something");
        return;
    }
    // One lift spends the whole count, going from 4 straight to 0, and CanBePickupedUp() then
    // answers false until the next OnEnable.
    _HowManyToPickUp = 0;
    const Ref<SceneObject> attach = combatEntity.PickupAttach ? combatEntity.PickupAttach : combatEntity.GetObject();
    const Ref<SceneObject> created =
        _template_RockForDurgan ? Instantiate(_template_RockForDurgan, attach->Position()) : nullptr;
    const Ref<DurganStage_BigRockObject> rock = created ? created->GetComponent<DurganStage_BigRockObject>() : nullptr;
    if (const auto boss = Ref<CombatEntity>(&combatEntity).As<DurganEntity>()) {
        const Ref<CombatEnitityMainManager> registry = CombatEnitityMainManager::GetInstance(false);
        const auto players = registry ? registry->GetListOfPlayers(false) : CombatEnitityMainManager::Fighters{};
        if (!players.empty()) {
            const Ref<CombatEntity> target = players[static_cast<size_t>(Random.Range(0, Count(players)))];
            // The boss and the rock are given the same player, chosen at random, so that both aim
            // at one target. Other fighters get no target.
            boss->m_transform_TargetToThrowRockAt = target ? Ref<SceneObject>(&target->GetObject()) : nullptr;
            if (rock) rock->SetTargetBeforeThrow(target);
        }
    }
    if (!rock) {
        // A template without the big rock component would leave a stray object behind, so the
        // created one is destroyed before giving up.
        if (created) created->Destroy();
        Log::Error("New object not created.");
        return;
    }
    rock->Pickup(combatEntity);
    if (const Ref<DurganRock> lying = GetComponentInParent<DurganRock>(Inactive::Include)) lying->RemoveRock(false);
    if (_interactiveCollider) {
        _interactiveCollider->SetEnabled(false);
        _interactiveCollider->SetEnabled(true);
    }
}

// The shadow pin

void DurganRockShadowForceToZero::Describe(Type<DurganRockShadowForceToZero>& /*type*/) {}

// Writes the world height, not the local one: a shadow that has inherited (4, 12, 1) goes back to
// (4, 0, 1).
void DurganRockShadowForceToZero::LateUpdate() {
    const Vec3 at = GetObject().Position();
    GetObject().SetPosition({at.x, 0, at.z});
}

} // namespace TVX

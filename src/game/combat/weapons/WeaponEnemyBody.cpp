/*
 * Swaps a beaten enemy for a carried weapon and puts it back when it is let go. The controller's
 * Pickup instantiates the body, links it to itself and parks the real enemy; from then on the body
 * reaches that enemy only through the controller. Throws, drops and the loss of the carrier end in
 * Release, which deals the matching damage, while a slam and a jump take paths of their own. On
 * all these paths the enemy is moved back before the body vanishes.
 */
#include "game/combat/weapons/WeaponEnemyBody.h"

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Template.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/core/fsm/Fsm.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/states/EnemyBodyStates.h"
#include "game/persistence/items/Data_WeaponItem.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

/// Out of sight and out of reach while its body is in someone's hands.
constexpr Vec3 kParkedEnemy{0, -9999, 0};
/// The taking outranks whatever the enemy was doing.
constexpr int kTakenPriority = 999999;
// Equals Fsm::kOrdinaryPriority, so the state machine takes such a request unless one of higher
// priority has come in since its last Update.
constexpr int kReleasedPriority = -1;
constexpr float kVanishDelay = 0.1f;

// The tests match exact classes, for player and enemy carriers alike; a carrier in any other state
// counts as busy.
bool IsStandingOrWalkingWithIt(const CombatEntity& carrier) {
    const Fsm& fsm = *carrier.Fsm;
    return fsm.IsCurrentState<PlayerObjectCarryIdle>() || fsm.IsCurrentState<PlayerObjectCarryWalk>() ||
           fsm.IsCurrentState<EnemyObjectCarryIdle>() || fsm.IsCurrentState<EnemyObjectCarryWalk>();
}

} // namespace

REGISTER_TYPE(Weapon_EnemyBody_Controller, Weapon_TwoHandedOverhead);
REGISTER_TYPE(Weapon_EnemyBody, Weapon_TwoHandedOverhead);

void Weapon_EnemyBody_Controller::Describe(Type<Weapon_EnemyBody_Controller>& type) {
    type.Field("myCombatEntity", &Weapon_EnemyBody_Controller::myCombatEntity)
        .Field("_TemplateToUse", &Weapon_EnemyBody_Controller::_TemplateToUse);
}

void Weapon_EnemyBody::Describe(Type<Weapon_EnemyBody>& /*type*/) {}

// Taking the body

Ref<CombatEntity> Weapon_EnemyBody_Controller::GetCombatEntity() {
    // Inactive objects are searched too, as the pick-up may be dormant. The result is kept, so the
    // body can still ask for it after Pickup has switched this object off.
    if (!myCombatEntity) myCombatEntity = GetComponentInParent<TVX::CombatEntity>(Inactive::Include);
    return myCombatEntity;
}

// Leaves out the base class's Pickup, because the fighter is given the new body and not this
// object.
void Weapon_EnemyBody_Controller::Pickup(TVX::CombatEntity& fighter) {
    const Ref<TVX::CombatEntity> enemy = GetCombatEntity();
    const Vec3 at = fighter.PickupAttach ? fighter.PickupAttach->Position() : fighter.Position();
    const Ref<SceneObject> copy = Instantiate(_TemplateToUse, at);
    const auto body = copy ? copy->GetComponent<Weapon_EnemyBody>() : nullptr;
    if (body && enemy) {
        // The link must come first: without a controller the body has no enemy and would simply
        // vanish on release.
        body->InitBeforeGivingToPlayer(*this);
        // The release damages, the slam damage and the jump timer are all read from this kind of
        // data.
        if (const auto human = _weaponData.As<Data_WeaponItem_THS_Human>()) {
            body->SetWeaponData(human);
        } else {
            Log::Error("Missing Weapon Data as Data_WeaponItem_THS_Human, using bench data instead");
        }
        body->Pickup(fighter);
        enemy->SetPosition(kParkedEnemy);
        if (const auto asEnemy = enemy.As<EnemyEnitity>()) {
            // Changes to EnemyAsWeapon only at its machine's next Update; until then the high
            // priority keeps lesser requests from replacing it.
            asEnemy->ChangeState<EnemyAsWeapon>(kTakenPriority);
            asEnemy->AI_ChangeState<AI_Idle>(kReleasedPriority);
        }
    } else {
        Log::Error("Cannot pickup");
    }
    GetObject().SetActive(false);
}

void Weapon_EnemyBody::Pickup(CombatEntity& fighter) {
    Weapon_TwoHandedOverhead::Pickup(fighter);
    // Update treats a missing carrier as one that has left, so this has to be set before the body
    // first updates.
    entity_TheOneThrowing = fighter;
}

Ref<Data_WeaponItem_THS_Human> Weapon_EnemyBody::_weaponData_Human() const {
    return _weaponData.As<Data_WeaponItem_THS_Human>();
}

// Null if no controller is linked or it finds no entity. ReturnEnemy and Release dereference the
// result unchecked, so their callers test it first.
Ref<CombatEntity> Weapon_EnemyBody::CombatEntity_TheWeapon() const {
    return myWeaponController ? myWeaponController->GetCombatEntity() : nullptr;
}

// Letting it go

void Weapon_EnemyBody::Throw(bool /*bKnockOutOfHands*/, bool /*bReverseDirection*/) {
    if (const auto human = _weaponData_Human()) DoReleaseReaction(human->_DamageInfoWhenThrown, true);
}

bool Weapon_EnemyBody::DropOnHit() {
    if (const auto human = _weaponData_Human()) DoReleaseReaction(human->_DamageInfoWhenKnockOut, false);
    return true;
}

void Weapon_EnemyBody::Drop() {
    if (const auto human = _weaponData_Human()) DoReleaseReaction(human->_DamageInfoWhenDropped, false);
}

void Weapon_EnemyBody::DoReleaseReaction(const SharedDamageInfo& _WhatDamageInfoToUse, bool bReverseFacing) {
    if (!CombatEntity_TheWeapon()) return Vanish();
    // Until this call the enemy is still at kParkedEnemy, so it has to move before its reaction
    // starts.
    ReturnEnemy(Position(), GetObject().Rotation());
    Release(_WhatDamageInfoToUse, bReverseFacing);
}

void Weapon_EnemyBody::Release(const SharedDamageInfo& info, bool bReverseFacing) {
    CombatEntity& enemy = *CombatEntity_TheWeapon();
    // With the carrier gone, the body itself stands in as the attacker.
    const Ref<IAttacking> attacker =
        entity_TheOneThrowing ? Ref<IAttacking>(&*entity_TheOneThrowing) : Ref<IAttacking>(this);
    enemy.VictimReaction.DoReaction(info->Get(attacker), false, false);
    if (entity_TheOneThrowing) {
        const int facing = entity_TheOneThrowing->Facing.FacingSign();
        // Set after the reaction, so this facing stands even if the reaction turned the enemy.
        // With a carrier's sign of 1, a thrown enemy gets -1 and a dropped one 1.
        enemy.Facing.SetFacingFromSign(bReverseFacing ? -facing : facing);
    }
    LetGo(enemy);
}

void Weapon_EnemyBody::OnCombatEntityRemove() {
    // Takes the newest ground position while the carrier can still be read; otherwise the one from
    // the last Update serves.
    if (entity_TheOneThrowing) _carrierGround = entity_TheOneThrowing->_FallIntoPit_LastKnownOnGroundLocation;
    ReleaseWhereTheCarrierStood();
}

void Weapon_EnemyBody::ReleaseWhereTheCarrierStood() {
    const auto human = _weaponData_Human();
    if (!CombatEntity_TheWeapon() || !human) return Vanish();
    // The body may have followed its carrier into a pit, so its own position is not used here.
    ReturnEnemy(_carrierGround, {});
    Release(human->_DamageInfoWhenDropped, false);
}

void Weapon_EnemyBody::ReturnEnemy(Vec3 position, Vec3 rotation) {
    CombatEntity& enemy = *CombatEntity_TheWeapon();
    // Speed left from before the enemy was parked must not carry it away from the new position.
    enemy.EntityPhysics.Velocity = {};
    enemy.SetPosition(position);
    enemy.GetObject().SetRotation(rotation);
}

// Needs the reaction type that the hit has set, so it runs after the damage. The clip is started
// directly, without waiting for a state change, which would take effect only at the machine's next
// Update.
void Weapon_EnemyBody::QuickPlayReaction() {
    const Ref<CombatEntity> enemy = CombatEntity_TheWeapon();
    if (!enemy) return;
    const auto reaction = enemy->GetReactionDescription(enemy->VictimReaction.GetReactionType());
    if (reaction && reaction->Animation) enemy->PlayAnimation(reaction->Animation->Name(), 0);
    enemy->RefreshAnimator();
}

void Weapon_EnemyBody::LetGo(CombatEntity& enemy) {
    QuickPlayReaction();
    enemy.SetCanBeUseAsWeapon(false);
    Vanish();
}

void Weapon_EnemyBody::Vanish() {
    GetObject().SetActive(false);
    // The delay lets callers still running in this object, such as Update, return before it is
    // destroyed.
    GetObject().DestroyAfter(kVanishDelay);
}

void Weapon_EnemyBody::DamageEnemyOnSwing() {
    const Ref<CombatEntity> enemy = CombatEntity_TheWeapon();
    const auto human = _weaponData_Human();
    if (!enemy || !human || !entity_TheOneThrowing) return;
    enemy->EntityPhysics.Velocity = {};
    enemy->DamageEvent(human->_DamageInfoWhenToThisObjectOnSlam->Get(Ref<IAttacking>(&*entity_TheOneThrowing)));
    // Unless the enemy can die now, it stays parked and the carrier keeps the body for further
    // swings.
    if (!enemy->CanDie()) return;

    ReturnEnemy(Position(), GetObject().Rotation());
    // The slam happens with the body still held, so the hands are emptied before it vanishes.
    entity_TheOneThrowing->SetPickupObject(nullptr);
    enemy->Facing.SetFacingFromSign(-entity_TheOneThrowing->Facing.FacingSign());
    LetGo(*enemy);
}

// Jumping out of the hands

void Weapon_EnemyBody::Update() {
    // A carrier that leaves the game, or is ended by a pit, lets go of the body where it last stood.
    if (!entity_TheOneThrowing || !entity_TheOneThrowing->IsActiveAndEnabled()) return ReleaseWhereTheCarrierStood();
    // Stored on each Update because it can no longer be read once the carrier is gone.
    _carrierGround = entity_TheOneThrowing->_FallIntoPit_LastKnownOnGroundLocation;

    _timeHeld += Time::DeltaTime();
    const auto human = _weaponData_Human();
    // The timer is not reset when the jump is refused, so it is tried again on each Update. With a
    // limit of 5 seconds and a busy carrier, the enemy jumps at the first Update after that which
    // finds the carrier standing or walking.
    if (human && _timeHeld >= human->_TimeUntilJump) ObjectJumpFromHolder();
}

// Skips LetGo, so the enemy plays no hit reaction and its use as a weapon is not switched off.
bool Weapon_EnemyBody::ObjectJumpFromHolder() {
    const Ref<CombatEntity> enemy = CombatEntity_TheWeapon();
    if (!enemy || !entity_TheOneThrowing || !IsStandingOrWalkingWithIt(*entity_TheOneThrowing)) return false;
    const SceneObject& point =
        entity_TheOneThrowing->PickupAttach ? *entity_TheOneThrowing->PickupAttach : entity_TheOneThrowing->GetObject();
    ReturnEnemy(point.Position(), point.Rotation());
    entity_TheOneThrowing->SetPickupObject(nullptr);
    if (const auto asEnemy = enemy.As<EnemyEnitity>()) {
        asEnemy->ChangeState<EnemyJump>(kReleasedPriority);
        asEnemy->AI_ChangeState<AI_ForwardUntilLanded>(kReleasedPriority);
        asEnemy->mCannotGetHit = false;
    } else {
        enemy->ChangeState<PlayerJump>(kReleasedPriority);
    }
    Vanish();
    return true;
}

} // namespace TVX

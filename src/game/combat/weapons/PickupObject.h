#pragma once

#include <cfloat>
#include <memory>
#include <string>

#include "game/combat/InteractEntity.h"
#include "game/combat/Team.h"
#include "game/combat/hits/IAttacking.h"

namespace engine {
class Collider;
class RigidBody;
struct Contact;
} // namespace engine

namespace TVX {

class CombatEntity;
class GroundCheckForWeapon;

/// Anything that a fighter can pick up, carry and throw: while thrown it is an attacker in its own right.
class PickupObject : public InteractEntity, public IAttacking {
public:
    /// Below this speed it can be picked up, and a dropped one forgets its carrier.
    static constexpr float _maximumPickupSpeed = 3;

    static void Describe(Type<PickupObject>& type);

    PickupObject();
    ~PickupObject() override;

    InteractEntityType InteractType() const override { return InteractEntityType::Pickup; }
    void Interact(CombatEntity& fighter, bool& success) override;
    void Interact(int playerIndex, bool& success) override;

    virtual bool CanBePickupedUp();
    virtual void CatchPickup(CombatEntity& fighter);
    virtual void Pickup(CombatEntity& fighter);
    /// Takes a carried object along into the room that has just loaded.
    virtual void SceneTransitionPickup(CombatEntity& fighter);
    virtual void Attach();
    virtual void CheckResetPickup();
    virtual void Throw(bool bKnockOutOfHands, bool bReverseDirection);
    virtual void Drop();
    /// Whether it left the carrier's hands.
    virtual bool DropOnHit();
    /// Its carrier is leaving the game.
    virtual void OnCombatEntityRemove();
    virtual bool OnHitOthers();
    virtual void BreakWeapon() {}
    /// The direction is the object's x minus the victim's.
    virtual void WeaponCheckPassthough(float /*directionOfVictim*/) {}
    void WeaponCheckPasthough(const IDamageable& victim);

    Ref<CombatEntity> Owner() const { return _Owner; }
    void SetOwner(Ref<CombatEntity> owner);
    Ref<CombatEntity> GetOwner() const { return _Owner; }
    Ref<CombatEntity> GetLastOwner() const { return _LastOwner; }
    TeamType GetLastTeamOwner() const { return _LastTeamOwner; }
    bool HasOwner() const { return _Owner != nullptr; }
    bool IsGrounded() const { return mIsGrounded; }
    void SetGrounded(bool grounded) { mIsGrounded = grounded; }
    float GetWeaponUsesLeft() const { return _WeaponUses; }
    /// Whether it has bounced off something, and how fast it flew just before.
    bool TestSavedVelocityOnHitSomething(Vec3& velocity) const;
    Ref<RigidBody> GetRigidBody() const { return _rigidBody; }
    Ref<Collider> GetCollider() const { return _collider; }
    Ref<Collider> GetAttackCollider() const { return _attackCollider; }

    SharedDamageInfo GetDamageInfo(SceneObject& victim) override;
    Ref<SceneObject> GetOwnerObject() const override { return GetObject(); }
    void HitSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void KilledSomething(IDamageable& victim, const SharedDamageInfo& info) override;
    void HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) override;
    bool CheckZPosition() const override { return _CheckZPosition; }
    void SetCheckZPosition(bool check) { _CheckZPosition = check; }
    Ref<Template> HitVfx() const override { return nullptr; }

    float _PlayBounceAfterLevelLoadedTime = 0.5f;
    bool IsQuestItem = false;
    bool IsHeavy = true;
    bool CanSwing = true;
    bool QuickHeavySpecialPerformThrow = false;
    bool _dropOnHit = true;
    float ThrowSpeed = 20;
    float ThrowSpeed_Y = 0;
    float AwayFromWallAtThrow = 0;
    float GravityScale = 1;
    float ThrowGravityScale = 1;
    float ThrowGravityScale_Downward = 1;
    float WallBounceScale = 0.25f;
    std::string _onThrowSound;
    SharedDamageInfo DamageInfo;
    TeamType _LastTeamOwner = TeamType::None;
    Ref<CombatEntity> _LastOwner;
    bool MarkedForPickup = false;
    bool Attached = false;
    bool _WhenHitWall_YGoesToZero = false;
    bool _HitSomethingReactionCalled = false;
    Vec3 _vec3_VelocityOnHitSomethingReaction;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const Contact& contact) override;

    virtual Routine _Throw();
    virtual Routine _Drop();
    virtual void OnLevelLoaded();
    /// Turns it away from what it hit, and lets it fall.
    void HitSomethingReaction(float normalX, float normalY);
    /// Where a carried object sits: the carrier's attach point, made under the carrier if it has none.
    SceneObject& OwnerAttachPoint();
    float Speed() const;
    bool IsThrown() const { return _thrown; }
    /// A wall of the room's depth: moves away from it instead of bouncing. False for any other contact.
    bool CorrectDepthAgainst(const Contact& contact);
    /// The flight's gravity factors; 1 and 1 for a drop or a knock out of the hands.
    void SetFlightGravity(float rising, float falling);
    /// Arms a thrown object after a moment, on the layer that it hits from.
    Routine EnableAttackAfter(float seconds, Layer layer);

    Ref<CombatEntity> _Owner;
    Ref<Collider> _interactiveCollider;
    Ref<SceneObject> _carryOffset;
    Ref<RigidBody> _rigidBody;
    Ref<Collider> _collider;
    Ref<Collider> _attackCollider;
    std::unique_ptr<GroundCheckForWeapon> _groundCheck;
    float _WhatToUseGravityScale = 0;
    float _WhatToUseGravityScale_Downward = 0;
    float _WeaponUses = FLT_MAX;
    bool mIsGrounded = false;
    bool _thrown = false;
    bool _ZCollisionCheck = false;
    float _LastZCollision = 0;
    Vec3 _startThrowVelocity;
    bool _CheckZPosition = false;
};

} // namespace TVX

#pragma once

#include "game/combat/Team.h"
#include "game/combat/hits/IAttacking.h"

namespace TVX {

class CombatEntity;

/// Anything that a fighter can pick up, carry and throw.
class PickupObject : public Component, public IAttacking { // UNBUILT
public:
    void Attach() {}                                                             // UNBUILT
    virtual void CatchPickup(CombatEntity& /*fighter*/) {}                       // UNBUILT
    virtual void Throw(bool /*bKnockOutOfHands*/, bool /*bReverseDirection*/) {} // UNBUILT
    virtual void Drop() {}                                                       // UNBUILT
    virtual bool DropOnHit() { return true; }                                    // UNBUILT
    void OnCombatEntityRemove() {}                                               // UNBUILT
    float WeaponUses() const { return INFINITY; }                                // UNBUILT

    bool IsHeavy = true;
    bool CanSwing = true;
    bool QuickHeavySpecialPerformThrow = false;
    float AwayFromWallAtThrow = 0;
    TeamType _LastTeamOwner = TeamType::None;
    bool _HitSomethingReactionCalled = false;
    Vec3 _vec3_VelocityOnHitSomethingReaction;

    // What an enemy's brain asks of a weapon that it means to fetch.
    bool HasOwner() const { return false; } // UNBUILT
};

} // namespace TVX

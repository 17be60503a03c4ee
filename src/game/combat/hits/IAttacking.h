#pragma once

#include "game/combat/hits/DamageInfo.h"

namespace TVX {

class IDamageable;

/// Numbers the swings of a run, so that a victim can refuse a second hit from the same one.
class UniqueHitId {
public:
    static int GetId() { return _id++; }

private:
    static inline int _id = 0;
};

/// Anything that deals hits: a fighter, a thrown object, a projectile, a hazard.
class IAttacking {
public:
    virtual ~IAttacking() = default;

    virtual bool Unblockable() const { return _unblockable; }
    void SetUnblockable(bool unblockable) { _unblockable = unblockable; }
    /// Null when it does no harm just now.
    virtual SharedDamageInfo GetDamageInfo(SceneObject& victim) = 0;
    /// Its position decides depth tests and which way victims turn.
    virtual Ref<SceneObject> GetOwnerObject() const = 0;

    /// At most one of these three tells the attacker how a hit ended. A refused hit, one that whiffs, and one on the
    /// body that the attacker itself swings tell it nothing; armour that soaks a hit up reports it as landed.
    virtual void HitSomething(IDamageable& victim, const SharedDamageInfo& info) = 0;
    virtual void KilledSomething(IDamageable& victim, const SharedDamageInfo& info) = 0;
    virtual void HitBlockingVictim(IDamageable& victim, const SharedDamageInfo& info) = 0;

    /// Whether it misses victims that stand at another depth.
    virtual bool CheckZPosition() const = 0;
    /// The hit spark, if any.
    virtual Ref<Template> HitVfx() const = 0;

    /// The current swing, from UniqueHitId.
    int HitId = 0;

private:
    bool _unblockable = false;
};

} // namespace TVX

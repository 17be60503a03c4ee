#pragma once

#include "game/core/Game.h"
#include "game/core/util/ParentSearchMemo.h"

namespace TVX {

class IAttacking;
class IDamageable;

/// A hurt box: sorts whatever touches it into a grab, a flying body or a blow, and tells its owner.
class DefenseCollider : public Component {
public:
    static void Describe(Type<DefenseCollider>& type);

    bool _CanBeGrab = true;
    bool CanBeKnockDownDomino = true;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }
    void Check() override;

    void Touch(Collider& other);
    void TouchGrabBox(Ref<IAttacking> attacker);
    void TouchFlyingBody(Ref<IAttacking> attacker);

    Ref<IAttacking> mLastAttackingNonKnockDown;
    Ref<IDamageable> _myDamagable;
    Ref<Collider> _myCollider;
    /// The attacker of each collider that touches the box.
    ParentSearchMemo<IAttacking> _attackers{Inactive::Skip};
};

} // namespace TVX

#include "game/combat/hits/DefenseCollider.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/player/Player.h"

namespace TVX {

REGISTER_TYPE(DefenseCollider);

void DefenseCollider::Describe(Type<DefenseCollider>& type) {
    type.Field("_CanBeGrab", &DefenseCollider::_CanBeGrab)
        .Field("CanBeKnockDownDomino", &DefenseCollider::CanBeKnockDownDomino);
}

void DefenseCollider::Awake() {
    _myDamagable = GetComponentInParent<IDamageable>();
    _myCollider = GetComponent<Collider>();
}

void DefenseCollider::Check() {
    if (!GetComponent<Collider>()) GetObject().Source().Fail("a hurt box needs a collider");
}

void DefenseCollider::Touch(Collider& other) {
    const Ref<IAttacking> attacker = _attackers.Find(other.GetObject());
    if (!attacker) return;

    const std::string_view tag = other.GetObject().Tag();
    if (tag == "Throw") return TouchGrabBox(attacker);
    if (tag == "KnockDown") return TouchFlyingBody(attacker);
    if (_myDamagable->ValidateHit(other, *_myCollider, *attacker)) mLastAttackingNonKnockDown = attacker;
}

void DefenseCollider::TouchGrabBox(Ref<IAttacking> attacker) {
    const auto grabber = attacker.As<CombatEntity>();
    if (!_CanBeGrab || !grabber) return;
    if ((grabber.As<Player>() && _myDamagable.As<Player>()) || !grabber->CanGrab()) return;
    grabber->AttemptGrab(_myDamagable.As<CombatEntity>());
    mLastAttackingNonKnockDown = attacker;
}

void DefenseCollider::TouchFlyingBody(Ref<IAttacking> attacker) {
    if (!CanBeKnockDownDomino || attacker == mLastAttackingNonKnockDown) return;
    if (const auto flier = attacker.As<CombatEntity>()) flier->AttemptKnockDownDomino(_myDamagable.As<CombatEntity>());
}

} // namespace TVX

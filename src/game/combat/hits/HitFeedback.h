#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// What the current move has hit so far.
struct HitTrack {
    bool HitThisMove() const { return bEnable && _HitThisMove; }
    void Clear() {
        _HitThisMove = false;
        HitVictim = nullptr;
    }

    bool bEnable = true;
    bool _HitThisMove = false;
    /// The first fighter hit.
    Ref<CombatEntity> HitVictim;
};

/// Where the last blow touched its victim, for sparks.
class LastHitPosition {
public:
    /// Between the two boxes, just in front of the victim, and never down at its feet or above its head.
    void SetPositionFromColliders(Collider& attack, Collider& defense);
    /// The point of the victim nearest to the blow.
    void SetPositionFromColliderBounds(Collider& attack, Collider& defense);
    Vec3 Get() const { return _position; }

private:
    Vec3 _position;
};

/// The lunge that a move gives its attacker when it lands.
class CombatMoveOnHit {
public:
    explicit CombatMoveOnHit(CombatEntity& attacker) : _combatEntity(attacker) {}

    void ApplyVelocityOnHit() const;
    /// Slides the victim along with the attacker.
    void ApplyVelocityOnHitVictim(CombatEntity& victim) const;

private:
    CombatEntity& _combatEntity;
};

/// On an attacker's object, replaces the spark of its hits.
class VFX_ReplaceHitspek : public Component {
public:
    static void Describe(Type<VFX_ReplaceHitspek>& type);

    Ref<Template> _VfxToPlay;
};

} // namespace TVX

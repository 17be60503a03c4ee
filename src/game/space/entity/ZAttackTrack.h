#pragma once

#include "game/core/Game.h"

namespace TVX {

class CombatEntity;

/// Slides an attacker in depth towards its target's lane, so that a blow that looks right lands.
class ZAttackTrack {
public:
    static void Describe(Type<ZAttackTrack>& type);

    void Init(CombatEntity& owner) { _combatEntity = &owner; }
    /// The depth velocity to add in this physics step.
    float GetVelocity() const;

private:
    bool IsAimedAt(Vec3 offset) const;

    CombatEntity* _combatEntity = nullptr;
    float _toleranceX = 1.5f;
    float _toleranceZ = 0.5f;
    float _moveSpeed = 2;
};

} // namespace TVX

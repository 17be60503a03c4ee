/*
 * Works out a depth velocity that carries an attacker to its target's z and drops to zero on
 * arrival. GetVelocity picks the target, then lets IsAimedAt decide whether to track it, unless
 * the current move has already hit. Init must come first, because the owner is used without a
 * check.
 */
#include "game/space/entity/ZAttackTrack.h"

#include <cmath>

#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"

namespace TVX {

void ZAttackTrack::Describe(Type<ZAttackTrack>& type) {
    type.Field("_toleranceX", &ZAttackTrack::_toleranceX)
        .Field("_toleranceZ", &ZAttackTrack::_toleranceZ)
        .Field("_moveSpeed", &ZAttackTrack::_moveSpeed);
}

float ZAttackTrack::GetVelocity() const {
    constexpr float kInLane = 0.02f;
    const CombatEntity& owner = *_combatEntity;
    if (owner.AnimBreakoutEnabled) return 0;
    // Whoever was hit takes precedence over the enemy that would otherwise be targeted.
    const Ref<CombatEntity> target = owner.HitTrack.HitVictim ? owner.HitTrack.HitVictim : owner.GetEnemyTarget();
    if (!target) return 0;

    const Vec3 offset = target->Position() - owner.Position();
    if (!owner.HasHitDuringCurrentMove() && !IsAimedAt(offset)) return 0;
    const float distance = std::abs(offset.z);
    // A step longer than the gap would overshoot and swing back: at speed 2 with steps of 0.02 s,
    // tracking stops within 0.04.
    if (distance < kInLane || distance < _moveSpeed * Time::FixedDeltaTime()) return 0;
    return _moveSpeed * Sign(offset.z);
}

bool ZAttackTrack::IsAimedAt(Vec3 offset) const {
    const Ref<MoveDescription> move = _combatEntity->CurrentMove();
    return std::abs(offset.x) <= _toleranceX && std::abs(offset.z) <= _toleranceZ && move && move->TrackToEnemyZ &&
           _combatEntity->Facing.FacingSign() == Facing::GetFacingSign(offset.x, 0);
}

} // namespace TVX

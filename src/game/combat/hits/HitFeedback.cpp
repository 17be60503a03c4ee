#include "game/combat/hits/HitFeedback.h"

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/moves/MoveKinds.h"

namespace TVX {

void LastHitPosition::SetPositionFromColliders(Collider& attack, Collider& defense) {
    constexpr float kInFront = 0.1f;
    const Vec3 blow = attack.WorldBounds().Center();
    const Vec3 body = defense.WorldBounds().Center();
    const float quarter = defense.WorldBounds().Size().y / 4;
    const float y = std::abs(blow.y - body.y) > quarter ? body.y + quarter : blow.y;
    _position = {(blow.x + body.x) / 2, y, defense.Position().z - kInFront};
}

void LastHitPosition::SetPositionFromColliderBounds(Collider& attack, Collider& defense) {
    _position = defense.WorldBounds().ClosestPoint(attack.WorldBounds().Center());
}

void CombatMoveOnHit::ApplyVelocityOnHit() const {
    const Ref<MoveDescription> move = _combatEntity.CurrentMove();
    if (!move->MoveOnHit.Enabled) return;
    const Vec2 impulse = move->MoveOnHit.Impulse;
    _combatEntity.Launch({impulse.x * static_cast<float>(_combatEntity.Facing.FacingSign()), impulse.y});
    if (impulse.y > 0 && move.As<JumpMoveDescription>()) _combatEntity.IsGrounded = false;
}

void CombatMoveOnHit::ApplyVelocityOnHitVictim(CombatEntity& victim) const {
    const MoveOnHit& lunge = _combatEntity.CurrentMove()->MoveOnHit;
    if (lunge.Enabled) victim.Launch({lunge.Impulse.x * static_cast<float>(_combatEntity.Facing.FacingSign()), 0});
}

REGISTER_TYPE(VFX_ReplaceHitspek);

void VFX_ReplaceHitspek::Describe(Type<VFX_ReplaceHitspek>& type) {
    type.Field("_VfxToPlay", &VFX_ReplaceHitspek::_VfxToPlay);
}

} // namespace TVX

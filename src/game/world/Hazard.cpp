/*
 * Supplies one damage record and a hit id for whoever touches the volume. Awake prepares both, and
 * each reported hit schedules a fresh id, which is what lets the same victim be hurt again.
 */
#include "game/world/Hazard.h"

#include "engine/assets/Template.h"
#include "engine/types/Type.h"
#include "game/combat/Team.h"
#include "game/combat/hits/IDamageable.h"
#include "game/space/camera/GameplayCamera.h"

namespace TVX {
namespace {

/// Seconds between two hits on someone who stays inside.
constexpr float kRehitDelay = 2;
/// Seconds of the shake when a player is hurt.
constexpr float kPlayerHitShake = 0.15f;

} // namespace

REGISTER_TYPE(Hazard);

void Hazard::Describe(Type<Hazard>& type) {
    type.Field("_screenShakeOnHitPlayer", &Hazard::_screenShakeOnHitPlayer)
        .Field("_checkZ", &Hazard::_checkZ)
        .Field("_damageInfo", &Hazard::_damageInfo)
        .Method("ResetHitId", &Hazard::ResetHitId);
}

void Hazard::Awake() {
    // An authored record is kept and a default one fills the gap, so the next line can write the
    // attacker into it.
    if (!_damageInfo) _damageInfo = std::make_shared<DamageInfo>();
    _damageInfo->Attacker = Ref<IAttacking>(this);
    SetUnblockable(true);
    HitId = UniqueHitId::GetId();
}

void Hazard::Check() {
    if (!GetComponentInParent<Team>()) GetObject().Source().Fail("a hazard needs a Team, or it hurts nobody");
}

void Hazard::HitSomething(IDamageable& victim, const SharedDamageInfo& /*info*/) {
    // The victim arrives as an interface, and its tag can be read only if it is also a component.
    const auto* hurt = dynamic_cast<const Component*>(&victim);
    if (_screenShakeOnHitPlayer && hurt && hurt->GetObject().Tag() == "Player") {
        if (const auto camera = GameplayCamera::FindInstance()) camera->Shake(kPlayerHitShake);
    }
    // The hazard may be gone when the delay ends, so the reference is tested before use.
    CallLater(kRehitDelay, [hazard = Ref<Hazard>(this)] {
        if (hazard) hazard->ResetHitId();
    });
}

} // namespace TVX

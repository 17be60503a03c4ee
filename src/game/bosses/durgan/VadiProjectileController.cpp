/*
 * Runs a combo in two stages. A probe is fired first, and what becomes of it decides between a
 * volley of shadows and the failed form of the move. The volley throws its shadows one after
 * another, and the player is then carried along by the last one until it hits or vanishes. Two
 * distances taken during the probe stage, to the wall and to the strike, limit how far the shadows
 * fly. bLastProjectile marks the ride as open, and Update moves her only while it is set and her
 * body is in the riding state.
 */
#include "game/bosses/durgan/VadiProjectileController.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Template.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layer.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/moves/CharacterDescription.h"
#include "game/combat/moves/MoveDescription.h"
#include "game/combat/projectiles/BulletProjectiles.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"

namespace TVX {
namespace {

constexpr std::string_view kShadowCombo = "VadiShadowCombo";
constexpr std::string_view kShadowComboFailed = "VadiShadowCombo_Failed";
/// The second look for a wall goes this much higher, over a low ledge or a prop's foot.
constexpr float kSecondLookHigher = 1;

const LayerMask kWalls{Layer(), Layer("WorldStatic"), Layer("WorldPlatform"), Layer("OneWayCollision")};

} // namespace

REGISTER_TYPE(VadiProjectileController, DurganProjectileController);

void VadiProjectileController::Describe(Type<VadiProjectileController>& type) {
    type.Field("m_Template_VadiShadowProjectiles", &VadiProjectileController::m_Template_VadiShadowProjectiles)
        .Field("_Speed_X", &VadiProjectileController::_Speed_X)
        .Field("_InbetweenTime", &VadiProjectileController::_InbetweenTime)
        .Method("LastProjectileEnds", &VadiProjectileController::LastProjectileEnds);
}

void VadiProjectileController::Awake() {
    DurganProjectileController::Awake();
    _myPlayer = GetComponentInParent<Player>();
    // Without a rigid body the ride still opens and closes, but nothing is moved.
    if (_myPlayer) _myRigidBody = _myPlayer->GetComponent<RigidBody>();
}

void VadiProjectileController::Check() {
    for (const Ref<Template>& shadow : m_Template_VadiShadowProjectiles) {
        if (!shadow) GetObject().Source().Fail("every shadow of the volley needs a projectile");
    }
}

void VadiProjectileController::Update() {
    if (!bLastProjectile || !IsRiding()) return;
    if (lastProjectile) return SetNewPositionOfPlayerToLastBullet(*lastProjectile);
    // Gone without a word, as when its room unloads: rather than ride nothing for ever, she lands where she is.
    bLastProjectile = false;
    _myPlayer->VadiProjectile_LastProjectileFinish(false);
}

bool VadiProjectileController::IsRiding() const {
    return _myPlayer && _myPlayer->Fsm->IsCurrentState<PlayerVadi_ProjectileStarts>();
}

// The probe

Ref<SceneObject> VadiProjectileController::FireProjectile(int nFacing, TeamType inTeamType) {
    // Closes a ride left open by an earlier volley, so that Update can't go on following its
    // shadow.
    bLastProjectile = false;
    const Ref<SceneObject> probe = DurganProjectileController::FireProjectile(nFacing, inTeamType);
    _projectile = probe ? probe->GetComponent<BulletProjectile_OtherCollisionAndTimer>() : nullptr;
    if (_projectile) {
        _projectile->OnDisappear.Add(this, &VadiProjectileController::CombProjectileDisappere_Callback);
        _projectile->OnHitSomething.Add(this, &VadiProjectileController::CombProjectileHitSomething_Callback);
    }
    MeasureWallAhead(nFacing);
    return probe;
}

// Leaves kNoWall when both looks find nothing, so that the strike distance alone can limit the
// volley. Otherwise it is the distance in x only: from x 2 to a wall at 7 gives 5. The higher look
// is made only when the first one misses.
void VadiProjectileController::MeasureWallAhead(int nFacing) {
    _fDistanceToWall = kNoWall;
    if (!_myPlayer) return;
    const Vec3 from = _myPlayer->Position();
    const Vec3 ahead{static_cast<float>(nFacing) * kNoWall, 0, 0};
    const Vec3 higher{0, kSecondLookHigher, 0};
    auto hit = Physics::Linecast(from, from + ahead, kWalls, Triggers::Ignore);
    if (!hit) hit = Physics::Linecast(from + higher, from + higher + ahead, kWalls, Triggers::Ignore);
    if (hit) _fDistanceToWall = std::abs(hit->point.x - from.x);
}

void VadiProjectileController::UnsubscribeProbe() {
    if (!_projectile) return;
    _projectile->OnDisappear.Remove(this, &VadiProjectileController::CombProjectileDisappere_Callback);
    _projectile->OnHitSomething.Remove(this, &VadiProjectileController::CombProjectileHitSomething_Callback);
}

void VadiProjectileController::CombProjectileHitSomething_Callback(BulletProjectiles& whatBullet,
                                                                   IDamageable& whatWasDamaged) {
    // Comes first, or the same probe vanishing after its strike would also call the other handler
    // and play the failed move over the volley.
    UnsubscribeProbe();
    Log::Info("CombProjectileHitSomething_Callback {}", whatBullet.GetDistanceTravelX());
    // Measured from where she stands at the moment of the strike, not from where the probe was
    // fired.
    _ComHitDistance = _myPlayer ? std::abs(whatBullet.Position().x - _myPlayer->Position().x) : 0;
    _projectile = nullptr;
    // Striking something damageable that is no CombatEntity counts as a miss.
    if (dynamic_cast<CombatEntity*>(&whatWasDamaged)) {
        CombHit();
    } else {
        CombFailed_PlayFailed();
    }
}

void VadiProjectileController::CombProjectileDisappere_Callback(
    BulletProjectile_OtherCollisionAndTimer& /*whatBullet*/) {
    UnsubscribeProbe();
    _projectile = nullptr;
    CombFailed_PlayFailed();
}

// False without a player or a current move, so callers may use _myPlayer once this has returned
// true.
bool VadiProjectileController::StillInShadowCombo() const {
    const Ref<MoveDescription> move = _myPlayer ? _myPlayer->CurrentMove() : nullptr;
    return move && move->MoveName() == kShadowCombo;
}

void VadiProjectileController::CombFailed_PlayFailed() {
    // If she has been knocked out of the combo or gone on to another move, the late news of the
    // probe must not force the failed move on her.
    if (!StillInShadowCombo()) return;
    const Ref<MoveDescription> failed = _myPlayer->CharacterDescription->FindMove(kShadowComboFailed);
    // Without its failed form the move simply plays out.
    if (!failed) return Log::Error("Missing move {}", kShadowComboFailed);
    _myPlayer->SetCurrentMove(failed);
    _myPlayer->PublicChangeToAttackState();
}

// The volley

void VadiProjectileController::CombHit() {
    StartRoutine(CoCombHit());
}

Routine VadiProjectileController::CoCombHit() {
    // Puts the first shadow off to the next frame, outside the probe's own hit callback.
    co_await NextFrame();
    const auto count = m_Template_VadiShadowProjectiles.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Asked again before every shadow, since she may be struck during a pause. The rest of the
        // volley is then dropped and no ride begins.
        if (!StillInShadowCombo() || !_myPlayer->Fsm->IsCurrentState<PlayerAttack>()) co_return;
        // Read anew for each shadow, so a turn in mid-volley sends the later ones the other way. A
        // _Speed_X of 10 with facing -1 flies at -10.
        const int facing = _myPlayer->Facing.FacingSign();
        const Ref<SceneObject> shadow =
            FireProjectile_Input({}, {_Speed_X * static_cast<float>(facing), 0, 0}, facing, _myPlayer->Team->TeamType,
                                 m_Template_VadiShadowProjectiles[i]);
        const auto timed = shadow ? shadow->GetComponent<BulletProjectile_OtherCollisionAndTimer>() : nullptr;
        // It vanishes where the probe struck, or earlier at a wall.
        if (timed) timed->SetDistanceTravelToDestroy(std::min(_fDistanceToWall, _ComHitDistance));
        // The pause falls only between shadows: three of them with 0.1 between leave at about 0,
        // 0.1 and 0.2 seconds.
        if (i + 1 < count) {
            co_await Seconds(_InbetweenTime);
            continue;
        }
        if (!timed) co_return;
        timed->OnDisappear.Add(this, &VadiProjectileController::LastShadowProjectileDisappere_Callback);
        timed->OnHitSomething.Add(this, &VadiProjectileController::LastShadowProjectileHitSomething_Callback);
        // Must be set before the ride opens, because Update takes an open ride without a
        // projectile for a vanished shadow and ends it.
        lastProjectile = timed;
        LastProjectileThrown();
    }
}

void VadiProjectileController::LastProjectileThrown() {
    bLastProjectile = true;
    if (_myPlayer) _myPlayer->VadiProjectile_LastProjectileThrown();
}

// The ride

void VadiProjectileController::SetNewPositionOfPlayerToLastBullet(BulletProjectiles& bullet) {
    if (_myRigidBody) _myRigidBody->MoveTo(bullet.Position());
}

void VadiProjectileController::UnsubscribeLastShadow(BulletProjectile_OtherCollisionAndTimer& shadow) {
    shadow.OnDisappear.Remove(this, &VadiProjectileController::LastShadowProjectileDisappere_Callback);
    shadow.OnHitSomething.Remove(this, &VadiProjectileController::LastShadowProjectileHitSomething_Callback);
}

void VadiProjectileController::LastShadowProjectileHitSomething_Callback(BulletProjectiles& whatBullet,
                                                                         IDamageable& /*whatWasDamaged*/) {
    Log::Info("LastShadowProjectileHitSomething_Callback");
    // Noted before the ride is closed. If she is no longer riding, she gets no finish call, which
    // would act on whatever state she is in by now.
    const bool riding = IsRiding();
    LastShadowFinish(whatBullet);
    if (riding) _myPlayer->VadiProjectile_LastProjectileFinish(true);
}

void VadiProjectileController::LastShadowProjectileDisappere_Callback(
    BulletProjectile_OtherCollisionAndTimer& whatBullet) {
    Log::Info("LastShadowProjectileDisappere_Callback");
    const bool riding = IsRiding();
    LastShadowFinish(whatBullet);
    if (riding) _myPlayer->VadiProjectile_LastProjectileFinish(false);
}

// Shared end of both callbacks: drops the subscriptions, so the second event of the same shadow
// can't finish the ride twice, sets her at its final position, and stops Update from following it.
void VadiProjectileController::LastShadowFinish(BulletProjectiles& lastBullet) {
    if (auto* shadow = dynamic_cast<BulletProjectile_OtherCollisionAndTimer*>(&lastBullet)) {
        UnsubscribeLastShadow(*shadow);
        // One who was struck, or fell, off the ride stays where that left her.
        if (IsRiding()) SetNewPositionOfPlayerToLastBullet(lastBullet);
    }
    bLastProjectile = false;
}

// Registered by name in Describe. Unlike the callbacks it does not ask whether she is riding, and
// it leaves bLastProjectile as it is.
void VadiProjectileController::LastProjectileEnds(bool bHitSomething) {
    if (_myPlayer) _myPlayer->VadiProjectile_LastProjectileFinish(bHitSomething);
}

} // namespace TVX

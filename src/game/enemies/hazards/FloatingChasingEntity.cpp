/*
 * Gives a floating hazard its target, its reaction to touch and its death. FindTarget picks the
 * player whose position DirectionToTarget and FaceTarget then read. Touching another team starts
 * the explosion state one frame later, while DeathEvent ends in a burst effect and the object's
 * destruction. A manager attached with SetSpawnBy is told when the object is destroyed, so that it
 * can drop it from its list.
 */
#include "game/enemies/hazards/FloatingChasingEntity.h"

#include <numbers>

#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/types/Type.h"
#include "game/combat/Team.h"
#include "game/combat/projectiles/CollisionResponse.h"
#include "game/enemies/hazards/FloatingChasingObjectManager.h"
#include "game/enemies/hazards/FloatingChasingObjectStates.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"
#include "game/space/effects/VfxManager.h"

namespace TVX {
namespace {

constexpr float kNoDirection = 0.00001f;

float Degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

Vec3 Normalised(Vec3 v) {
    // A vector too short to have a direction becomes zero, since normalising a zero length would
    // divide by zero.
    return glm::length(v) < kNoDirection ? Vec3{} : glm::normalize(v);
}

} // namespace

REGISTER_TYPE(FloatingChasingEntity, CombatEntity);

void FloatingChasingEntity::Describe(Type<FloatingChasingEntity>& type) {
    type.Field("mSpeed", &FloatingChasingEntity::mSpeed)
        .Field("mVFX_Death", &FloatingChasingEntity::mVFX_Death)
        .Field("mVFX_Explode", &FloatingChasingEntity::mVFX_Explode)
        .Field("mCollider_Hurtbox", &FloatingChasingEntity::mCollider_Hurtbox)
        .Field("mCollider_Hitbox", &FloatingChasingEntity::mCollider_Hitbox)
        .Field("mWhichToTarget", &FloatingChasingEntity::mWhichToTarget);
    type.Method("FinishExploding", &FloatingChasingEntity::FinishExploding)
        .Method("_Animation_PlayExplodeVFX", &FloatingChasingEntity::_Animation_PlayExplodeVFX)
        .Method("ExplodeArea_OnTrigger", &FloatingChasingEntity::ExplodeArea_OnTrigger);
}

void FloatingChasingEntity::Awake() {
    CombatEntity::Awake();
    SetUnblockable(true);
}

void FloatingChasingEntity::OnDestroy() {
    CombatEntity::OnDestroy();
    if (_spawnBy) _spawnBy->RemoveFromList(*this);
}

void FloatingChasingEntity::SetSpawnBy(FloatingChasingObjectManager& manager) {
    _spawnBy = manager;
}

void FloatingChasingEntity::Stop() const {
    GetRigidBody()->SetVelocity({});
}

void FloatingChasingEntity::FindTarget() {
    const Ref<PlayerManager> slots = PlayerManager::FindInstance();
    if (!slots) return;
    const Ref<Player> first = slots->PlayerOne();
    const Ref<Player> second = slots->PlayerTwo();
    // A lone player is the target whatever mWhichToTarget says; with no player the old target is
    // kept.
    if (!first || !second) {
        if (first || second) mTarget = (first ? first : second)->GetObject();
        return;
    }
    const bool firstOnPlayerTeam = first->Team && first->Team->TeamType == TeamType::Player;
    switch (mWhichToTarget) {
        case WhichToTarget::MostLeftOfScreen:
            // At equal x this takes the second player, and the rightmost choice takes the first.
            mTarget = (first->Position().x < second->Position().x ? first : second)->GetObject();
            break;
        case WhichToTarget::MostRightOfScreen:
            mTarget = (second->Position().x > first->Position().x ? second : first)->GetObject();
            break;
        case WhichToTarget::Player1:
            if (firstOnPlayerTeam) mTarget = first->GetObject();
            break;
        case WhichToTarget::Player2:
            if (firstOnPlayerTeam) mTarget = second->GetObject();
            break;
    }
}

Vec3 FloatingChasingEntity::DirectionToTarget(bool flat) const {
    if (!mTarget) return {};
    Vec3 towards = mTarget->Position() - Position();
    // With a target 3 to the right and 4 up, the result is (0.6, 0.8, 0); flat drops the height
    // first and gives (1, 0, 0).
    if (flat) towards.y = 0;
    return Normalised(towards);
}

void FloatingChasingEntity::FaceTarget() {
    // A target at exactly the same x gives -1.
    if (mTarget) Facing.SetFacingFromSign(mTarget->Position().x > Position().x ? 1 : -1);
}

void FloatingChasingEntity::_Animation_PlayExplodeVFX() {
    if (const auto effects = VfxManager::Get(); effects && mVFX_Explode)
        effects->PlayInWorld(mVFX_Explode, kqExternals::VfxFlags::FireAndForget, Position());
}

void FloatingChasingEntity::ExplodeArea_OnTrigger(Ref<CollisionResponse> /*response*/, Ref<Collider> touching) {
    const Ref<TVX::Team> team = touching ? touching->GetComponentInParent<TVX::Team>() : nullptr;
    // Both sides need a team, and the teams must differ. The flag is set at the first such touch,
    // so further touches do not start a second explosion.
    if (_exploding || !team || !Team || team->TeamType == Team->TeamType) return;
    _exploding = true;
    StartRoutine(ExplodeNextFrame());
}

Routine FloatingChasingEntity::ExplodeNextFrame() {
    // Lets the trigger callback finish before the state changes.
    co_await NextFrame();
    ChangeState<FCO_Explode>();
}

void FloatingChasingEntity::DeathEvent(const SharedDamageInfo& /*info*/) {
    DieFromHit();
}

void FloatingChasingEntity::DieFromHit() {
    const Vec3 centre = mCollider_Hitbox ? mCollider_Hitbox->WorldBounds().Center() : Position();
    const Vec3 blow = Normalised(LastHitPosition.Get() - centre);
    // The burst points the way that the blow went, measured from straight down.
    const float angle = blow == Vec3{} ? 0 : Degrees(std::acos(std::clamp(-blow.y, -1.0f, 1.0f)));
    // With the hit straight below the centre, blow is (0, -1) and the angle 0; to the right, (1,
    // 0) gives acos(0), or 90 degrees, and to the left the result is -90. The clamp keeps rounding
    // from taking acos out of its range, where it returns NaN.
    GetObject().SetRotation({0, 0, blow.x < 0 ? -angle : angle});
    if (const auto effects = VfxManager::Get(); effects && mVFX_Death) {
        effects->Play(mVFX_Death, GetObject(),
                      kqExternals::VfxFlags::FireAndForget | kqExternals::VfxFlags::InheritParentPosition);
    }
    // Comes last, because the effect is given this object and takes its position from it.
    GetObject().Destroy();
}

} // namespace TVX

/*
 * Lets the player's animations and projectiles act back on the player: a shot is fired, the state
 * follows the projectile's course, and effects are played facing the player's way.
 */
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/player/Player.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"

namespace TVX {
namespace {

constexpr int kRideEndPriority = 999;
constexpr int kEffectSortPriority = 1;

} // namespace

void Player::_ANIMATION_FireProjectile() {
    // Looked up at the first shot and kept. A player without a controller logs an error and fires
    // nothing.
    if (!_ProjectileController) _ProjectileController = GetComponentInChildren<DurganProjectileController>();
    if (!_ProjectileController) return Log::Error("Missing _ProjectileController");
    _ProjectileController->FireProjectile(Facing.FacingSign(), Team->TeamType);
}

void Player::VadiProjectile_LastProjectileThrown() {
    ChangeState<PlayerVadi_ProjectileStarts>();
}

void Player::VadiProjectile_LastProjectileFinish(bool /*bHitSomething*/) {
    // A hit and a miss end alike; the high priority is there to get the change past the state in
    // progress.
    ChangeState<PlayerVadi_ProjectileEnd_Hit>(kRideEndPriority);
}

void Player::PlayTurnedEffect(Ref<Template> effect) const {
    if (!effect) return;
    const VfxObject played = VfxManager::Get()->PlayInWorld(effect, VfxManager::Flags::FireAndForget, Position());
    const Ref<SceneObject> copy = played.Vfx();
    if (!copy) return;
    // Effects are taken to face right, so a half turn about the vertical axis mirrors them for a
    // player facing left.
    if (Facing.FacingSign() < 0) copy->SetRotation({0, 180, 0});
    // Only an effect with a sort proxy can be ordered against the player's sprite; the proxy is
    // updated after it has been given its new target.
    if (const auto proxy = copy->GetComponentInChildren<SortProxy>()) {
        VfxHelper::SetSortProxy(played, VfxHelper::kKeepPriority, CharacterSprite->GetObject(), kEffectSortPriority);
        proxy->updateTarget();
    }
}

} // namespace TVX

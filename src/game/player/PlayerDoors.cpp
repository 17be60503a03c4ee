#include "game/bosses/BossBaseEntity.h"
#include "game/bosses/durgan/DurganProjectileController.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/player/Player.h"
#include "game/player/PlayerRecruit.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/space/effects/VfxHelper.h"
#include "game/space/effects/VfxManager.h"
#include "game/space/sorting/SortProxy.h"
#include "game/space/sorting/SpriteComponent.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

constexpr int kEnterDoorPriority = 99999;
constexpr int kPitPriority = 999;
constexpr int kRideEndPriority = 999;
constexpr int kEffectSortPriority = 1;

} // namespace

void Player::EnterDoor(Ref<Door> doorEntered) {
    DoorEntered = doorEntered;
    if (PickupObject().As<Weapon_EnemyBody>()) DropPickupObject();
    ChangeState<PlayerEnterDoor>(kEnterDoorPriority);
}

void Player::DropCarriedBodyAt(Vec3 place) {
    const auto body = PickupObject().As<Weapon_EnemyBody>();
    if (!body) return;
    // The body is released where it is, so it is moved there first.
    body->SetPosition(place);
    DropPickupObject();
}

void Player::ClearRecruit() {
    if (_playerRecruit) _playerRecruit->Load({});
}

bool Player::IsBeatenBossListed() {
    const auto registry = CombatEnitityMainManager::GetInstance(false);
    if (!registry) return false;
    for (const Ref<CombatEntity>& enemy : registry->GetListOfCombatEntity(TeamType::Enemy)) {
        if (enemy.As<BossBaseEntity>() && enemy->Stamina() <= 0) return true;
    }
    return false;
}

void Player::FallIntoPit(float fDelayBeforeRespawning, int nDamage) {
    if (Fsm->IsCurrentState<PlayerFallIntoPit>() || Fsm->IsNextState<PlayerFallIntoPit>()) return;
    _FallIntoPit_Delay = fDelayBeforeRespawning;
    if (IsBeatenBossListed()) nDamage = 0;
    Log::Warning("Player::FallIntoPit - Evaluation = {0} - {1}", Stamina(), nDamage);
    SetStamina(Stamina() - nDamage);
    if (Stamina() <= 0) {
        if (const auto registry = CombatEnitityMainManager::GetInstance(false)) registry->OnPlayerDeathCallback();
    }
    ChangeState<PlayerFallIntoPit>(kPitPriority);
}

void Player::_ANIMATION_FireProjectile() {
    if (!_ProjectileController) _ProjectileController = GetComponentInChildren<DurganProjectileController>();
    if (!_ProjectileController) return Log::Error("Missing _ProjectileController");
    _ProjectileController->FireProjectile(Facing.FacingSign(), Team->TeamType);
}

void Player::VadiProjectile_LastProjectileThrown() {
    ChangeState<PlayerVadi_ProjectileStarts>();
}

void Player::VadiProjectile_LastProjectileFinish(bool /*bHitSomething*/) {
    ChangeState<PlayerVadi_ProjectileEnd_Hit>(kRideEndPriority);
}

void Player::PlayTurnedEffect(Ref<Template> effect) const {
    if (!effect) return;
    const VfxObject played = VfxManager::Get()->PlayInWorld(effect, VfxManager::Flags::FireAndForget, Position());
    const Ref<SceneObject> copy = played.Vfx();
    if (!copy) return;
    if (Facing.FacingSign() < 0) copy->SetRotation({0, 180, 0});
    if (const auto proxy = copy->GetComponentInChildren<SortProxy>()) {
        VfxHelper::SetSortProxy(played, VfxHelper::kKeepPriority, CharacterSprite->GetObject(), kEffectSortPriority);
        proxy->updateTarget();
    }
}

} // namespace TVX

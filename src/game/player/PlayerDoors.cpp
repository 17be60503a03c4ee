/*
 * Holds the player's dealings with doors and pits, and with the body or recruit it has along. Both
 * EnterDoor and FallIntoPit store their data on the player first and then request a high-priority
 * state.
 */
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/weapons/WeaponEnemyBody.h"
#include "game/player/Player.h"
#include "game/player/PlayerRecruit.h"
#include "game/player/states/PlayerBodyStates.h"
#include "game/world/Door.h"

namespace TVX {
namespace {

constexpr int kEnterDoorPriority = 99999;
constexpr int kPitPriority = 999;

} // namespace

void Player::EnterDoor(Ref<Door> doorEntered) {
    DoorEntered = doorEntered;
    // Only an enemy's body is dropped at the door; another pickup stays in hand.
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
    // Touching the pit again while the fall is current or about to start costs no further stamina.
    if (Fsm->IsCurrentOrNextState<PlayerFallIntoPit>()) return;
    _FallIntoPit_Delay = fDelayBeforeRespawning;
    // Once a listed boss is beaten the pit costs nothing: with 3 stamina and 5 damage the player
    // keeps 3 instead of being reported dead.
    if (IsBeatenBossListed()) nDamage = 0;
    Log::Warning("Player::FallIntoPit - Evaluation = {0} - {1}", Stamina(), nDamage);
    SetStamina(Stamina() - nDamage);
    if (Stamina() <= 0) {
        if (const auto registry = CombatEnitityMainManager::GetInstance(false)) registry->OnPlayerDeathCallback();
    }
    // The fall state is requested for a fatal fall too, after the death callback.
    ChangeState<PlayerFallIntoPit>(kPitPriority);
}

} // namespace TVX

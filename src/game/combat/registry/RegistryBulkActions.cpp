/*
 * Applies one switch to a whole side at once, as when a fight is held and resumed. Holding locks
 * the players' input, shields them from hits and idles the enemies, bosses included; releasing
 * undoes the locks and the shield but sets no enemy state.
 */
#include "game/bosses/BossBaseEntity.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/core/input/PlayerInput.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AISpawnStepOutStates.h"
#include "game/enemies/ai/AIStates.h"

namespace TVX {

void CombatEnitityMainManager::EnableControlsOnAllPlayers(bool bEnable) const {
    for (const Ref<CombatEntity>& player : ListOfPlayers) player->CombatInput.As<PlayerInput>()->SetLockInput(!bEnable);
    // Tied to the input lock so that players who can't act can't be hurt either.
    EnableCanNotGetHitOnAllPlayers(!bEnable);
}

void CombatEnitityMainManager::EnableCanNotGetHitOnAllPlayers(bool cannotGetHit) const {
    for (const Ref<CombatEntity>& player : ListOfPlayers) player->mCannotGetHit = cannotGetHit;
}

void CombatEnitityMainManager::TurnEnableAllAIOnEnemies(bool bEnable, bool bIncludeBoss) const {
    for (const Ref<EnemyEnitity>& enemy : EnemiesOf(TeamType::Enemy)) {
        // A skipped boss keeps whatever setting it had, rather than being switched on.
        if (!bIncludeBoss && enemy.As<BossBaseEntity>()) continue;
        enemy->bEnableAIChangeState_CombatEntityMainManager = bEnable;
        // One stepping out of its spawn point ends its step and waits there under the switch for the fight to go on.
        if (!bEnable && !IsSteppingOutOfSpawn(*enemy)) enemy->AI_ChangeState_NonStandard<AI_Idle>();
    }
}

void CombatEnitityMainManager::HoldFight(bool held) const {
    EnableControlsOnAllPlayers(!held);
    TurnEnableAllAIOnEnemies(!held, true);
}

void CombatEnitityMainManager::RemoveAllEnemiesExceptForPlayerAndBoss() const {
    // Goes by the Enemy roster, so fighters on other teams stay.
    for (const Ref<CombatEntity>& enemy : Members(TeamType::Enemy)) {
        if (!enemy.As<BossBaseEntity>()) enemy->GetObject().Destroy();
    }
}

void CombatEnitityMainManager::OnPlayerDeathCallback() const {
    // Every enemy is told, whichever player died.
    for (const Ref<EnemyEnitity>& enemy : EnemiesOf(TeamType::Enemy)) enemy->OnPlayerDeathCallback();
}

} // namespace TVX

#pragma once

#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

/// Beats the enemy as player one's finishing blow would.
inline void BeatEnemy(EnemyEnitity& enemy) {
    enemy.SetStamina(0);
    enemy.DeathEvent(std::make_shared<DamageInfo>(PlayerManager::Instance()->PlayerOne(), 1, 0.0f));
}

/// Beats every enemy standing, and returns how many fell.
inline int BeatEveryEnemy() {
    int beaten = 0;
    const CombatEnitityMainManager::Fighters enemies =
        CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy);
    for (const Ref<CombatEntity>& fighter : enemies) {
        const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>();
        if (!enemy || enemy->HasDeathRun()) continue;
        BeatEnemy(*enemy);
        ++beaten;
    }
    return beaten;
}

} // namespace TVX

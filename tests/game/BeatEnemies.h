#pragma once

#include "game/combat/CombatEnitityMainManager.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

/// Beats every enemy standing, as player one's finishing blow would, and returns how many fell.
inline int BeatEveryEnemy() {
    int beaten = 0;
    const Ref<Player> player = PlayerManager::Instance()->PlayerOne();
    const CombatEnitityMainManager::Fighters enemies =
        CombatEnitityMainManager::GetInstance(false)->GetListOfCombatEntity(TeamType::Enemy);
    for (const Ref<CombatEntity>& fighter : enemies) {
        const Ref<EnemyEnitity> enemy = fighter.As<EnemyEnitity>();
        if (!enemy || enemy->HasDeathRun()) continue;
        enemy->SetStamina(0);
        enemy->DeathEvent(std::make_shared<DamageInfo>(player, 1, 0.0f));
        ++beaten;
    }
    return beaten;
}

} // namespace TVX

#pragma once

#include "game/combat/CombatEnitityMainManager.h"
#include "game/combat/CombatEntity.h"
#include "game/core/Singleton.h"

namespace TVX {

class Player;

/// Decides what follows a player's defeat.
class PlayerDeathManager : public Singleton<PlayerDeathManager> {
public:
    void Kill() {} // UNBUILT

    // What a dying player asks of the death manager.
    bool Only1PlayerAlive() const { return StandingPlayers() < 2; }                     // UNBUILT
    bool AnyPlayersAlive(bool /*checkStamina*/) const { return StandingPlayers() > 0; } // UNBUILT
    void Die(Player& /*player*/) {}                                                     // UNBUILT
    void PlayerRevive(int /*slot*/) {}                                                  // UNBUILT

private:
    static int StandingPlayers() { // UNBUILT
        const auto registry = CombatEnitityMainManager::GetInstance(false);
        if (!registry) return 0;
        int standing = 0;
        for (const TeamType team : {TeamType::Player, TeamType::Player2}) {
            for (const Ref<CombatEntity>& fighter : registry->GetListOfCombatEntity(team)) {
                if (fighter && fighter->Stamina() > 0) ++standing;
            }
        }
        return standing;
    }
};

} // namespace TVX

#include "game/player/PlayerManager.h"

#include "engine/base/Random.h"
#include "engine/types/Type.h"
#include "game/core/input/PlayerInput.h"
#include "game/player/Player.h"

namespace TVX {

REGISTER_TYPE(PlayerManager);

Ref<Player> PlayerManager::GetPlayer(int playerID) const {
    Ref<Player> found;
    for (const Ref<Player>& player : m_players) {
        if (!player || !player->IsActiveAndEnabled()) continue;
        if (player->GetComponent<PlayerInput>()->PlayerID() == playerID) found = player;
    }
    return found;
}

std::vector<Ref<Player>> PlayerManager::AlivePlayers() const { // UNBUILT
    std::vector<Ref<Player>> alive;
    for (const Ref<Player>& player : m_players) {
        if (player && !player->IsDead) alive.push_back(player);
    }
    return alive;
}

Ref<Player> PlayerManager::GetRandomAlivePlayer() const { // UNBUILT
    const std::vector<Ref<Player>> alive = AlivePlayers();
    return alive.empty() ? nullptr : alive[Random.Range(0, Count(alive))];
}

} // namespace TVX

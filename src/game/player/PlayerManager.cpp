#include "game/player/PlayerManager.h"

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

} // namespace TVX

/*
 * Registers the two arena spawn markers with the type system and lets a caller move the first
 * player to the marker's own position, doing nothing when there is no such player.
 */
#include "game/enemies/arena/ScreenlockSpawnPoint.h"

#include "engine/types/Type.h"
#include "game/player/Player.h"
#include "game/player/PlayerManager.h"

namespace TVX {

REGISTER_TYPE(ScreenlockSpawnPoint);

void ScreenlockSpawnPoint::Describe(Type<ScreenlockSpawnPoint>& type) {
    type.Method("TestSpawnPosition", &ScreenlockSpawnPoint::TestSpawnPosition);
}

void ScreenlockSpawnPoint::TestSpawnPosition() {
    const Ref<PlayerManager> players = PlayerManager::FindInstance();
    if (const Ref<Player> first = players ? players->PlayerOne() : nullptr) first->SetPosition(Position());
}

REGISTER_TYPE(ScreenlockSpawnPoint_Enemy);

} // namespace TVX

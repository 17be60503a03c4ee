/*
 * Turns trigger contacts into one event, ignoring colliders that have no Player beside them. The
 * flag blocks further entries until an exit, and the list remembers who fired.
 */
#include "game/core/util/PlayerEnterSceneEvent.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/player/Player.h"

namespace TVX {

REGISTER_TYPE(PlayerEnterSceneEvent);

void PlayerEnterSceneEvent::Describe(Type<PlayerEnterSceneEvent>& type) {
    type.Field("OnPlayerEntered", &PlayerEnterSceneEvent::OnPlayerEntered);
}

void PlayerEnterSceneEvent::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = other.GetComponent<Player>();
    // If A fires and B then comes and goes, the flag is clear again, but A is still listed and
    // cannot fire twice.
    if (!player || _triggeredEnter || Contains(_players, player)) return;
    _players.push_back(player);
    OnPlayerEntered.Invoke();
    _triggeredEnter = true;
}

void PlayerEnterSceneEvent::OnTriggerExit(Collider& other) {
    const Ref<Player> player = other.GetComponent<Player>();
    if (!player) return;
    std::erase(_players, player);
    _triggeredEnter = false;
}

} // namespace TVX

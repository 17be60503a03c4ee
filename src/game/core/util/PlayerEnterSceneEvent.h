#pragma once

#include <vector>

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace TVX {

class Player;

/// Fires for the first player to enter its trigger. Any player who leaves arms it again.
class PlayerEnterSceneEvent : public Component {
public:
    static void Describe(Type<PlayerEnterSceneEvent>& type);

    SceneEvent OnPlayerEntered;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Those who fired it and are still inside.
    std::vector<Ref<Player>> _players;

private:
    bool _triggeredEnter = false;
};

} // namespace TVX

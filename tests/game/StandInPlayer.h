#pragma once

#include "engine/scene/Scenes.h"
#include "game/combat/CombatEnitityMainManager.h"
#include "game/player/Player.h"

namespace TVX {

/// Makes an object a player with no looks or moves, for tests that only need one to be there.
inline Ref<Player> AddStandInPlayer(SceneObject& object) {
    if (!Scenes::Find<CombatEnitityMainManager>())
        SceneObject::Create("Registry")->AddComponent<CombatEnitityMainManager>();
    object.AddComponent<Fsm>();
    object.AddComponent<Team>()->TeamType = TeamType::Player;
    return object.AddComponent<Player>();
}

} // namespace TVX

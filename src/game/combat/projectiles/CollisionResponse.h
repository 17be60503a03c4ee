#pragma once

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace TVX {

/// Tells whoever is wired to it what enters and leaves its trigger.
class CollisionResponse : public Component { // UNBUILT
public:
    SceneEventOf<Ref<CollisionResponse>, Ref<Collider>> m_Action_Collision;
    SceneEventOf<Ref<CollisionResponse>, Ref<Collider>> m_Action_OnTrigger_Exit;
    bool bTestGravity = false;
};

} // namespace TVX

#pragma once

#include "game/core/Game.h"

namespace engine {
class Camera;
class NavAgent;
} // namespace engine

namespace TVX {

/// A developer's aid for trying out a room's paths: it sends an agent to whatever the mouse clicks on.
class PlayerController : public Component {
public:
    static void Describe(Type<PlayerController>& type);

private:
    void Update() override;
    void SendAgentTo(Vec2 screenPoint) const;

    Ref<Camera> cam;
    Ref<NavAgent> agent;
};

} // namespace TVX

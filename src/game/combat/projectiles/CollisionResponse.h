#pragma once

#include "engine/scene/SceneEvent.h"
#include "game/core/Game.h"

namespace engine {
class Collider;
class Collider2D;
} // namespace engine

namespace TVX {

/// Passes a trigger volume's entries and exits on to wired calls.
class CollisionResponse : public Component {
public:
    static void Describe(Type<CollisionResponse>& type);

    /// Enemies hook their attack volumes' relays here as well as content.
    SceneEventOf<Ref<CollisionResponse>, Ref<Collider>> m_Action_Collision;
    SceneEventOf<Ref<CollisionResponse>, Ref<Collider>> m_Action_OnTrigger_Exit;

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool bTestGravity = false;
};

/// Passes a 2D trigger's entries on to wired calls.
class CollisionResponse2D : public Component {
public:
    static void Describe(Type<CollisionResponse2D>& type);

    SceneEventOf<Ref<Collider2D>> m_Action_Collision;

private:
    void Start() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    bool bTestGravity = false;
};

} // namespace TVX

#pragma once

#include <vector>

#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

/// The trigger in front of an arena's side wall: whatever enters it may pass the wall, and is held by the wall once
/// it has left the trigger on the inside.
class OneWayCollision : public Component {
public:
    static void Describe(Type<OneWayCollision>& type);

private:
    void OnTriggerEnter(Collider& other) override { LetThrough(other, true); }
    void OnTriggerExit(Collider& other) override { LetThrough(other, false); }

    void LetThrough(Collider& other, bool passes);

    std::vector<Ref<Collider>> m_SolidCollision;
};

/// Marks where an arena puts back its players.
class ScreenlockSpawnPoint : public Component {
public:
    static void Describe(Type<ScreenlockSpawnPoint>& type);

    /// Moves the first player here, to try the place out.
    void TestSpawnPosition();
};

/// Marks where an arena's wave spawner puts back straying enemies.
class ScreenlockSpawnPoint_Enemy : public Component {};

} // namespace TVX

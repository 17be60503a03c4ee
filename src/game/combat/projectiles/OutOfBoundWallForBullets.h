#pragma once

#include "game/core/Game.h"

namespace engine {
class Collider;
class Collider2D;
} // namespace engine

namespace TVX {

class CollisionResponse;

/// Sends the pooled bullets of a bullet pattern back from the walls of its arena, which are named
/// "floor-", "ceiling-", "leftcollision-" and "rightcollision-Bullet_OutOfBound".
class OutOfBoundWallForBullets : public Component {
public:
    static void Describe(Type<OutOfBoundWallForBullets>& type);

    void DisableBullet(Ref<CollisionResponse> response, Ref<Collider> other);
    void DisableBullet2D(Ref<Collider2D> other);
};

} // namespace TVX

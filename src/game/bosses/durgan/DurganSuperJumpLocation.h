#pragma once

#include "game/core/Game.h"

namespace engine {
class Collider;
} // namespace engine

namespace TVX {

class DurganEntity;

/// A spot of the yard from which the foreman, walking into it the right way round, leaps across.
class DurganSuperJumpLocation : public Component {
public:
    static void Describe(Type<DurganSuperJumpLocation>& type);

    int mDirection = 0;
    /// The facing sign that he must have, +1 or -1.
    int mPerformWhenFacing = 1;
    Ref<DurganEntity> mDurganEntity;
    Ref<Collider> mDurganCollider;

protected:
    void Check() override;
    void OnTriggerStay(Collider& other) override;
};

} // namespace TVX

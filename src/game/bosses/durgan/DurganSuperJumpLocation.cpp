/*
 * A trigger zone that has the foreman attempt a super jump in mDirection while his collider stays
 * inside it and he faces the required way.
 */
#include "game/bosses/durgan/DurganSuperJumpLocation.h"

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/bosses/durgan/DurganEntity.h"

namespace TVX {

REGISTER_TYPE(DurganSuperJumpLocation);

void DurganSuperJumpLocation::Describe(Type<DurganSuperJumpLocation>& type) {
    type.Field("mDirection", &DurganSuperJumpLocation::mDirection)
        .Field("mPerformWhenFacing", &DurganSuperJumpLocation::mPerformWhenFacing)
        .Field("mDurganEntity", &DurganSuperJumpLocation::mDurganEntity)
        .Field("mDurganCollider", &DurganSuperJumpLocation::mDurganCollider);
}

void DurganSuperJumpLocation::Check() {
    if (!GetComponent<Collider>()) GetObject().Source().Fail("a super-jump zone needs a trigger volume");
}

void DurganSuperJumpLocation::OnTriggerStay(Collider& other) {
    // Other colliders are ignored, and a zone with either reference unset does nothing.
    if (!mDurganEntity || !mDurganCollider || &other != mDurganCollider.Get()) return;
    if (mDurganEntity->Facing.FacingSign() == mPerformWhenFacing) mDurganEntity->Attempt_SuperJump(mDirection);
}

} // namespace TVX

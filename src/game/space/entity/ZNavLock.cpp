/*
 * Moves the body to the lane before freezing z, so that the freeze holds the wanted depth; Disable
 * leaves the body there.
 */
#include "game/space/entity/ZNavLock.h"

#include "engine/physics/RigidBody.h"
#include "game/combat/CombatEntity.h"

namespace TVX {

void ZNavLock::Enable(float zLock) {
    _enabled = true;
    _zLock = zLock;
    RigidBody& body = *_combatEntity.GetRigidBody();
    body.SetPosition({Vec2(body.Position()), zLock});
    body.Freeze(Axes::Z);
}

void ZNavLock::Disable() {
    _enabled = false;
    _combatEntity.GetRigidBody()->Unfreeze(Axes::Z);
}

} // namespace TVX

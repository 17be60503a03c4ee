/*
 * Switches collision between an arena's solid walls and whatever enters or leaves the trigger in
 * front of them.
 */
#include "game/enemies/arena/OneWayCollision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(OneWayCollision);

void OneWayCollision::Describe(Type<OneWayCollision>& type) {
    type.Field("m_SolidCollision", &OneWayCollision::m_SolidCollision);
}

void OneWayCollision::LetThrough(Collider& other, bool passes) {
    // Trigger volumes attached to a character are not held by walls, so only solid colliders need
    // the exception.
    if (other.IsTrigger()) return;
    for (const Ref<Collider>& wall : m_SolidCollision) {
        if (!wall) {
            Log::Error("There is a null entry in {}'s OneWayCollision m_SolidCollders", Name());
            continue;
        }
        // The exception applies to this pair of colliders alone, so one character passing leaves
        // the wall solid for the others.
        Physics::IgnoreCollision(*wall, other, passes);
    }
}

} // namespace TVX

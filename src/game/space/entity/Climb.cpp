#include "game/space/entity/Climb.h"

#include "engine/types/Type.h"

namespace TVX {

void Climb::Describe(Type<Climb>& type) {
    type.Field("ClimbTopOffset", &Climb::ClimbTopOffset).Field("ClimbSpeed", &Climb::ClimbSpeed);
}

// UNBUILT
void Climb::Update() {}

// UNBUILT
void Climb::Start() {}

// UNBUILT
void Climb::End() {}

// UNBUILT
bool Climb::CanClimb() const {
    return false;
}

// UNBUILT
bool Climb::CanClimbDown() const {
    return false;
}

} // namespace TVX

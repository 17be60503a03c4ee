#include "game/space/navigation/PlayerController.h"

#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(PlayerController);

void PlayerController::Describe(Type<PlayerController>& type) {
    type.Field("cam", &PlayerController::cam).Field("agent", &PlayerController::agent);
}

void PlayerController::Update() {
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.IsMouse() && pointer.pressed) SendAgentTo(pointer.position);
    }
}

void PlayerController::SendAgentTo(Vec2 screenPoint) const {
    // All that is drawn at one place on the screen lies on a line that runs away from the viewer and down.
    constexpr Vec3 kLineOfSight{0, -1, 1};
    constexpr float kStandOff = 50;
    const Vec3 drawnAt{Vec2(cam->ScreenToWorldPoint({screenPoint, 0})), 0};
    const auto hit = Physics::Raycast(drawnAt - kLineOfSight * kStandOff, kLineOfSight, 4 * kStandOff);
    if (hit) agent->SetDestination(hit->point);
}

} // namespace TVX

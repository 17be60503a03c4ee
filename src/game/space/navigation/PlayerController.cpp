#include "game/space/navigation/PlayerController.h"

#include <array>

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
    constexpr size_t kMostHits = 16;
    const Vec3 drawnAt{Vec2(cam->ScreenToWorldPoint({screenPoint, 0})), 0};
    std::array<CastHit, kMostHits> hits;
    // What the mouse points at is the first thing along that line that can be stood on: the line passes through the
    // room's front wall, which no one sees, and through the volumes that only sense what enters them.
    for (const CastHit& hit : Physics::RaycastAll(drawnAt - kLineOfSight * kStandOff, kLineOfSight, 4 * kStandOff, hits,
                                                  LayerMask::All(), Triggers::Ignore)) {
        if (hit.normal.y > 0) {
            agent->SetDestination(hit.point);
            return;
        }
    }
}

} // namespace TVX

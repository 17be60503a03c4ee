#include "game/space/entity/Facing.h"

#include <cmath>

namespace TVX {
namespace {

constexpr float kRightTolerance = 0.1f;

constexpr float YawOf(int sign) {
    return sign == 1 ? 0 : 180;
}

} // namespace

int Facing::FacingSign() const {
    return std::abs(_owner.GetObject().Rotation().y) <= kRightTolerance ? 1 : -1;
}

void Facing::SetFacingFromSign(int sign) {
    _lastSignChange = sign;
    SceneObject& object = _owner.GetObject();
    const Vec3 angles = object.Rotation();
    // Steering asks every step, and a needless turn would have every collider below worked out again.
    if (angles.y != YawOf(sign)) object.SetRotation({angles.x, YawOf(sign), angles.z});
}

void Facing::CheckForSignCorrection() {
    if (Approximately(_owner.GetObject().Rotation().y, YawOf(_lastSignChange))) return;
    SetFacingFromSign(_lastSignChange == 1 ? 1 : -1);
}

} // namespace TVX

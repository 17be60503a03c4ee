/*
 * Keeps a box listed in NavWorld while the component is enabled, and works out its world shape
 * from the fields when asked.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/internal/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(NavObstacle);

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Order(kEngineOrder)
        .Field("center", &NavObstacle::_center)
        .Field("size", &NavObstacle::_size)
        .Field("margin", &NavObstacle::_margin);
}

Shape NavObstacle::WorldShape() const {
    // The margin counts on both sides: size 1 with margin 0.25 gives 1.5.
    return BoxOn(GetObject(), _center, _size + 2.0f * _margin);
}

void NavObstacle::SetBox(Vec3 center, Vec3 size) {
    _center = center;
    _size = size;
    // OnEnable will list it with the new box.
    if (!IsActiveAndEnabled()) return;
    // Listed again, last, as when it is enabled anew.
    NavWorld::Get().Remove(*this);
    NavWorld::Get().Add(*this);
}

void NavObstacle::OnEnable() {
    NavWorld::Get().Add(*this);
}

void NavObstacle::OnDisable() {
    NavWorld::Get().Remove(*this);
}

} // namespace engine

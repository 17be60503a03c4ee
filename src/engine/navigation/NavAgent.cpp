/*
 * Fetches a path's corners from Navigation, then each frame walks towards the next one until the
 * frame's stride is spent.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/base/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(NavAgent);

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("speed", &NavAgent::_speed);
}

bool NavAgent::SetDestination(Vec3 destination) {
    _nextCorner = 0;
    return Navigation::FindPath(Position(), destination, kAllAreas, _corners) != NavPathStatus::Invalid;
}

void NavAgent::Update() {
    for (float stride = _speed * Time::DeltaTime(); stride > 0 && HasPath();) {
        const Vec3 corner = _corners[_nextCorner];
        const float distance = glm::distance(Position(), corner);
        SetPosition(MoveTowards(Position(), corner, stride));
        if (distance <= stride) ++_nextCorner;
        // With a stride of 0.5 and a corner 0.2 away, 0.3 is left for the next corner.
        stride -= distance;
    }
}

} // namespace engine

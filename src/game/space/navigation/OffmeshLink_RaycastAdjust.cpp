/*
 * Lists the links once in Start, then has each Update lower both ends of a single link and refresh
 * it. The index advances even when a link has gone, so the list is bound to run out and end the
 * updates.
 */
#include "game/space/navigation/OffmeshLink_RaycastAdjust.h"

#include <algorithm>

#include "engine/navigation/Navigation.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Physics.h"
#include "engine/types/Type.h"

namespace TVX {

REGISTER_TYPE(OffmeshLink_RaycastAdjust);

void OffmeshLink_RaycastAdjust::Describe(Type<OffmeshLink_RaycastAdjust>& type) {
    type.Field("_startHeightForRaycast", &OffmeshLink_RaycastAdjust::_startHeightForRaycast)
        .Field("_downLength", &OffmeshLink_RaycastAdjust::_downLength);
}

void OffmeshLink_RaycastAdjust::Start() {
    allOffMeshLink = GetComponentsInChildren<OffMeshLink>();
}

void OffmeshLink_RaycastAdjust::Update() {
    if (NaveMeshLinkCalculated >= Count(allOffMeshLink)) return SetEnabled(false);
    const Ref<OffMeshLink> link = allOffMeshLink[NaveMeshLinkCalculated++];
    if (!link) return;
    DropOntoLowestFloor(*link->StartObject());
    DropOntoLowestFloor(*link->EndObject());
    // Refreshed only after both ends have moved, so the link is not updated from one new end and
    // one old.
    link->Refresh();
}

void OffmeshLink_RaycastAdjust::DropOntoLowestFloor(SceneObject& end) const {
    constexpr float kSampleRadius = 1;
    Vec3 position = end.Position() + kUp * _startHeightForRaycast;
    CastHits hits;
    for (const CastHit& hit : Physics::RaycastAll(position, -kUp, _downLength, hits, Layer())) {
        const auto floor = Navigation::NearestPoint(hit.point, kSampleRadius);
        // Only y comes from the mesh, so the end keeps its x and z. From a start at 5, floors
        // found at 3 and -2 give -2, whatever order the hits come in.
        if (floor) position.y = std::min(position.y, floor->y);
    }
    end.SetPosition(position);
}

} // namespace TVX

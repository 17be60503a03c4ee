/*
 * Enters a link in NavWorld while it is enabled and takes it out again; NavWorld reads its ends
 * when it next connects the mesh.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/navigation/internal/NavWorld.h"
#include "engine/types/Type.h"

namespace engine {

REGISTER_TYPE(OffMeshLink);

void OffMeshLink::Describe(Type<OffMeshLink>& type) {
    type.Order(kEngineOrder)
        .Field("start", &OffMeshLink::_start)
        .Field("end", &OffMeshLink::_end)
        .Field("area", &OffMeshLink::_area)
        .Field("isTwoWay", &OffMeshLink::_isTwoWay);
}

void OffMeshLink::Refresh() {
    // A disabled link is not in NavWorld's list, and enabling it marks the links stale anyway.
    if (IsActiveAndEnabled()) NavWorld::Get().MarkLinksStale();
}

void OffMeshLink::OnEnable() {
    NavWorld::Get().Add(*this);
}

void OffMeshLink::OnDisable() {
    NavWorld::Get().Remove(*this);
}

void OffMeshLink::Check() {
    if (!_start || !_end) GetObject().Source().Fail("an OffMeshLink needs a start and an end");
}

} // namespace engine

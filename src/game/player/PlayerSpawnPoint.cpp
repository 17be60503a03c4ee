/*
 * Records where a room's players start and tells whether the point may still be used, which an
 * event can end.
 */
#include "game/player/PlayerSpawnPoint.h"

#include "engine/types/Type.h"
#include "game/persistence/flags/EventManager.h"

namespace TVX {

REGISTER_TYPE(PlayerSpawnPoint);

void PlayerSpawnPoint::Describe(Type<PlayerSpawnPoint>& type) {
    type.Field("m_unavailableIfFiredEvent", &PlayerSpawnPoint::m_unavailableIfFiredEvent)
        .Field("m_faceRight", &PlayerSpawnPoint::m_faceRight);
}

void PlayerSpawnPoint::Awake() {
    if (GetObject().ChildCount() != 2) {
        Log::Error("[PlayerSpawnPoint] - {} needs exactly two children for spawn placement", GetObject().Path());
    }
    // Positions are copied once, so children moved later do not move the points. Extra children
    // are ignored, and with too few the list stays shorter than two, which users of Points must
    // allow for.
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        if (m_spawnPoints.size() == 2) break;
        m_spawnPoints.push_back(child->Position());
    }
}

void PlayerSpawnPoint::Check() {
    if (GetObject().ChildCount() != 2) GetObject().Source().Fail("a spawn point needs exactly two children");
}

bool PlayerSpawnPoint::IsAvailable() const {
    // A point without an event stays available, and so does one whose event cannot be looked up
    // for want of a manager.
    if (!m_unavailableIfFiredEvent) return true;
    const Ref<EventManager> events = EventManager::instance();
    return !events || !events->GetEventCalled(m_unavailableIfFiredEvent);
}

} // namespace TVX

#include "game/world/Pit.h"

#include <limits>

#include "engine/physics/Collider.h"
#include "engine/types/Type.h"
#include "game/combat/CombatEntity.h"
#include "game/combat/weapons/PickupObject.h"
#include "game/enemies/arena/ScreenLock.h"
#include "game/player/Player.h"
#include "game/player/RoomSwitch.h"

namespace TVX {
namespace {

float HorizontalDistance(Vec3 a, Vec3 b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

} // namespace

REGISTER_TYPE(Pit);

void Pit::Describe(Type<Pit>& type) {
    type.Field("_Damage", &Pit::_Damage)
        .Field("_DelayAfterFall", &Pit::_DelayAfterFall)
        .Field("OnEntityFall", &Pit::OnEntityFall)
        .Field("_LocationDuringScreenlock", &Pit::_LocationDuringScreenlock)
        .Field("_OverrideLocationDuringScreenlock_P1", &Pit::_OverrideLocationDuringScreenlock_P1)
        .Field("_OverrideLocationDuringScreenlock_P2", &Pit::_OverrideLocationDuringScreenlock_P2);
}

void Pit::Awake() {
    // The enemies' floor probes keep them from walking into it.
    GetObject().SetTag("Raycast_AIWalk");
}

void Pit::OnTriggerEnter(Collider& other) {
    const Ref<RoomSwitch> rooms = RoomSwitch::instance();
    if (rooms && rooms->bChangingRoom) return;
    const Ref<CombatEntity> fighter = other.GetComponent<CombatEntity>();
    if (!fighter) {
        // A weapon knocked or thrown into the gap has left play, as it would in any room without one. A two-handed
        // one that has lain on the floor meets the gap first with the solid part that it keeps as a child.
        if (const Ref<PickupObject> thing = other.GetObject().GetComponentInParent<PickupObject>()) {
            if (!thing->HasOwner()) thing->GetObject().Destroy();
            return;
        }
        Log::Error("Something Landed in a pit that isn't a CombatEntity, {0}", other.GetObject().Name());
        return;
    }
    if (const Ref<Player> player = fighter.As<Player>()) ChooseRespawnPoint(*fighter, player->PlayerID());
    fighter->EntityPhysics.Velocity = {};
    fighter->FallIntoPit(_DelayAfterFall, _Damage);
    OnEntityFall.Invoke(fighter, this);
}

void Pit::ChooseRespawnPoint(CombatEntity& fighter, int playerId) const {
    Vec3& ground = fighter._FallIntoPit_LastKnownOnGroundLocation;
    const bool inArena = ScreenLock::Instance() != nullptr;
    if (inArena && playerId >= 0 && playerId < static_cast<int>(_LocationDuringScreenlock.size()) &&
        _LocationDuringScreenlock[playerId]) {
        ground = _LocationDuringScreenlock[playerId]->Position();
        return;
    }
    const auto& candidates =
        playerId == 0 ? _OverrideLocationDuringScreenlock_P1 : _OverrideLocationDuringScreenlock_P2;
    Ref<SceneObject> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Ref<SceneObject>& candidate : candidates) {
        if (!candidate) continue;
        // Strictly nearer, so that the first listed wins a tie; height does not count.
        const float distance = HorizontalDistance(candidate->Position(), ground);
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    if (nearest) ground = nearest->Position();
}

} // namespace TVX

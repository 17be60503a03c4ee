#pragma once

#include <vector>

#include "game/enemies/EnemyEnitity.h"

namespace TVX {

class NPC_WayPoint_SingleLocation;
class NPC_WayPointsMainController;

/// A townsperson: an enemy's body that stands, strolls or wanders between waypoints, and only flinches when hit.
/// It stays out of the registry of fighters, takes no damage and never fights back.
class NPCEntity : public EnemyEnitity {
public:
    enum class NPC_Actions { StandStill, WalkInOneDirection_TurnArround, SpecialWayPoint, NPC_ACTIONS_MAX };

    static void Describe(Type<NPCEntity>& type);

    void Start() override;
    void OnEnable() override {}
    void OnDisable() override {}
    void OnCollisionEnter(const Contact& contact) override;
    void DamageEvent(const SharedDamageInfo& info) override;
    bool IsTownsfolk() const override { return true; }

    /// Claims a free waypoint and sets off for it; false when every one is taken.
    bool FindDestinationAndGo();
    bool StandsStill() const { return _WhatActionDoesNPCTake == NPC_Actions::StandStill; }

    NPC_Actions _WhatActionDoesNPCTake = NPC_Actions::StandStill;
    int _NPC_DirectionToWalk = 0;
    bool FaceOnHit = true;
    Ref<NPC_WayPointsMainController> _NPCWayPointController;
    Ref<NPC_WayPoint_SingleLocation> _NPC_Destination;

private:
    Routine FreezeWhenSettled();
};

/// A point that one townsperson at a time may walk to.
class NPC_WayPoint_SingleLocation : public Component {
public:
    static void Describe(Type<NPC_WayPoint_SingleLocation>& type);

    Ref<NPCEntity> _CurrentlyOwnedBy;
};

/// The waypoints of a scene.
class NPC_WayPointsMainController : public Component {
public:
    static void Describe(Type<NPC_WayPointsMainController>& type);

    /// A free waypoint at random, or none.
    Ref<NPC_WayPoint_SingleLocation> GetDestination();

private:
    void Awake() override;

    std::vector<Ref<NPC_WayPoint_SingleLocation>> _AllDestinations;
    std::vector<Ref<NPC_WayPoint_SingleLocation>> lst_TempFindingDestination;
};

} // namespace TVX

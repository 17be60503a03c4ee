#pragma once

#include "game/bosses/BossBaseEntity.h"

namespace TVX {

class Dezoda_Taunt : public EmptyState {};                               // UNBUILT
class Dezoda_ShoulderTackle_CollideWithPillarLie : public EmptyState {}; // UNBUILT

/// The boss who charges.
class DezodaEntity : public BossBaseEntity { // UNBUILT
public:
    bool mbCurrentlyTackle = false;
    bool mbMeteorAttack = false;
};

} // namespace TVX

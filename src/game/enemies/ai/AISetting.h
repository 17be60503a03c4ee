#pragma once

#include "game/core/Game.h"

namespace TVX {

/// The tuning of one kind of enemy's brain.
class AISetting : public Asset { // UNBUILT
public:
    int Retaliate_AfterManyHitsWithoutIdle_HPCount = 0;
    bool Retaliate_AftersHPCount_ByBlocking = false;
};

} // namespace TVX

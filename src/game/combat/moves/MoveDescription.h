#pragma once

#include <memory>

#include "game/combat/hits/DamageInfo.h"

namespace TVX {

/// One attack of a fighter.
class MoveDescription : public Asset { // UNBUILT
public:
    float SpecialCost = 0;
    std::shared_ptr<TVX::DamageInfo> DamageInfo;
};

} // namespace TVX

#pragma once

#include "engine/types/Type.h"
#include "game/core/Game.h"

namespace TVX {

/// What a hit does to its victim.
struct DamageInfo {
    static void Describe(Type<DamageInfo>& type) { type.Field("DamageAmount", &DamageInfo::DamageAmount); } // UNBUILT

    int DamageAmount = 10;
    float StunAmount = 10;
};

} // namespace TVX

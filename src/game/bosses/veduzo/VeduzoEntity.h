#pragma once

#include "game/bosses/BossBaseEntity.h"

namespace TVX {

/// The boss who changes form.
class VeduzoEntity : public BossBaseEntity {
public:
    bool IsPhaseChanging() const { return false; }                       // UNBUILT
    bool IsChangingPhaseAndShouldNotHurtPlayer() const { return false; } // UNBUILT
};

} // namespace TVX

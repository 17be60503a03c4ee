#pragma once

#include "game/enemies/spawning/EnemySpawnFromDoorStates.h"
#include "game/enemies/states/EnemyAttackStates.h"
#include "game/enemies/states/EnemyEndStates.h"
#include "game/enemies/states/EnemyGrabStates.h"
#include "game/enemies/states/EnemyLocomotionStates.h"
#include "game/enemies/states/EnemyReactionStates.h"
#include "game/enemies/states/EnemyRecruitStates.h"

namespace TVX {

/// A townsperson's flinch, after which it goes back to what it was doing.
class NPCHitReaction : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "HitReaction"; }
};

} // namespace TVX

#pragma once

#include <string_view>

#include "game/GameTest.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/ai/Fsm_AIBrain.h"
#include "game/player/Player.h"

namespace TVX {

/// Enemies of a real kind, with the test's tuning, in the gym, and a player at (0, 0, -3) for them to be after, clear
/// of the gym's furniture.
class BrainTest : public GameTest {
protected:
    void SetUp() override;

    /// An enemy standing there, with its brain idle.
    Ref<EnemyEnitity> Enter(Vec3 position);
    /// Runs the registry's pass that hands out targets and roles, and lets the roles start.
    void AssignRoles();
    Ref<Fsm_AIBrain> BrainOf(const EnemyEnitity& enemy) const { return enemy.FsmAIBrain.As<Fsm_AIBrain>(); }
    EnemyInput& PadOf(const EnemyEnitity& enemy) const { return *enemy.Input(); }
    AISetting& Tuning() const;

    Ref<Player> player;
};

} // namespace TVX

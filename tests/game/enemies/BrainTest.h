#pragma once

#include <string_view>

#include "game/GameTest.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/AIStates.h"
#include "game/enemies/ai/EnemyInput.h"
#include "game/enemies/ai/Fsm_AIBrain.h"
#include "game/player/Player.h"

namespace TVX {

/// Enemies with a brain and a pad in the gym, and a stand-in player at (0, 0, -3) for them to be after, clear of the
/// gym's furniture. The enemies' bodies have no
/// states yet, so nothing moves them: what these tests see is the brain's decisions and the pad it presses.
class BrainTest : public GameTest {
protected:
    void SetUp() override;

    /// An enemy of the test's kind standing there, with its brain idle.
    Ref<EnemyEnitity> Enter(Vec3 position);
    /// Runs the registry's pass that hands out targets and roles, and lets the roles start.
    void AssignRoles();
    Ref<Fsm_AIBrain> BrainOf(const EnemyEnitity& enemy) const { return enemy.FsmAIBrain.As<Fsm_AIBrain>(); }
    EnemyInput& PadOf(const EnemyEnitity& enemy) const { return *enemy.Input(); }
    AISetting& Tuning() const;

    Ref<Player> player;
};

} // namespace TVX

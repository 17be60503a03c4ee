#pragma once

#include <string_view>

#include "game/combat/FightTest.h"
#include "game/enemies/EnemyEnitity.h"
#include "game/enemies/ai/EnemyInput.h"

namespace TVX {

/// A real enemy from its kind's template, where the fight test's victim stood, facing the sparring attacker.
class EnemyTest : public FightTest {
protected:
    void SetUp() override;

    /// Replaces the enemy with a fresh one of that kind, with extra template lines.
    Ref<EnemyEnitity> Bring(std::string_view kind, std::string_view extra = "", Vec3 position = {1.2f, 0, -2.015f});
    EnemyInput& Pad() const { return *enemy->Input(); }
    /// Lets the attacker land its jab, and waits until it is back on guard.
    void LandJab();
    /// The enemy's stamina once a single jab has landed on it fresh.
    int AfterOneJab() const { return enemy->StartingStamina - JabRecord().DamageAmount; }
    template <class State>
    bool In() const {
        return enemy->Fsm->IsCurrentState<State>();
    }
    template <class State>
    bool WaitFor(float seconds = 3) {
        return RunUntil([this] { return In<State>(); }, seconds);
    }

    Ref<EnemyEnitity> enemy;
};

} // namespace TVX

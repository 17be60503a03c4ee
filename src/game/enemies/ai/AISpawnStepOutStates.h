#pragma once

#include <string_view>

#include "engine/base/Time.h"
#include "game/combat/SpawningSetup.h"
#include "game/enemies/ai/EnemyAIState.h"

namespace TVX {

// Stepping out of a spawn point. Where there is no doorway to be led out of, such as an alley's mouth, an enemy
// stands where it appeared for its wait and then walks a set distance down, right or left on its own pad before it
// joins the fight. The spawn leaves it untouchable on the passive layer without gravity; it is back among the
// fighters once it has stepped out, or once anything else has taken its brain over.

/// Walks `fHowFarDown` out of the spawn point one way, then hands itself to the registry for its first role. One held
/// back on the way, by a wall or a spawn point placed against one, would walk on the spot for good: it gives the step
/// up after `TimeAllowed` and joins the fight where it stands. While the fight is held it waits at the end of its step,
/// and is handed over once, when the fight goes on.
class AI_MoveFromSpawn : public EnemyAIState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    /// The distance to walk, whichever the way.
    float fHowFarDown = 1;
    /// The coordinate to reach: the depth for a step down, the x for a step to a side.
    float fHowFarDown_World = 0;
    /// Game time left for the step before it is given up.
    float fStepTimeLeft = 0;

protected:
    AI_MoveFromSpawn(int nHorizontalDir, int nVerticalDir) : _horizontal(nHorizontalDir), _vertical(nVerticalDir) {}

private:
    /// The coordinate that the step changes.
    float Along(Vec3 position) const { return _horizontal != 0 ? position.x : position.z; }
    /// +1 when the step raises that coordinate, -1 when it lowers it.
    int Way() const { return _horizontal + _vertical; }
    /// Game time for the step: twice what its walk takes, which is slower in depth, and half a second to get going.
    float TimeAllowed(const EnemyEnitity& enemy) const;

    int _horizontal;
    int _vertical;
    /// Done walking, by reaching its mark or giving up.
    bool _stepEnded = false;
};

class AI_MoveDownFromSpawn : public AI_MoveFromSpawn {
public:
    static constexpr std::string_view kName = "AI_MoveDownFromSpawn";
    AI_MoveDownFromSpawn() : AI_MoveFromSpawn(0, -1) {}
};

class AI_MoveRightFromSpawn : public AI_MoveFromSpawn {
public:
    static constexpr std::string_view kName = "AI_MoveRightFromSpawn";
    AI_MoveRightFromSpawn() : AI_MoveFromSpawn(1, 0) {}
};

class AI_MoveLeftFromSpawn : public AI_MoveFromSpawn {
public:
    static constexpr std::string_view kName = "AI_MoveLeftFromSpawn";
    AI_MoveLeftFromSpawn() : AI_MoveFromSpawn(-1, 0) {}
};

/// Back on the fighters' layer with gravity, and open to hits.
void ComeOutAmongTheFighters(EnemyEnitity& enemy);

/// Stands in the spawn point for the enemy's `WaitBeforeMovingStart`, then steps out by `TStepOut`; a held fight keeps
/// it standing there past its wait. Should anything else take the brain over first, the entrance has gone wrong: that
/// is logged, and the enemy comes out where it is.
template <class TStepOut, int kStepOutPriority>
class AI_WaitBeforeMovingSpawn : public EnemyAIState {
public:
    void OnEnter() override {
        EnemyAIState::OnEnter();
        fWaitCountdown = Enemy()->WaitBeforeMovingStart;
    }
    void OnUpdate() override {
        fWaitCountdown -= Time::DeltaTime();
        // Asked only when the brain may change, so that the change is asked for once and taken.
        if (fWaitCountdown <= 0 && Enemy()->GetEnableAIChangeState()) ChangeState<TStepOut>(kStepOutPriority);
    }
    void OnExit() override {
        const Ref<EnemyEnitity> enemy = Enemy();
        if (!enemy || enemy->FsmAIBrain->IsNextState<TStepOut>()) return;
        Log::Error("Something went Wrong with the AI! it should be {}", TStepOut::kName);
        ComeOutAmongTheFighters(*enemy);
    }

    float fWaitCountdown = 0;
};

class AI_WaitBeforeMovingDownSpawn : public AI_WaitBeforeMovingSpawn<AI_MoveDownFromSpawn, 999> {};
class AI_WaitBeforeMovingRightSpawn : public AI_WaitBeforeMovingSpawn<AI_MoveRightFromSpawn, -1> {};
class AI_WaitBeforeMovingLeftSpawn : public AI_WaitBeforeMovingSpawn<AI_MoveLeftFromSpawn, -1> {};

/// Puts a just-spawned enemy's brain into the wait for that way out, at `priority`, whatever its switches say; false
/// for the way up, which has no step-out.
bool WaitToStepOut(EnemyEnitity& enemy, HowToEnter way, int priority);

/// Waiting in its spawn point or stepping out of it: nothing but the step hands it to the fight.
bool IsSteppingOutOfSpawn(const EnemyEnitity& enemy);

} // namespace TVX

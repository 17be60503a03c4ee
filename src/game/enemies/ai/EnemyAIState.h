#pragma once

#include "game/core/fsm/IState.h"
#include "game/enemies/EnemyEnitity.h"

namespace TVX {

class EnemyInput;
class EnemyNavMeshAgent;

/// A state of an enemy's brain, which decides and then presses the enemy's pad.
class EnemyAIState : public IState { // UNBUILT
public:
    using MyFailedCalculatedFunction = bool (EnemyAIState::*)(SceneObject& me, Vec3 target, float min, float max,
                                                              float offsetZ, bool bTrackZ, float fMoveZAwayIfCloseX,
                                                              float fMoveFarAwayFromZ);

    Ref<EnemyEnitity> Enemy() const { return Owner().As<EnemyEnitity>(); }                   // UNBUILT
    Ref<TVX::EnemyInput> EnemyInput() const { return Enemy() ? Enemy()->Input() : nullptr; } // UNBUILT

    void OnEnter() override {}       // UNBUILT
    void OnUpdate() override {}      // UNBUILT
    void OnFixedUpdate() override {} // UNBUILT
    void OnExit() override {}        // UNBUILT

    template <class T>
    void ChangeState(int priority = -1) const { // UNBUILT
        if (const Ref<EnemyEnitity> enemy = Enemy()) enemy->AI_ChangeState<T>(priority);
    }
    template <class T>
    void ChangeState_NonStandard(int priority = -1) const { // UNBUILT
        if (const Ref<EnemyEnitity> enemy = Enemy()) enemy->AI_ChangeState_NonStandard<T>(priority);
    }

    bool NavMesh_NavMeshAgentMove(float /*min*/, float /*max*/, MyFailedCalculatedFunction /*fallback*/,
                                  bool /*bIncludeJump*/, Vec3 /*overridePosition*/) { // UNBUILT
        return false;
    }
    bool DoInputToMoveInRange(SceneObject& /*me*/, Vec3 /*target*/, float /*min*/, float /*max*/, float /*offsetZ*/,
                              bool /*bTrackZ*/, float /*fMoveZAwayIfCloseX*/, float /*fMoveFarAwayFromZ*/) { // UNBUILT
        return false;
    }
};

} // namespace TVX

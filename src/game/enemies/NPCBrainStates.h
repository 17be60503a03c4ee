#pragma once

#include "game/enemies/ai/EnemyAIState.h"

namespace TVX {

class NPCEntity;

/// A townsperson's brain state.
class NPC_AI_State : public EnemyAIState {
public:
    Ref<NPCEntity> NPC() const;
};

/// Stands for two seconds, then strolls or wanders as the townsperson does; one who only stands stays here.
class NPC_AI_StandStill : public NPC_AI_State {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    float fTimePassed = 0;
    bool bStop = false;
};

/// Strolls the way it faces until it bumps into something, and the next time the other way.
class NPC_AI_MoveForward : public NPC_AI_State {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// Walks to the waypoint that it has claimed.
class NPC_AI_MoveToPoints : public NPC_AI_State {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

} // namespace TVX

#pragma once

#include "game/enemies/states/EnemyStates.h"

namespace TVX {

/// The last enemy, beaten down, kneels and may be recruited until its stun runs out.
class EnemyBegging : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Begging"; }
};

class EnemyBeggingEnd : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "BeggingEnd"; }
};

/// The passive poses of an enemy placed in a room; the suffix takes the fighter's pose number.
class EnemyPassiveState : public EnemyStates {
public:
    std::string EnterAnim() const override;
};

/// Ignores the fight until woken, by a trigger or after about ten seconds.
class EnemyPassiveIdle_Loop : public EnemyPassiveState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "PassiveIdle_Loop"; }

private:
    float fTimeAsIdle = 0;
    float fFailSafeTimeCount = 10;
};

class EnemyPassiveIdle_Transition : public EnemyPassiveState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "PassiveIdle_Transition"; }
};

class Boss_DefeatStart : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "DefeatStart"; }
};

/// After a boss's defeat animation: forces the closing portraits once, after a while.
class Boss_DefeatLoop : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "DefeatLoop"; }
    virtual bool PlaysPortraits() const { return true; }

    float fTimeUntilPlayPortrait = 3;
    bool bPlayPortrat = false;
};

/// A defeated twin, held until the other falls: its countdown shows no portraits.
class Boss_DefeatLoop_NoExit : public Boss_DefeatLoop {
public:
    void OnEnter() override;

protected:
    bool PlaysPortraits() const override { return false; }
};

class BossTauntAfterAllPlayerDeath : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "TauntAfterAllPlayerDeath_Start"; }
};

class BossPostBattle : public EnemyStates {
public:
    void OnEnter() override;

protected:
    std::string_view AnimSuffix() const override { return "PostBattle"; }
};

} // namespace TVX

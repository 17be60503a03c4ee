#pragma once

#include "game/player/states/PlayerStates.h"

namespace TVX {

// Dying, the angel's climb and revives.

class PlayerDeathFall : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("DeathFall"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
};

/// Lying defeated. With a partner standing the angel appears; alone, the death is final.
class PlayerDeathLie : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Defeated"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

class PlayerDeathLie_SpawningAngel : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("DefeatedLie_Down"); }
    void OnEnter() override;
    void OnUpdate() override;

private:
    /// The angel's progress at which it has appeared.
    float fStartTimePercentage = 0.1f;
};

/// Revivable: the angel climbs, and the partner's revive hits push it back down.
class PlayerDeathLie_Down : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("DefeatedLie_Down"); }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

/// A revive hit, easing the angel down.
class PlayerDeathLie_GetHit : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("DefeatedHit"); }
    void OnEnter() override;
    void OnFixedUpdate() override;

private:
    float _fDurrationOfTheHitAnimation = 0.3333333f;
    float _fSpeed = 1;
    float _fCurrentTime = 0;
    float _fPercentage_Start = 0;
    float _fPercentage_End = 0;
    int _nHalfOfStartingStamina = 0;
};

/// The final death: the body fades and is deleted.
class PlayerFadeout : public PlayerStates {
protected:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void OnFadeComplete() const;
};

class PlayerResurrect : public PlayerStates {
protected:
    std::string EnterAnim() const override { return Anim("Getup"); }
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

} // namespace TVX

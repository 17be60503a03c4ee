#pragma once

#include "game/combat/hits/DamageInfo.h"
#include "game/enemies/states/EnemyStates.h"

namespace TVX {

class ReactionDescription;

/// A flinch; the base of every reaction to a hit.
class EnemyGetHit : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    virtual bool AlignHorizontal() const { return true; }
    virtual bool AlignDepthical() const { return true; }
    virtual bool VictimReactionApplyImpulse() const { return true; }
    virtual void AlignWithPlayerHorizontally() const;
    virtual void PushBehindPlayer() const;
    bool IsPlainGetHit() const;

    ReactionType _reactionType = ReactionType::Normal;
    Ref<ReactionDescription> _reactionDescription;

private:
    float _oldHorizontalDrag = 0;
    bool bRetaliate = false;
    bool bCannotGetHitRetaliateLastSetting = false;
};

/// Launched, until it lands.
class EnemyKnockdown : public EnemyGetHit {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    float _oldGravityScale = 1;
};

/// Flung away.
class EnemyBlownback : public EnemyGetHit {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
};

/// Hit while lying.
class EnemyGroundhit : public EnemyGetHit {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;
};

/// The bounce of a launched body on the floor.
class EnemyKnockdownBounce : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "BlownbackBounce"; }
};

class EnemyLie : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "LieGround"; }

private:
    /// Seconds left of a boss's own lying time.
    float _lieTimer = 0;
    // For all their names, these are no debugging aid: they are how long an ordinary enemy, neither boss nor twin,
    // lies before it gets up, counted up in seconds.
    bool _DebugIsNormalEnemy = true;
    float _Debug_LieTimer = 0;
    float _Debug_LieTimerUpCounter = 1.25f;
};

/// A beaten enemy blinking out of the world, after leaving its rewards.
class EnemyLie_DeadBlinkOut : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "LieGround"; }

private:
    float _blinkRateConter = 1;
    int nBlinkOffCount = 3;
    bool bActive = false;
};

class EnemyGetup : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Getup"; }
};

class EnemyBlock : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Block"; }
};

class EnemyBlockedHit : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "BlockedHit"; }
};

/// Pushed back by a player who blocked its attack.
class EnemyBlockPushedByPlayer : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "BlockPushedByPlayer"; }
};

/// Dizzy after a broken guard or a stun.
class EnemyGroggy : public EnemyStates {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Groggy"; }
};

/// A flung body that has met a wall.
class EnemyWallHitIntro : public EnemyStates {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "WallHit"; }

private:
    bool bDone = false;
};

/// Swung by a player as a weapon; the weapon moves the body.
class EnemyAsWeapon : public EnemyStates {
protected:
    std::string_view AnimSuffix() const override { return "Idle"; }
};

} // namespace TVX

#pragma once

#include <string>

#include "game/bosses/BossState.h"
#include "game/enemies/states/EnemyAttackStates.h"
#include "game/enemies/states/EnemyLocomotionStates.h"
#include "game/enemies/states/EnemyStates.h"

namespace TVX {

class FishRainController;
class VeduzoEntity;

/// The base of the conjuror's own body states.
class VeduzoState : public BossState<VeduzoEntity> {
protected:
    /// Plays to its end, then hands over.
    template <class Next>
    void WhenFinished() const {
        if (IsAnimFinished()) ChangeState<Next>();
    }
};

/// A state whose clip names her current form after its own name.
class VeduzoFormState : public VeduzoState {
public:
    std::string EnterAnim() const override;

protected:
    virtual std::string_view FormClip() const = 0;
};

// The teleport

class VeduzoTeleportOut : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "TeleportOut"; }
};

class VeduzoTeleportIn : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "TeleportIn"; }
};

// The quick transformations

/// Shared by both: she floats still and cannot be hit while the costume changes.
class VeduzoQuickChange : public VeduzoFormState {
public:
    void OnEnter() override;
    void OnExit() override;

protected:
    std::string_view FormClip() const override { return "ChangeFormQuick_"; }
};

/// Into an earlier form for one of its tricks.
class VeduzoChangeFormQuick_PreviousForm : public VeduzoQuickChange {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

private:
    bool bStateChange = false;
};

/// Back into the form of her phase.
class VeduzoChangeFormQuick_BackToCurrentForm : public VeduzoQuickChange {
public:
    void OnFixedUpdate() override { WhenFinished<EnemyIdle>(); }
};

// The fish rain

class Veduzo_FishRain_JumpingUp : public VeduzoState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "Jump_FishRain"; }

private:
    Vec3 mVec3_Start;
    Vec3 mVec3_End;
    Ref<FishRainController> _fishRainController;
    float fPercentage = 0;
    float fSpeed = 1;
};

/// Throws the fish from the top of her leap; her clip carries her back to the floor.
class Veduzo_FishRain_DoingAttack : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "FishRain"; }
};

class Veduzo_FishStream : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override { WhenFinished<EnemyIdle>(); }
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "FishStream"; }
};

// The dragon

class Veduzo_DragonInferno : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "DragonInferno"; }

private:
    bool bChangingState = false;
};

class Veduzo_DragonFireWall : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override { WhenFinished<EnemyIdle>(); }
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "DragonFireWall"; }
};

// The rabbit's mirages

class Veduzo_RabbitMarage_TeleportOut : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "RabbitMirage_Start"; }
};

class Veduzo_RabbitMarageTeleportIn : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "RabbitMirage_Phasing"; }
};

/// She stands among her decoys, open to a blow that finds her.
class Veduzo_RabbitMarageWaiting : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "RabbitMirage_Idle"; }

private:
    float _TimeToWait = 4;
};

class Veduzo_RabbitMarageAttackStart : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "RabbitMirage_AttackStart"; }
};

/// The dash: straight at a player until a wall or the time limit.
class Veduzo_RabbitMarageAttackLoop : public EnemyAttack {
public:
    static constexpr float kDashTime = 3;

    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override {}
    void OnExit() override;

    std::string EnterAnim() const override;

private:
    Ref<VeduzoEntity> veduzoEntity;
    float fDebug_Countdown = 5;
    Vec3 vec3_direction;
};

class Veduzo_RabbitMarageAttackEnd : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override { WhenFinished<EnemyIdle>(); }
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "RabbitMirage_AttackEnd"; }
};

// The phase change

class VeduzoPhaseChange : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "PhaseChange"; }
};

/// Leaps onto the top of the entrance door along three curves.
class VeduzoJumpToTopOfDoor : public VeduzoState {
public:
    void OnEnter() override;
    void OnUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "JumpToTopOfDoor"; }

private:
    Vec3 pos_Start;
    Vec3 pos_End;
    float fSpeed = 1;
    float fCurrentPercentage = 0;
};

class VeduzoLandOnTopOfDoor : public VeduzoState {
public:
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "LandOnTopOfDoor"; }
};

class VeduzoTauntOnTopOfDoor : public VeduzoState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view AnimSuffix() const override { return "TauntAboveDoor"; }
};

/// Drops from the door onto a player, along the leap's curves backwards.
class VeduzoJumpFromDoorToPlayer : public VeduzoState {
public:
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;

protected:
    std::string_view AnimSuffix() const override { return "JumpFromDoorToPlayer"; }

private:
    Vec3 pos_Start;
    Vec3 pos_End;
    float fSpeed = 1;
    float fCurrentPercentage = 0;
};

/// The long transformation into the form of the new phase.
class VeduzoChangeFormLong : public VeduzoFormState {
public:
    void OnEnter() override;
    void OnFixedUpdate() override;

protected:
    std::string_view FormClip() const override { return "ChangeForm_"; }
};

} // namespace TVX

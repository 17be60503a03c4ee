#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "game/combat/moves/MoveDescription.h"

namespace TVX {

/// An enemy's rush across the floor.
class ChargeMoveDescription : public MoveDescription {
public:
    static void Describe(Type<ChargeMoveDescription>& type);

    float YVelocity = 0;
    float AttackDuration = 3;
    float ChargeSpeed = 1;
    float BreakSpeed_X = 0;
    /// -1 keeps the fighter's gravity.
    float OverrideGravityScale = -1;
    float OverideAnimationCurveEndHeight = 2.5f;
    Curve OverrideAnimationCurve;
    float StopWhenVelocityIsBelow = -9999999;
    float StopWhenTimePassed = 1.5f;
    bool HasEndingAnimation = false;
};

/// An attack in the air.
class JumpMoveDescription : public MoveDescription {
public:
    static void Describe(Type<JumpMoveDescription>& type);

    bool HoldLastAttackFrame = false;
    bool ToFallStateAfterAnimation = false;
    bool ApplyGravityScale = true;
    bool AllowAirControl = false;
    bool AirControl_ZeroVelocity = false;
    Vec3 Velocity{1, -9.8f, 0};
    bool UseLandingAnimation = true;
    bool ZoneInAtPlayers = false;
    float ZoneInAtPlayerSpeed = 1;
    bool ForceTurnaround = false;
    bool FollowUpAttackAfterLanding = false;
    bool UseJumpFallUpdate = true;
    bool ToIdleStateAfterAnimation = false;
    /// Lets a player grab in the air.
    bool HaveAirThrow = false;
};

/// What a master does to the fighter that it holds.
class ThrowMoveDescription : public MoveDescription {
public:
    static void Describe(Type<ThrowMoveDescription>& type);

    /// The held fighter plays its class name followed by this.
    std::string SlaveMoveName;
    int _DamageToSlaveOnThrowLaunch = 0;
    /// A blow that keeps the hold.
    bool GrabHit = false;
    bool _PauseGravity = false;
    bool _SlaveScreenShakeWhenHitGround = false;
    bool _AddVelocity = false;
    Vec3 _VelocityToAdd;
    bool _CanChangeDirection = false;
    bool _CanChangeDirection_Reverse = false;
    bool _ReverseFacingAfterThrow = false;
    bool _ReverseThrowDirectionOnIdleMovement = false;
    Vec3 _OffsetAfterThrow;
};

/// An enemy's leap to a wall, to attack from there.
class WallJumpMoveDescription : public MoveDescription {
public:
    static void Describe(Type<WallJumpMoveDescription>& type);

    bool JumpToBackWall = true;
    bool JumpToFrontWall = false;
    float DistanceCheck_x = 9999;
    float WallHight = 2;
    float DurationToWall = 1;
};

/// Starts one of Veduzo's scripted attacks.
class VeduzoSpecialMoveDescription : public MoveDescription {
public:
    enum class SpecialMove { RabbitMirage, FishRain, FishStream, DragonInferno, DragonFirewall, RandomPreviousAttack };

    static void Describe(Type<VeduzoSpecialMoveDescription>& type);

    SpecialMove SpecialMoveToPerform = SpecialMove::RabbitMirage;
};

/// Starts one of Roveru's scripted attacks.
class RoveruSpecialMoveDescription : public MoveDescription {
public:
    enum class SpecialMove {
        TeleportOut_Normal,
        TeleportOut_To_TK_Attack_Phase2,
        TeleportOut_To_TK_Attack_Phase3,
        TeleportIn_Normal,
        TeleportIn_To_TK_Attack_Phase2,
        TeleportIn_To_TK_Attack_Phase3,
        SuperHeroLandingAttack,
        ForceField,
        ForceField_Shoot,
        MatterCrusher,
        WormChi_Start,
        WormChi_End,
        MAX_VALUE,
    };

    static void Describe(Type<RoveruSpecialMoveDescription>& type);

    SpecialMove SpecialMoveToPerform = SpecialMove::TeleportOut_Normal;
};

} // namespace TVX
